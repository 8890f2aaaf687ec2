/*
 * Builds every part of the Windows backend inside one BackendParts object and hands each part
 * references to the parts it works with. The constructor then registers each part's form-message
 * handlers in a fixed order. Win32Platform holds BackendParts behind a pointer and passes its
 * platform, attach, report and loop calls on to the matching parts.
 */
#include "platform/win32/win32_platform.h"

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

namespace kx::win32 {
namespace {

// Mixes the performance counter with the tick count shifted 20 bits and the process id shifted 40
// bits. Two instances started within the same tick still get different seeds through their process
// ids.
std::uint64_t initialSeed() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart) ^ (GetTickCount64() << 20) ^
           (static_cast<std::uint64_t>(GetCurrentProcessId()) << 40);
}

} // namespace

// Every part of the backend. A new part is a member below and, when it hears forms' messages, its
// registration.
struct BackendParts {
    // C++ builds members in the order they are declared below, not in the order of this list. A
    // reference passed here names an already-made part only because of that declaration order:
    // fetcher is declared before widgets, and windows before timers. Moving a declaration can hand
    // a part a member that is not yet constructed.
    explicit BackendParts(HINSTANCE instance)
        : classes(instance, WindowProcs::procedures()), look(dpi), painter(table, look, dpi, classes),
          pacing(table, painter), keys(events), hotkeys(table, events),
          timers(table, pacing, events, keys, windows), focus(table),
          widgets({table, dpi, look, classes, timers, focus, pacing, fetcher}), input(table, events),
          tray(table, classes, events), placeWatch(widgets, timers, events), formLife(events),
          procs({table, formMessages, painter, pacing, timers, input}), loop(table, focus),
          desktop(dpi, pacing, hotkeys), dialogs(table), shell(table),
          random(initialSeed()), platform{clock, random, desktop,  widgets, timers, dialogs,
                                          files, shell,  registry, tray,    fetcher} {
        // The forms' messages, each to the parts that handle it; where two parts hear one message, in this
        // order.
        painter.registerMessages(formMessages);
        pacing.registerMessages(formMessages);
        keys.registerMessages(formMessages);
        hotkeys.registerMessages(formMessages);
        timers.registerMessages(formMessages);
        focus.registerMessages(formMessages);
        // The fetcher is the only part whose registration also takes the event port.
        fetcher.registerMessages(formMessages, events);
        input.registerMessages(formMessages);
        tray.registerMessages(formMessages);
        placeWatch.registerMessages(formMessages);
        formLife.registerMessages(formMessages);
    }
    // The fetch is cancelled in the destructor body, which runs before any member is destroyed.
    // Members are then destroyed in reverse declaration order, from platform down to events.
    ~BackendParts() { fetcher.cancel(); }
    BackendParts(const BackendParts&) = delete;
    BackendParts& operator=(const BackendParts&) = delete;

    // In the order of their construction: each part is made after the parts it uses.
    EventPort events;
    FormMessages formMessages; // each part that hears a form's message registers it here
    Dpi dpi;
    WidgetTable table;
    WindowClasses classes;
    Look look;
    Painter painter;
    FramePacing pacing;
    KeyWatch keys;
    Hotkeys hotkeys;
    WindowWatch windows;
    Timers timers;
    Focus focus;
    Win32PageFetcher fetcher;
    Win32Widgets widgets;
    Input input;
    Win32Tray tray;
    PlaceWatch placeWatch;
    FormLife formLife;
    WindowProcs procs;
    MessageLoop loop;
    Win32Clock clock;
    Win32Desktop desktop;
    Win32Dialogs dialogs;
    Win32Files files;
    Win32Shell shell;
    Win32Registry registry;
    RandomGenerator random;
    // Built from references to parts declared above it, so it must stay last. It is therefore the
    // first member destroyed.
    Platform platform;
};

// The parts sit behind a pointer to a type that is only forward-declared in the header, so the
// header includes no part's header. The destructor is defaulted in this file, where BackendParts
// is complete, as unique_ptr needs to delete it.
Win32Platform::Win32Platform(HINSTANCE instance) : parts_(std::make_unique<BackendParts>(instance)) {}

Win32Platform::~Win32Platform() = default;

Platform& Win32Platform::platform() {
    return parts_->platform;
}

void Win32Platform::attach(EventSink& sink) {
    parts_->events.attach(sink);
}

void Win32Platform::report(const Event& event) {
    parts_->events.sink().deliver(event);
}

int Win32Platform::runMessageLoop() {
    return parts_->loop.run();
}

} // namespace kx::win32
