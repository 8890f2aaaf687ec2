#!/usr/bin/env bash
# The record of draws of each store, whatever the order of draws and switches: a draw in the data folder's own
# store, then a class "三年二班" (45) made from the tray and a draw there: the class's 抽取记录.csv starts with
# the byte order mark and the header, and holds that one line. A class 四年一班 whose record a power cut left
# with a torn last line ("2026-12-13,20:1", no line end): chosen after the draws elsewhere, its next draw ends
# the torn line first and goes on a line of its own. Every record is compared whole.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_records

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=60 E2E_KEY=0
e2e_store_write
mark=$'\xef\xbb\xbf'
header="${mark}日期,时间,号码,上限"$'\r\n'
torn_class="$E2E_DATA/班级/四年一班"
mkdir -p "$torn_class"
printf '52\r\n' >"$torn_class/max"
printf '%s2026-12-13,20:1' "$header" >"$torn_class/抽取记录.csv"

dialog_box() {
  local hwnd
  hwnd="$(e2e_field "$(e2e_dialog '新建班级')" hwnd)"
  e2e_window_list windows | grep -a -P "^C\t.*\tparent=$hwnd\t.*\tclass=Edit\t" | sort -t$'\t' -k8.3n | sed -n "${1}p"
}
type_into() {
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$(dialog_box "$1")")
  xdotool click 1
  xdotool key ctrl+a BackSpace
  # As an input method hands a Chinese name over: xdotool drops a Chinese character now and then.
  e2e_wine "$E2E_TOOLS/kxtype.exe" "$2" </dev/null >/dev/null 2>&1 || e2e_fail "kxtype could not type $2"
}
box_holds() { [[ "$(e2e_field "$(dialog_box "$1")" text)" == "$2" ]]; }
strip_is() { e2e_control "$1" >/dev/null; }
today="$(date +%F)"
# record_is FILE PREFIX N1 LIMIT1 [N2 LIMIT2 ...]: FILE holds exactly PREFIX and then one line a draw (numbers and
# limits as given, any time of today), each ended by CR LF.
record_is() {
  local file="$1" prefix="$2" body
  shift 2
  [[ -f "$file" ]] || return 1
  body="$(cat "$file"; printf x)"
  body="${body%x}"
  [[ "$body" == "$prefix"* ]] || return 1
  body="${body#"$prefix"}"
  while (($# >= 2)); do
    [[ "$body" =~ ^$today,[0-2][0-9]:[0-5][0-9]:[0-5][0-9],$1,$2$'\r\n' ]] || return 1
    body="${body#"${BASH_REMATCH[0]}"}"
    shift 2
  done
  [[ -z "$body" ]]
}
expect_record() { # DESCRIPTION FILE PREFIX N LIMIT...
  local desc="$1"
  shift
  e2e_wait "$desc" "$E2E_TIMEOUT" record_is "$@" ||
    e2e_fail "$desc: [$(od -An -c "$1" | tr -s ' ')]"
  e2e_log "ok: $desc"
}

e2e_start_kestrix KX
own="$(e2e_draw)"
expect_record "the own store's record: header and its draw" "$E2E_DATA/抽取记录.csv" "$header" "$own" 60

# 班级 › 新建班级… (the submenu: 四年一班, （默认）, 新建班级…, 重命名当前班级…, 删除当前班级…).
e2e_tray_choose_class 2 5
e2e_wait "the new class dialog" "$E2E_TIMEOUT" e2e_dialog '新建班级'
type_into 2 "45"
e2e_wait "the number typed" "$E2E_TIMEOUT" box_holds 2 "45"
type_into 1 "三年二班"
e2e_wait "the name typed" "$E2E_TIMEOUT" box_holds 1 "三年二班"
xdotool key Return
e2e_wait "the dialog to close" "$E2E_TIMEOUT" e2e_no_dialog '新建班级'
e2e_wait "the strip to show the class" "$E2E_TIMEOUT" strip_is '三年二班'
new_class="$(e2e_draw)"
expect_record "the new class's record: mark, header and its one draw" "$E2E_DATA/班级/三年二班/抽取记录.csv" \
  "$header" "$new_class" 45

# 四年一班 (the submenu: 三年二班, 四年一班, （默认）, 新建班级…, 重命名当前班级…, 删除当前班级…), whose record
# ends in a torn line.
e2e_tray_choose_class 1 6
e2e_wait "the strip to show 四年一班" "$E2E_TIMEOUT" strip_is '四年一班'
torn="$(e2e_draw)"
expect_record "the torn line ended, the draw on a line of its own" "$torn_class/抽取记录.csv" \
  "${header}2026-12-13,20:1"$'\r\n' "$torn" 52

# Back to the own store: its record goes on under its first line.
e2e_tray_choose_class 2 6
e2e_wait "the strip to show the program's name" "$E2E_TIMEOUT" strip_is 'Kestrix'
again="$(e2e_draw)"
expect_record "the own store's record after the switches" "$E2E_DATA/抽取记录.csv" "$header" "$own" 60 "$again" 60
e2e_close_kestrix "$KX"
expect_record "the new class's record after the close" "$E2E_DATA/班级/三年二班/抽取记录.csv" "$header" "$new_class" 45
