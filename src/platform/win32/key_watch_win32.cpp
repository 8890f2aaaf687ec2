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

// DefWindowProc frees what Windows kept of the input: the message is never answered here.
FormAnswer KeyWatch::onInput(const FormMessage& m) {
    if (!m.main() || !listening_) return std::nullopt;
    RAWINPUT raw{};
    UINT size = sizeof raw;
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(m.lp), RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) ==
        static_cast<UINT>(-1))
        return std::nullopt;
    if (raw.header.dwType != RIM_TYPEKEYBOARD) return std::nullopt;
    const int code = raw.data.keyboard.VKey;
    if (!isProgramKey(code)) return std::nullopt;
    down_[code] = (raw.data.keyboard.Flags & RI_KEY_BREAK) == 0;
    Event change(EventKind::KeysChanged);
    change.keys = held();
    events_.sink().deliver(change);
    if (afterChange_) afterChange_();
    return std::nullopt;
}

KeysHeld KeyWatch::held() const {
    KeysHeld keys;
    for (const VirtualKey key : kProgramKeys) {
        const int code = *windowsKeyCode(key);
        if (listening_) {
            const auto it = down_.find(code);
            keys.set(key, it != down_.end() && it->second);
        } else {
            keys.set(key, (GetAsyncKeyState(code) & 0x8000) != 0); // the top bit: down at this moment
        }
    }
    return keys;
}

void KeyWatch::registerMessages(FormMessages& messages) {
    messages.on(WM_INPUT, std::bind_front(&KeyWatch::onInput, this));
}

} // namespace kx::win32
