#!/usr/bin/env bash
# With the presenter remote switched on, a teacher presses Page Up, Page Down, Page Up on the clicker while the
# slideshow has the focus: Kestrix shows a new number over the slideshow with the hint, and the slideshow still
# got the three keys; Page Down returns to the slideshow. After a restart the switch and the number are back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin remote_draw

e2e_start_for_the_clicker KX

end="$(e2e_notepad_length)"
e2e_clicker_key Prior 1 2
e2e_clicker_key Next 3 4
e2e_clicker_key Prior 5 6
e2e_wait "the panel to show the drawn number" "$E2E_TIMEOUT" e2e_panel_height_is 216
panel="$(e2e_panel)"
e2e_expect_eq "alpha over the slideshow" 230 "$(e2e_field "$panel" alpha)"
e2e_expect_eq "hint" '已生成随机数，\r\n按[下翻页]键返回并继续' "$(e2e_control_text '已生成随机数.*')"
n="$(e2e_big_number)"
e2e_expect_eq "history" "\\r\\n$n" "$(e2e_history)"
((10#$n != 22 && 10#$n != 23)) || e2e_fail "drew $n, which is in the ring"
caret="$(e2e_notepad_caret)"
((caret < end)) || e2e_fail "the slideshow did not receive the keys (caret $caret of $end)"
e2e_log "ok: the slideshow received the keys (caret $caret of $end)"
e2e_screenshot remote_number >/dev/null

# Page Down returns: the panel rolls up and the slideshow keeps the focus.
# Held, it is seen down (step 7) and, as Page Up is up, returns at once (step 0) on the next poll.
e2e_clicker_key Next 0
e2e_wait "the panel to roll up after Page Down" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_wait "the slideshow to have the foreground" "$E2E_TIMEOUT" e2e_foreground_is Notepad
e2e_expect_eq "hint back" '拖动空白处可移动窗体\r\n鼠标移开可隐藏界面' "$(e2e_control_text '拖动空白处.*')"

e2e_close_kestrix "$KX"
E2E_RING[2]=$((10#$n)) E2E_COUNT=4
e2e_expect_store

# The next start has the remote switched on again.
e2e_start_kestrix KX2
e2e_expect_eq "remote switch after restart" 1 "$(e2e_field "$(e2e_control '启用翻页笔遥控功能')" check)"
e2e_close_kestrix "$KX2"
e2e_expect_store
