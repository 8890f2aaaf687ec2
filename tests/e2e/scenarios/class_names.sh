#!/usr/bin/env bash
# Class names as Windows treats them, with the real program: with the class "Éclair" on disk, a new class
# "éclair" is refused with the program's text, the dialog stays, and Éclair's store is left byte for byte;
# then a class "한국반" (no character of it in code page 936) is made, remembered in `class` as UTF-8 after the
# byte order mark, and still in use after the program is killed and started again.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_names

E2E_RING=(4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_store_write
eclair="$E2E_DATA/班级/Éclair"
E2E_RING=(5 6 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=4 E2E_MAX=45 E2E_KEY=0
e2e_store_write "$eclair"
rm "$eclair/key" # a class's store has none
eclair_bytes() { (cd "$eclair" && for f in *; do printf '%s:' "$f"; od -An -tx1 "$f"; done); }
eclair_before="$(eclair_bytes)"

# new_class_dialog ITEM ITEMS: 新建班级…, item ITEM (0: the top one) of the 班级 submenu's ITEMS.
new_class_dialog() {
  e2e_tray_choose_class "$1" "$2"
  e2e_wait "the new class dialog" "$E2E_TIMEOUT" e2e_dialog '新建班级'
}
# dialog_box N: the dialog's Nth text box from the top (1: the name, 2: the number of students).
dialog_box() {
  local hwnd
  hwnd="$(e2e_field "$(e2e_dialog '新建班级')" hwnd)"
  e2e_window_list windows | grep -a -P "^C\t.*\tparent=$hwnd\t.*\tclass=Edit\t" | sort -t$'\t' -k8.3n | sed -n "${1}p"
}
box_holds() { [[ "$(e2e_field "$(dialog_box "$1")" text)" == "$2" ]]; }
# type_into N TEXT [ime]: clicks into the box, replaces what it holds with TEXT typed on the keyboard, or as an
# input method hands it over (xdotool types no Hangul into Wine, and é only now and then), and waits until
# the box holds it.
type_into() {
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$(dialog_box "$1")")
  xdotool click 1
  xdotool key ctrl+a BackSpace
  if [[ "${3:-}" == ime ]]; then
    e2e_wine "$E2E_TOOLS/kxtype.exe" "$2" </dev/null >/dev/null 2>&1 || e2e_fail "kxtype could not type $2"
  else
    xdotool type --delay 80 "$2"
  fi
  e2e_wait "box $1 to hold $2" "$E2E_TIMEOUT" box_holds "$1" "$2"
}
message_is() { [[ "$(e2e_message_box_text Kestrix)" == "$1" ]]; }
no_message() { ! e2e_message_box_text Kestrix >/dev/null; }
strip_is() { e2e_control "$1" >/dev/null; }
limit_is() { [[ "$(e2e_field "$(e2e_edit_box limit)" text)" == "$1" ]]; }

e2e_start_kestrix KX
# The submenu: Éclair, （默认）, 新建班级…, 重命名当前班级…, 删除当前班级….
new_class_dialog 2 5
type_into 1 "éclair" ime
type_into 2 "30"
xdotool key Return
e2e_wait "the refusal" "$E2E_TIMEOUT" message_is '已经有这个名称的班级了。'
xdotool key Return
e2e_wait "the refusal to close" "$E2E_TIMEOUT" no_message
e2e_dialog '新建班级' >/dev/null || e2e_fail "the dialog closed after the refusal"
e2e_expect_eq "Éclair's store, byte for byte" "$eclair_before" "$(eclair_bytes)"
e2e_expect_eq "the classes' folder" "Éclair" "$(ls "$E2E_DATA/班级")"
[[ -e "$E2E_DATA/class" ]] && e2e_fail "a class was chosen"
e2e_control 'Kestrix' >/dev/null || e2e_fail "the strip no longer shows the own store"

# A name outside code page 936 is made and kept.
type_into 1 "한국반" ime
type_into 2 "52"
xdotool key Return
e2e_wait "the dialog to close" "$E2E_TIMEOUT" e2e_no_dialog '新建班级'
e2e_wait "the strip to show 한국반" "$E2E_TIMEOUT" strip_is '한국반'
e2e_expect_bytes "the class remembered in UTF-8 after its mark" "$E2E_DATA/class" $'\xEF\xBB\xBF한국반\r\n'
e2e_expect_bytes "the class's limit" "$E2E_DATA/班级/한국반/max" $'52\r\n'

# Killed, as a power cut would end it, and started again: the class is still in use.
e2e_kill_hard "$KX"
e2e_start_kestrix KX
e2e_wait "the strip to show 한국반 after a restart" "$E2E_TIMEOUT" strip_is '한국반'
e2e_wait "the class's limit in the box" "$E2E_TIMEOUT" limit_is 52
e2e_expand
e2e_stop_digits
n="$((10#$(e2e_big_number)))"
holds() { local kept; kept="$(cat "$1" 2>/dev/null; printf x)"; [[ "$kept" == "$2x" ]]; }
e2e_wait "the draw in the class's store" "$E2E_TIMEOUT" holds "$E2E_DATA/班级/한국반/1" "$(e2e_number_form "$n")"$'\n'
e2e_expect_eq "Éclair's store after all, byte for byte" "$eclair_before" "$(eclair_bytes)"
e2e_close_kestrix "$KX"
