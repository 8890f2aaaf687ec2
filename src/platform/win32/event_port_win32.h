// Where the parts of the Win32 backend hand what happened to the program: its event sink, once attached.
#pragma once

#include "platform/platform.h"

namespace kx::win32 {

class EventPort {
  public:
    void attach(EventSink& sink) { sink_ = &sink; }
    void report(const Event& event) {
        if (sink_) sink_->deliver(event); // nothing listens before the program is attached
    }

  private:
    EventSink* sink_ = nullptr;
};

} // namespace kx::win32
