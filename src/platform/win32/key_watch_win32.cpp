#include "platform/win32/key_watch_win32.h"

#include "platform/key_table.h"

namespace kx::win32 {
namespace {

constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kKeyboardUsage = 0x06;

bool isProgramKey(int code) {
    for (const VirtualKey key : kProgramKeys)
        if (windowsKeyCode(key) == code) return true;
    return false;
}

} // namespace

bool KeyWatch::listen(HWND window, bool on) {
    if (on == listening_) return true;
    RAWINPUTDEVICE keyboard{};
    keyboard.usUsagePage = kGenericDesktopPage;
    keyboard.usUsage = kKeyboardUsage;
    keyboard.dwFlags =
        on ? RIDEV_INPUTSINK : RIDEV_REMOVE; // INPUTSINK: also while another program has the focus
    keyboard.hwndTarget = on ? window : nullptr;
    if (on && !window) return false;
    if (!RegisterRawInputDevices(&keyboard, 1, sizeof keyboard)) return false;
    listening_ = on;
    down_.clear();
    // A key already held when the watch starts is down until its release is heard.
    if (on)
        for (const VirtualKey key : kProgramKeys)
            if (const auto code = windowsKeyCode(key)) down_[*code] = (GetAsyncKeyState(*code) & 0x8000) != 0;
    return true;
}

bool KeyWatch::onInput(HRAWINPUT input) {
    if (!listening_) return false;
    RAWINPUT raw{};
    UINT size = sizeof raw;
    if (GetRawInputData(input, RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
        return false;
    if (raw.header.dwType != RIM_TYPEKEYBOARD) return false;
    const int code = raw.data.keyboard.VKey;
    if (!isProgramKey(code)) return false;
    down_[code] = (raw.data.keyboard.Flags & RI_KEY_BREAK) == 0;
    return true;
}

std::optional<bool> KeyWatch::keyDown(VirtualKey key) const {
    if (!listening_) return std::nullopt;
    const auto code = windowsKeyCode(key);
    if (!code) return false;
    const auto it = down_.find(*code);
    return it != down_.end() && it->second;
}

} // namespace kx::win32
