#!/usr/bin/env bash
# Several classes: a class made through the tray's 班级 › 新建班级… dialog takes the draws into its own folder
# (byte for byte, its own record too) and shows its name in the strip; a restart keeps it; a class whose
# folder was made on disk beforehand (a Chinese name) shows in the submenu and can be chosen; the data folder's
# own store is left as it was.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin classes

E2E_RING=(4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_store_write
mkdir -p "$E2E_DATA/班级/三年级2班"
printf '52\r\n' >"$E2E_DATA/班级/三年级2班/max"

strip_is() { e2e_control "$1" >/dev/null; }

e2e_start_kestrix KX
# 班级 › 新建班级… (the submenu: 三年级2班, （默认）, 新建班级…, 重命名当前班级…, 删除当前班级…).
e2e_tray_choose_class 2 5
e2e_wait "the new class dialog" "$E2E_TIMEOUT" e2e_dialog '新建班级'
# dialog_box N: the dialog's Nth text box from the top (1: the name, 2: the number of students).
dialog_box() {
  local hwnd
  hwnd="$(e2e_field "$(e2e_dialog '新建班级')" hwnd)"
  e2e_window_list windows | grep -a -P "^C\t.*\tparent=$hwnd\t.*\tclass=Edit\t" | sort -t$'\t' -k8.3n | sed -n "${1}p"
}
type_into() { # N TEXT: clicks into the box, replaces what it holds
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$(dialog_box "$1")")
  xdotool click 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 50 "$2"
}
box_holds() { [[ "$(e2e_field "$(dialog_box "$1")" text)" == "$2" ]]; }
type_into 1 "Class7"
e2e_wait "the name typed" "$E2E_TIMEOUT" box_holds 1 "Class7"
type_into 2 "45"
e2e_wait "the number typed" "$E2E_TIMEOUT" box_holds 2 "45"
xdotool key Return
e2e_wait "the dialog to close" "$E2E_TIMEOUT" e2e_no_dialog '新建班级'
e2e_wait "the strip to show the class" "$E2E_TIMEOUT" strip_is 'Class7'
class="$E2E_DATA/班级/Class7"
e2e_expect_bytes "the class's limit" "$class/max" $'45\r\n'
e2e_expect_bytes "the class remembered" "$E2E_DATA/class" $'\xEF\xBB\xBFClass7\r\n'

e2e_expand
e2e_stop_digits
n="$((10#$(e2e_big_number)))"
# The button reads 继续！ as the commit begins; its files land a moment later.
holds() { local kept; kept="$(cat "$1" 2>/dev/null; printf x)"; [[ "$kept" == "$2x" ]]; }
e2e_wait "count 2 in the class's folder" "$E2E_TIMEOUT" holds "$class/count" "$(e2e_number_form 2)"$'\n'
e2e_expect_bytes "the class's slot 1" "$class/1" "$(e2e_number_form "$n")"$'\n'
record_ends_with_draw() { [[ "$(tail -n 1 "$class/抽取记录.csv" 2>/dev/null)" =~ ^.+,$n,45$'\r'$ ]]; }
e2e_wait "the draw in the class's record" "$E2E_TIMEOUT" record_ends_with_draw
e2e_expect_bytes "the own store's slot 1 untouched" "$E2E_DATA/1" "$(e2e_number_form 4)"$'\n'

# Restarted: the class is still in use.
e2e_close_kestrix "$KX"
e2e_start_kestrix KX
e2e_wait "the strip to show the class after a restart" "$E2E_TIMEOUT" strip_is 'Class7'
e2e_expect_eq "the class's limit in the box" 45 "$(e2e_field "$(e2e_edit_box limit)" text)"

# The class made on disk beforehand (submenu in natural order, a number first: 三年级2班, Class7, （默认）,
# 新建班级…, 重命名当前班级…, 删除当前班级…).
e2e_tray_choose_class 0 6
e2e_wait "the strip to show 三年级2班" "$E2E_TIMEOUT" strip_is '三年级2班'
e2e_expect_eq "its limit in the box" 52 "$(e2e_field "$(e2e_edit_box limit)" text)"
e2e_expect_bytes "the class remembered" "$E2E_DATA/class" $'\xEF\xBB\xBF三年级2班\r\n'
e2e_close_kestrix "$KX"
