// Where the parts of the Win32 backend hand what happened to the program: its event sink once attached, and
// until then a sink that drops everything (messages come while the backend and the forms are being made,
// before anything listens). A part delivers straight to the sink it gets here.
#pragma once

#include "platform/platform.h"

namespace kx::win32 {

class EventPort {
  public:
    EventPort() = default;
    EventPort(const EventPort&) = delete; // holds a pointer to its own member
    EventPort& operator=(const EventPort&) = delete;

    void attach(EventSink& sink) { sink_ = &sink; }
    EventSink& sink() const { return *sink_; }

  private:
    class Unheard final : public EventSink {
      public:
        void deliver(const Event&) override {}
    };
    Unheard unheard_;
    EventSink* sink_ = &unheard_;
};

} // namespace kx::win32
