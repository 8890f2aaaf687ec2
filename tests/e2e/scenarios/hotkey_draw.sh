#!/usr/bin/env bash
# A teacher ticks "快捷键抽号（Ctrl+Alt+空格）" in the tray menu (the switch is written at once), then presses
# Ctrl+Alt+Space while the slideshow (notepad) has the focus: a number shows over the slideshow, which keeps the
# focus and gets no space. The same keys again roll the panel up; after the next draw Page Down returns too,
# with the clicker switched off. After a restart the keys still draw.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin hotkey_draw

E2E_RING=(22 23 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=3 E2E_MAX=60 E2E_KEY=0
e2e_store_write
e2e_start_notepad NP
e2e_start_kestrix KX

# The menu: "班级", "打开抽取记录", "快捷键抽号（Ctrl+Alt+空格）", "开机时启动", "退出".
e2e_tray_pick 快捷键抽号（Ctrl+Alt+空格）
e2e_expect_bytes "the switch, written at once" "$E2E_DATA/hotkey" $'1\r\n'

# back_to_the_slides: the teacher clicks into the slideshow, the mouse away; the panel rolls up.
back_to_the_slides() {
  e2e_activate_notepad
  e2e_mouse_to 300 500
  e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
  e2e_wait "the slideshow to have the foreground" "$E2E_TIMEOUT" e2e_foreground_is Notepad
}
# hotkey_draws: Ctrl+Alt+Space over the slideshow shows a new number, left in DRAWN (no subshell: a failure
# here must end the scenario).
hotkey_draws() {
  local caret
  caret="$(e2e_notepad_caret)"
  xdotool key ctrl+alt+space
  e2e_wait "the panel to show the drawn number" "$E2E_TIMEOUT" e2e_panel_height_is 216
  e2e_expect_eq "alpha over the slideshow" 230 "$(e2e_field "$(e2e_panel)" alpha)"
  e2e_expect_eq "hint" '已生成随机数，\r\n按[下翻页]键返回并继续' "$(e2e_control_text '已生成随机数.*')"
  e2e_foreground_is Notepad || e2e_fail "the slideshow lost the foreground to the draw"
  e2e_expect_eq "the slideshow's caret (no space typed into it)" "$caret" "$(e2e_notepad_caret)"
  DRAWN="$(e2e_big_number)"
  ((10#$DRAWN != 22 && 10#$DRAWN != 23)) || e2e_fail "drew $DRAWN, which is in the ring"
}

back_to_the_slides
hotkey_draws
n1="$DRAWN"
e2e_expect_eq "history" "\\r\\n$n1" "$(e2e_history)"
e2e_screenshot hotkey_number >/dev/null
xdotool key ctrl+alt+space
e2e_wait "the panel to roll up after the same keys" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_wait "the slideshow to keep the foreground" "$E2E_TIMEOUT" e2e_foreground_is Notepad
e2e_expect_eq "hint back" '拖动空白处可移动窗体\r\n鼠标移开可隐藏界面' "$(e2e_control_text '拖动空白处.*')"
e2e_log "ok: drawn $n1 over the slideshow, and back with the same keys"

hotkey_draws
n2="$DRAWN"
e2e_hold_key Next
e2e_wait "the panel to roll up after Page Down" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_wait "the slideshow to keep the foreground" "$E2E_TIMEOUT" e2e_foreground_is Notepad
e2e_log "ok: drawn $n2, and back with Page Down"

e2e_close_kestrix "$KX"
E2E_RING[2]=$((10#$n1)) E2E_RING[3]=$((10#$n2)) E2E_COUNT=5
e2e_expect_store

# The next start holds the keys again.
e2e_start_kestrix KX2
back_to_the_slides
hotkey_draws
n3="$DRAWN"
e2e_log "ok: after a restart the keys drew $n3"
xdotool key ctrl+alt+space
e2e_wait "the panel to roll up after the same keys" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_close_kestrix "$KX2"
E2E_RING[4]=$((10#$n3)) E2E_COUNT=6
e2e_expect_store
e2e_expect_bytes "the switch" "$E2E_DATA/hotkey" $'1\r\n'
