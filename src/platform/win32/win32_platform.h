// The Windows backend: every platform interface on the real Win32 API (wide functions throughout), made of
// parts that each own their state and their Win32 objects. This object only wires them: it lives in
// wWinMain beside the program and hands the program one `Platform`. The backend knows no control by name:
// what a control is and what an event on it means is the program's business.
#pragma once

#include "platform/platform.h"
#include "platform/random_generator.h"
#include "platform/win32/desktop_win32.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/files_win32.h"
#include "platform/win32/focus_win32.h"
#include "platform/win32/form_life_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/hotkey_win32.h"
#include "platform/win32/input_win32.h"
#include "platform/win32/key_watch_win32.h"
#include "platform/win32/look_win32.h"
#include "platform/win32/message_loop_win32.h"
#include "platform/win32/page_fetcher_win32.h"
#include "platform/win32/painter_win32.h"
#include "platform/win32/place_watch_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/shell_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/tray_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/widgets_win32.h"
#include "platform/win32/window_classes_win32.h"
#include "platform/win32/window_procs_win32.h"
#include "platform/win32/window_watch_win32.h"

#include <windows.h>

namespace kx::win32 {

class Win32Platform {
  public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Platform& platform() { return platform_; }
    void attach(EventSink& sink) { events_.attach(sink); }
    void report(const Event& event) { events_.sink().deliver(event); } // to the program, once attached
    int runMessageLoop() { return loop_.run(); }

  private:
    // In the order of their construction: each part is made after the parts it uses.
    EventPort events_;
    FormMessages formMessages_; // each part that hears a form's message registers it here
    Dpi dpi_;
    WidgetTable table_;
    WindowClasses classes_;
    Look look_;
    Painter painter_;
    FramePacing pacing_;
    KeyWatch keys_;
    Hotkeys hotkeys_;
    WindowWatch windows_;
    Timers timers_;
    Focus focus_;
    Win32PageFetcher fetcher_;
    Win32Widgets widgets_;
    Input input_;
    Win32Tray tray_;
    PlaceWatch placeWatch_;
    FormLife formLife_;
    WindowProcs procs_;
    MessageLoop loop_;
    Win32Clock clock_;
    Win32Desktop desktop_;
    Win32Dialogs dialogs_;
    Win32Files files_;
    Win32Shell shell_;
    Win32Registry registry_;
    RandomGenerator random_;
    Platform platform_;
};

} // namespace kx::win32
