// The draw hotkey: Ctrl+Alt+Space draws as the clicker's gesture does, whichever program has the focus, and
// the same keys again (or Page Down, as after the clicker's draw) return. A tray check item switches it on;
// the switch is kept in the data folder, so it holds the keys again at the next start.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::program {

constexpr std::string_view kDrawHotkeyItem = "快捷键抽号（Ctrl+Alt+空格）";
// Another program holds the keys: Windows refuses them to this one, and the item stays unticked.
constexpr std::string_view kHintHotkeyTaken = "快捷键 Ctrl+Alt+空格\r\n已被其他程序占用";
// The switch in the data folder: one line, "1" on, "0" off; missing: off.
constexpr std::string_view kDrawHotkeyFile = "hotkey";
constexpr int kDrawHotkeyId = 1;
constexpr KeyCombination kDrawHotkeyKeys{VirtualKey::Space, /*ctrl*/ true, /*alt*/ true};

// At start-up, once a second copy has ended: the keys held when the switch is on.
void holdDrawHotkeyIfOn(Form1& f);

// The tray item and the keys' press.
std::span<const Row> drawHotkeyRows();

} // namespace kx::program
