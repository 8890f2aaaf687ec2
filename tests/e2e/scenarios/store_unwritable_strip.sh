#!/usr/bin/env bash
# A lesson with the clicker while the data folder refuses every write (a read-only mount): rolled up, the
# title strip says that nothing is being saved; after a clicker draw, the hint over the number keeps the
# warning. Screenshots of both for the eye: the mark readable at the strip's size.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin store_unwritable_strip

E2E_RING=(22 23 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=3 E2E_MAX=60 E2E_KEY=1
e2e_store_write
e2e_mount_readonly "$E2E_DATA"
e2e_start_notepad NP
e2e_start_kestrix KX
e2e_activate_notepad
e2e_mouse_to 300 500
e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_expect_eq "the strip" 'Kestrix（未保存）' "$(e2e_control_text 'Kestrix.*')"
e2e_screenshot strip-unsaved >/dev/null

e2e_wait "the clicker's first look at the keys" "$E2E_TIMEOUT" e2e_clicker_step_is 0
e2e_clicker_key Prior 1 2
e2e_clicker_key Next 3 4
e2e_clicker_key Prior 5 6
e2e_wait "the panel to show the drawn number" "$E2E_TIMEOUT" e2e_panel_height_is 216
e2e_expect_eq "the clicker's hint" '数据无法保存\r\n按[下翻页]键返回并继续' "$(e2e_control_text '数据无法保存.*')"
e2e_screenshot clicker-unsaved >/dev/null
e2e_clicker_key Next 0
e2e_wait "the panel to roll up after Page Down" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_expect_eq "the strip after the draw" 'Kestrix（未保存）' "$(e2e_control_text 'Kestrix.*')"

# 关闭: the message about the lost numbers, answered.
e2e_expand
e2e_click_control '关闭'
e2e_wait "the message box about the lost numbers" "$E2E_TIMEOUT" e2e_dialog Kestrix
e2e_dialog_click Kestrix '(确定|OK)'
e2e_wait_exit "$KX" "kestrix.exe to end after the message box is answered"
e2e_expect_store
