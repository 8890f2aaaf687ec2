// The one way in: every event of either backend, the real one and the simulated one, arrives here and
// becomes a trigger of the rows table (program/rows.h); the few events that carry more than a trigger (the
// mouse on the panel, a text typed, the displays, the update page) go straight to their one handler.
#pragma once

#include "form/form1.h"
#include "platform/platform.h"

namespace kx::program {

class Dispatcher final : public EventSink {
  public:
    explicit Dispatcher(Form1& form);
    void deliver(const Event& event) override;

  private:
    Form1& f_;
};

} // namespace kx::program
