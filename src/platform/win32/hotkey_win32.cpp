#include "platform/win32/hotkey_win32.h"

#include "platform/key_table.h"

namespace kx::win32 {

// A held combination sends one press, not a press per key repeat (MOD_NOREPEAT): a draw and its return must
// not alternate while the keys are down. A system that does not know the flag may refuse it; the keys are
// then asked for again without it, and a refusal of both is another program's hold.
bool Hotkeys::hold(int id, KeyCombination keys) {
    const std::optional<int> code = windowsKeyCode(keys.key);
    if (!code) return false;
    const UINT modifiers =
        (keys.ctrl ? MOD_CONTROL : 0u) | (keys.alt ? MOD_ALT : 0u) | (keys.shift ? MOD_SHIFT : 0u);
    const HWND window = table_.mainHwnd();
    const auto vk = static_cast<UINT>(*code);
    if (!RegisterHotKey(window, id, modifiers | MOD_NOREPEAT, vk) &&
        !RegisterHotKey(window, id, modifiers, vk))
        return false;
    held_.insert(id);
    return true;
}

void Hotkeys::release(int id) {
    if (held_.erase(id)) UnregisterHotKey(table_.mainHwnd(), id);
}

// The id the combination was held under.
void Hotkeys::registerMessages(FormMessages& messages) {
    messages.on(WM_HOTKEY, [this](const FormMessage& m) -> FormAnswer {
        if (!m.main()) return std::nullopt;
        Event pressed(EventKind::Hotkey);
        pressed.value = static_cast<int>(m.wp);
        events_.sink().deliver(pressed);
        return 0;
    });
}

} // namespace kx::win32
