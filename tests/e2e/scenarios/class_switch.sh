#!/usr/bin/env bash
# A class switch from the tray's 班级 submenu leaves the panel as a start leaves it for that class: after a Stop
# in the data folder's own store, the switch to A shows the digits rolling, the button 停止！, an empty list and
# the limit box closed on A's limit. A switch to B while the digits roll, then Stop: the number lands in B's
# store and record alone; A and the own store keep what they held.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_switch

E2E_RING=(4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_store_write
for class in A B; do mkdir -p "$E2E_DATA/班级/$class"; done
printf '45\r\n' >"$E2E_DATA/班级/A/max"
printf '52\r\n' >"$E2E_DATA/班级/B/max"

two_menus() { (($(e2e_window_list windows '#32768' | grep -a -c $'^W\t') >= 2)); }
# choose_class INDEX: the tray menu, its first item 班级, and item INDEX (0: the top one) of the submenu. A menu's
# items are 18 px high inside a 3 px border, whatever else the menus hold.
choose_class() {
  local menu rec
  e2e_tray_open_menu
  menu="$(e2e_tray_menu)"
  e2e_mouse_to $(($(e2e_field "$menu" x) + 20)) $(($(e2e_field "$menu" y) + 3 + 9))
  xdotool click 1
  e2e_wait "the 班级 submenu" "$E2E_TIMEOUT" two_menus
  rec="$(e2e_window_list windows '#32768' | grep -a $'^W\t' | grep -a -v -P "^W\thwnd=$(e2e_field "$menu" hwnd)\t" | head -1)"
  e2e_mouse_to $(($(e2e_field "$rec" x) + 20)) $(($(e2e_field "$rec" y) + 3 + 18 * $1 + 9))
  xdotool click 1
  e2e_wait "the menu to close" "$E2E_TIMEOUT" e2e_no_tray_menu
}
strip_is() { e2e_control "$1" >/dev/null; }
limit_box_is() { # TEXT ENABLED
  local rec
  rec="$(e2e_edit_box limit)" && [[ "$(e2e_field "$rec" text)" == "$1" && "$(e2e_field "$rec" enabled)" == "$2" ]]
}
# The digits roll: the big number reads differently within a few reads.
digits_roll() {
  local first i
  first="$(e2e_big_number)" || return 1
  for i in 1 2 3 4 5 6 7 8; do
    [[ "$(e2e_big_number)" != "$first" ]] && return 0
  done
  return 1
}
holds() { local kept; kept="$(cat "$1" 2>/dev/null; printf x)"; [[ "$kept" == "$2x" ]]; }

e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
own="$((10#$(e2e_big_number)))"
e2e_wait "the own store's slot 2" "$E2E_TIMEOUT" holds "$E2E_DATA/2" "$(e2e_number_form "$own")"$'\n'

# 班级 › A (the submenu: A, B, （默认）, ...), the panel stopped on the own store's draw.
choose_class 0
e2e_wait "the strip to show A" "$E2E_TIMEOUT" strip_is 'A'
e2e_expand
e2e_wait "the button to read 停止！" "$E2E_TIMEOUT" e2e_control '停止！'
e2e_expect_eq "no 继续！ on the panel" "" "$(e2e_control '继续！')"
e2e_expect_eq "the list after the switch" "" "$(e2e_history)"
e2e_wait "the limit box closed on A's limit" "$E2E_TIMEOUT" limit_box_is 45 0
e2e_wait "the digits to roll" "$E2E_TIMEOUT" digits_roll

# 班级 › B while the digits roll, then Stop.
choose_class 1
e2e_wait "the strip to show B" "$E2E_TIMEOUT" strip_is 'B'
e2e_wait "the limit box closed on B's limit" "$E2E_TIMEOUT" limit_box_is 52 0
e2e_expand
e2e_stop_digits
n="$((10#$(e2e_big_number)))"
((n >= 1 && n <= 52)) || e2e_fail "drawn $n, outside B's 1..52"
e2e_expect_eq "the list holds B's draw alone" "\\r\\n$(printf '%02d' "$n")" "$(e2e_history)"
e2e_wait "count 2 in B's folder" "$E2E_TIMEOUT" holds "$E2E_DATA/班级/B/count" "$(e2e_number_form 2)"$'\n'
e2e_expect_bytes "B's slot 1" "$E2E_DATA/班级/B/1" "$(e2e_number_form "$n")"$'\n'
record_ends_with_draw() { [[ "$(tail -n 1 "$E2E_DATA/班级/B/抽取记录.csv" 2>/dev/null)" =~ ^.+,$n,52$'\r'$ ]]; }
e2e_wait "the draw in B's record" "$E2E_TIMEOUT" record_ends_with_draw
e2e_expect_eq "B's record: the draw alone" 1 "$(grep -a -c -E ',[0-9]+,[0-9]+'$'\r''$' "$E2E_DATA/班级/B/抽取记录.csv")"
[[ ! -e "$E2E_DATA/班级/A/抽取记录.csv" ]] || e2e_fail "A has a record: $(od -c "$E2E_DATA/班级/A/抽取记录.csv" | head -3)"
for slot in $(seq 1 30); do
  if [[ -e "$E2E_DATA/班级/A/$slot" ]]; then
    e2e_expect_bytes "A's slot $slot" "$E2E_DATA/班级/A/$slot" "$(e2e_number_form 0)"$'\n'
  fi
done
e2e_expect_bytes "the own store's count" "$E2E_DATA/count" "$(e2e_number_form 3)"$'\n'
e2e_expect_bytes "the own store's slot 3" "$E2E_DATA/3" "$(e2e_number_form 0)"$'\n'
e2e_close_kestrix "$KX"
