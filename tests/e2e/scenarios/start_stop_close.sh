#!/usr/bin/env bash
# A teacher starts Kestrix with last lesson's store, looks at the panel, stops the rolling digits twice and
# closes the program: the two numbers land in the next ring slots, the rest of the store is kept.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin start_stop_close

E2E_RING=(12 5 33 7 41 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=6 E2E_MAX=60 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX

# The panel: top edge, right edge 120 px left of the screen's right edge, 295 x 216, translucent, topmost.
panel="$(e2e_panel)"
e2e_expect_eq "panel left" 865 "$(e2e_field "$panel" x)"
e2e_expect_eq "panel top" 0 "$(e2e_field "$panel" y)"
e2e_expect_eq "panel size" 295x216 "$(e2e_field "$panel" w)x$(e2e_field "$panel" h)"
e2e_expect_eq "panel alpha right after start" 150 "$(e2e_field "$panel" alpha)"
e2e_expect_eq "panel topmost" 1 "$(e2e_field "$panel" topmost)"
e2e_expect_eq "panel title" Kestrix "$(e2e_field "$panel" title)"

# What the teacher reads on it.
limit="$(e2e_edit_box limit)"
e2e_expect_eq "upper limit loaded" 60 "$(e2e_field "$limit" text)"
e2e_expect_eq "limit box disabled while rolling" 0 "$(e2e_field "$limit" enabled)"
e2e_expect_eq "empty history" "" "$(e2e_history)"
e2e_expect_eq "remote switch off" 0 "$(e2e_field "$(e2e_control '启用翻页笔遥控功能')" check)"
for caption in '关于' '关闭' '？' '停止！' '↓已生成的随机数↓' '随机数上限：'; do
  e2e_control "$caption" >/dev/null || e2e_fail "no control captioned $caption"
done
e2e_expect_eq "hint line" '拖动空白处可移动窗体\r\n鼠标移开可隐藏界面' \
  "$(e2e_field "$(e2e_control '拖动空白处.*')" text)"
e2e_screenshot started >/dev/null

# The digits roll: the big number changes while the teacher watches.
big_number() { e2e_big_number; }
first="$(big_number)"
e2e_expect_match "big number" '^[0-9]{2}$' "$first"
number_changes() { [[ "$(big_number)" != "$first" ]]; }
e2e_wait "the big number to roll" "$E2E_TIMEOUT" number_changes

stop_and_read() { # -> the number committed; checks the button and the history
  e2e_expand
  e2e_stop_digits
  local shown history
  shown="$(big_number)"
  e2e_expect_match "number shown after 停止！" '^[0-9]{2}$' "$shown"
  history="$(e2e_history)"
  [[ "$history" == *"\\r\\n$shown" ]] || e2e_fail "history '$history' does not end with the shown number $shown"
  e2e_log "ok: history '$history' ends with $shown" >&2
  printf '%s' "$shown"
}

n1="$(stop_and_read)" || exit 1
e2e_expect_eq "limit box enabled while stopped" 1 "$(e2e_field "$(e2e_edit_box limit)" enabled)"
# Stopped: the number stays.
e2e_expect_eq "number stays while stopped" "$n1" "$(big_number)"
e2e_click_control '继续！'
e2e_wait "the button to read 停止！ again" "$E2E_TIMEOUT" e2e_control '停止！'
n2="$(stop_and_read)" || exit 1
e2e_expect_eq "history after two draws" "\\r\\n$n1\\r\\n$n2" "$(e2e_history)"

# N = 60: no number of the ring comes again.
for v in 12 5 33 7 41; do
  ((10#$n1 != v && 10#$n2 != v)) || e2e_fail "drew $v, which is in the ring"
done
((10#$n1 != 10#$n2)) || e2e_fail "drew $n1 twice in a row"

e2e_close_kestrix "$KX"
E2E_RING[5]=$((10#$n1)) E2E_RING[6]=$((10#$n2)) E2E_COUNT=8
e2e_expect_store
e2e_expect_hidden "data folder" "$E2E_DATA"
