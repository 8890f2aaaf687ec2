// The one way in: every event of either backend, the real one and the simulated one, arrives here and
// is turned into the handler it calls. The handlers themselves live with their subsystems.
#pragma once

#include "core/form1.h"
#include "platform/platform.h"

namespace kx::program {

class Dispatcher final : public EventSink {
  public:
    explicit Dispatcher(Form1& form) : f_(form) {}
    void deliver(const Event& event) override;

  private:
    void click(ControlId control);
    void mouse(const Event& event);
    void timerTick(TimerId timer);
    void closeRequested(ControlId form);
    Form1& f_;
};

} // namespace kx::program
