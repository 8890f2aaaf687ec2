// The one way in: every event of either backend, the real one and the simulated one, arrives here. What a
// teacher does becomes an input of the actions table (program/actions.h); the rest (the rolling digits,
// the roll's steps, the drag, the clock, the displays) goes to its subsystem's handler.
#pragma once

#include "form/form1.h"
#include "platform/platform.h"

namespace kx::program {

class Dispatcher final : public EventSink {
  public:
    explicit Dispatcher(Form1& form) : f_(form) {}
    void deliver(const Event& event) override;

  private:
    Control* textBox(ControlId id);
    void mouse(const Event& event);
    void timerTick(TimerId timer);
    Form1& f_;
};

} // namespace kx::program
