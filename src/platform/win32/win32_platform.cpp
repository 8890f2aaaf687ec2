#include "platform/win32/win32_platform.h"

namespace kx::win32 {
namespace {

std::uint64_t initialSeed() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart) ^ (GetTickCount64() << 20) ^
           (static_cast<std::uint64_t>(GetCurrentProcessId()) << 40);
}

} // namespace

Win32Platform::Win32Platform(HINSTANCE instance)
    : classes_(instance, WindowProcs::procedures()), look_(dpi_), painter_(table_, look_, dpi_, classes_),
      pacing_(table_, painter_), keys_(events_), hotkeys_(table_, events_),
      timers_(table_, pacing_, events_, keys_, windows_), focus_(table_),
      widgets_({table_, dpi_, look_, classes_, timers_, focus_, pacing_, fetcher_}), input_(table_, events_),
      tray_(table_, classes_, events_), placeWatch_(widgets_, timers_, events_), formLife_(events_),
      procs_({table_, formMessages_, painter_, pacing_, timers_, input_}), loop_(table_, focus_),
      desktop_(dpi_, pacing_, hotkeys_), dialogs_(table_), shell_(table_),
      random_(initialSeed()), platform_{clock_, random_, desktop_,  widgets_, timers_, dialogs_,
                                        files_, shell_,  registry_, tray_,    fetcher_} {
    // The forms' messages, each to the parts that handle it; where two parts hear one message, in this order.
    painter_.registerMessages(formMessages_);
    pacing_.registerMessages(formMessages_);
    keys_.registerMessages(formMessages_);
    hotkeys_.registerMessages(formMessages_);
    timers_.registerMessages(formMessages_);
    focus_.registerMessages(formMessages_);
    fetcher_.registerMessages(formMessages_, events_);
    input_.registerMessages(formMessages_);
    tray_.registerMessages(formMessages_);
    placeWatch_.registerMessages(formMessages_);
    formLife_.registerMessages(formMessages_);
}

Win32Platform::~Win32Platform() {
    fetcher_.cancel();
}

} // namespace kx::win32
