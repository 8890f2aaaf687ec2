#!/usr/bin/env bash
# The classes a teacher manages after a week: classes made on the disk in any order are listed in the 班级
# submenu in natural order (一年级, 二年级, 2班, 十年级, 10班: each chosen by its place there); the class in use
# is renamed through the dialog (its folder renamed on the disk, the name remembered over a restart); a class
# sent to the Recycle Bin leaves the submenu and the disk for Wine's trash, and the data folder's own store is
# in use; where the folder cannot be moved, it is never deleted.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin manage_classes

classes="$E2E_DATA/班级"
limit=41
for name in 一年级 十年级 二年级 10班 2班; do
  mkdir -p "$classes/$name"
  printf '%d\r\n' "$limit" >"$classes/$name/max"
  limit=$((limit + 1))
done
strip_is() { e2e_control "$1" >/dev/null; }
# box_button TEXT_REGEX: clicks that button of the message box titled Kestrix.
box_button() {
  local box rec
  box="$(e2e_window_list windows '#32770' | grep -a -m1 -P "^W\t.*\ttitle=Kestrix\t")" || e2e_fail "no message box"
  rec="$(e2e_window_list windows '#32770' |
    grep -a -m1 -P "^C\t.*\tparent=$(e2e_field "$box" hwnd)\t.*\tclass=Button\ttext=$1\t")" ||
    e2e_fail "no button /$1/ in the message box"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$rec")
  xdotool click 1
}
limit_is() { [[ "$(e2e_field "$(e2e_edit_box limit)" text)" == "$1" ]]; }

e2e_start_kestrix KX
# The own store in use: 一年级, 二年级, 2班, 十年级, 10班, （默认）, 新建班级…, 重命名当前班级…, 删除当前班级….
declare -A limits=([一年级]=41 [十年级]=42 [二年级]=43 [10班]=44 [2班]=45)
item=0
for name in 一年级 二年级 2班 十年级 10班; do
  e2e_tray_choose_class "$item" 9
  e2e_wait "item $item of the submenu to be $name" "$E2E_TIMEOUT" strip_is "$name"
  e2e_wait "$name's limit in the box" "$E2E_TIMEOUT" limit_is "${limits[$name]}"
  item=$((item + 1))
done
e2e_log "ok: the submenu lists 一年级, 二年级, 2班, 十年级, 10班"

# Rename 10班 (in use) to Grade10: the dialog holds its name; the limit box is hidden.
e2e_expand
e2e_stop_digits
n="$((10#$(e2e_big_number)))"
e2e_tray_choose_class 7 9
e2e_wait "the rename dialog" "$E2E_TIMEOUT" e2e_dialog '重命名班级'
name_box() {
  local hwnd
  hwnd="$(e2e_field "$(e2e_dialog '重命名班级')" hwnd)"
  e2e_window_list windows | grep -a -P "^C\t.*\tparent=$hwnd\t.*\tclass=Edit\t.*\tvisible=1(\t|$)" | head -1
}
e2e_expect_eq "the name in the dialog" 10班 "$(e2e_field "$(name_box)" text)"
e2e_expect_eq "one box shown (the limit's is hidden)" 1 "$(name_box | wc -l)"
# shellcheck disable=SC2046
e2e_mouse_to $(e2e_center "$(name_box)")
xdotool click 1
xdotool key ctrl+a BackSpace
xdotool type --delay 50 "Grade10"
e2e_wait "the name typed" "$E2E_TIMEOUT" eval '[[ "$(e2e_field "$(name_box)" text)" == Grade10 ]]'
xdotool key Return
e2e_wait "the dialog to close" "$E2E_TIMEOUT" e2e_no_dialog '重命名班级'
e2e_wait "the strip to show the new name" "$E2E_TIMEOUT" strip_is 'Grade10'
[[ -d "$classes/10班" ]] && e2e_fail "the old folder is still there"
e2e_expect_bytes "the renamed class's limit" "$classes/Grade10/max" $'44\r\n'
e2e_expect_bytes "its slot 1" "$classes/Grade10/1" "$(e2e_number_form "$n")"$'\n'
e2e_expect_bytes "the class remembered" "$E2E_DATA/class" $'\xEF\xBB\xBFGrade10\r\n'
e2e_close_kestrix "$KX"
e2e_start_kestrix KX
e2e_wait "the strip to show Grade10 after a restart" "$E2E_TIMEOUT" strip_is 'Grade10'
e2e_expect_eq "its limit after a restart" 44 "$(e2e_field "$(e2e_edit_box limit)" text)"

# A class whose folder cannot be moved (a read-only data folder) is never deleted: the shell asks before it
# would delete outright, and after its No a message says that the class was not deleted.
# Submenu: 一年级, 二年级, 2班, 十年级, Grade10, 新建班级…, 重命名当前班级…, 删除当前班级… (the own store holds no
# draw and is not in use: no （默认）).
e2e_mount_readonly "$E2E_DATA"
e2e_tray_choose_class 7 8
e2e_wait "the question" "$E2E_TIMEOUT" e2e_message_box_text Kestrix
e2e_expect_match "the question names the class" '要删除班级“Grade10”吗' "$(e2e_message_box_text Kestrix)"
box_button '是.*'
# The shell cannot put it in the trash and asks before it would delete outright (the nuke warning): No.
nuke_question() { e2e_dialog '确认删除文件' >/dev/null; }
e2e_wait "the shell's question before deleting outright" "$E2E_TIMEOUT" nuke_question
rec="$(e2e_window_list windows '#32770' | grep -a -m1 -P "^C\t.*\tparent=$(e2e_field "$(e2e_dialog '确认删除文件')" hwnd)\t.*\tclass=Button\ttext=否")"
# shellcheck disable=SC2046
e2e_mouse_to $(e2e_center "$rec")
xdotool click 1
refused() { [[ "$(e2e_message_box_text Kestrix)" == *'班级“Grade10”没有删除'* ]]; }
e2e_wait "the refusal" "$E2E_TIMEOUT" refused
box_button '确定.*'
e2e_wait "the message to close" "$E2E_TIMEOUT" eval '! e2e_message_box_text Kestrix >/dev/null'
e2e_expect_bytes "the class kept" "$classes/Grade10/max" $'44\r\n'
strip_is 'Grade10' || e2e_fail "the class is no longer in use after the refusal"
umount "$E2E_DATA" || umount -l "$E2E_DATA"

# Deleted: to the Recycle Bin (Wine's trash), gone from the disk and the submenu; the own store in use.
trash="${XDG_DATA_HOME:-$HOME/.local/share}/Trash"
e2e_tray_choose_class 7 8
e2e_wait "the question" "$E2E_TIMEOUT" e2e_message_box_text Kestrix
box_button '是.*'
e2e_wait "the strip to show the program's name" "$E2E_TIMEOUT" strip_is 'Kestrix'
[[ -e "$classes/Grade10" ]] && e2e_fail "the class's folder is still in 班级"
e2e_expect_eq "the class's file" "" "$(cat "$E2E_DATA/class" 2>/dev/null)"
found="$(find "$trash/files" -maxdepth 1 -name 'Grade10*' 2>/dev/null | head -1)"
[[ -n "$found" && -f "$found/max" ]] || e2e_fail "Grade10 is not in Wine's trash ($trash)"
e2e_expect_bytes "the class in the trash, whole" "$found/1" "$(e2e_number_form "$n")"$'\n'
e2e_on_exit "rm -rf $(printf '%q' "$found") $(printf '%q' "$trash/info/$(basename "$found").trashinfo")"
e2e_log "ok: Grade10 is in Wine's trash: $found"
# Submenu now: 一年级, 二年级, 2班, 十年级, （默认）, 新建班级…, 重命名当前班级…, 删除当前班级….
e2e_tray_choose_class 1 8
e2e_wait "二年级 chosen after the delete" "$E2E_TIMEOUT" strip_is '二年级'
e2e_close_kestrix "$KX"
