#!/usr/bin/env bash
# The class list beside the numbers. A 名单.txt that Notepad saved in ANSI (code page 936), with the header
# Excel's columns bring and a name of 12 characters for each of the class's 5 students: a draw shows the
# number's name under the digits (the panel 240 px tall instead of 216), the history reads "03 <name>", and the
# record begun by this run has the header with 姓名 and the name as each line's fifth field. Then the teacher
# saves the list again in Notepad's "Unicode" (UTF-16 LE after its mark) with other names: the next draw shows
# the new name, with no restart; and so once more in UTF-8 with its mark (Notepad's "UTF-8" before Windows 10
# 1903, its "UTF-8 with BOM" since) and in UTF-8 without it (Notepad's "UTF-8" since 1903, its default). A
# screenshot of the panel with a 12-character name is left in the artifacts.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_list_names

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=5 E2E_KEY=0
e2e_store_write
E2E_EXPANDED_PX=240 # 3600 twips at 96 DPI: the name's row under the digits
numerals=(零 一 二 三 四 五)
first=() second=() third=() fourth=()
list=$'学号\t姓名\r\n'
for n in 1 2 3 4 5; do
  first[n]="欧阳春花秋月夏雨冬雪东${numerals[n]}" # 12 characters
  second[n]="同学${numerals[n]}"
  third[n]="班长${numerals[n]}号"
  fourth[n]="组员${numerals[n]}"
  list+="$n"$'\t'"${first[n]}"$'\r\n'
done
printf '%s' "$list" | iconv -f UTF-8 -t GBK >"$E2E_DATA/名单.txt"

name_shown() { # NAME: a visible label of the panel reads NAME
  local rec
  rec="$(e2e_control "$1")" && [[ "$(e2e_field "$rec" visible)" == 1 ]]
}

e2e_start_kestrix KX
n="$(e2e_draw)"
e2e_wait "the name of $n under the digits" "$E2E_TIMEOUT" name_shown "${first[n]}" ||
  e2e_fail "no label reads ${first[n]}"
e2e_log "ok: $n is ${first[n]}"
e2e_expect_match "the history line" "0$n ${first[n]}" "$(e2e_history)"
e2e_screenshot names_panel >/dev/null
record_is() { # N NAME: the record holds its header with 姓名 and the one line of N with NAME
  local record
  record="$(cat "$E2E_DATA/抽取记录.csv" 2>/dev/null; printf x)"
  [[ "${record%x}" =~ ^$'\xef\xbb\xbf'日期,时间,号码,上限,姓名$'\r\n'$(date +%F),[0-2][0-9]:[0-5][0-9]:[0-5][0-9],$1,5,$2$'\r\n'$ ]]
}
e2e_wait "the record's header with 姓名 and the line of $n with the name" "$E2E_TIMEOUT" record_is "$n" "${first[n]}"

# Saved again in Notepad's "Unicode": the next draw has the new name.
list=$'学号\t姓名\r\n'
for n in 1 2 3 4 5; do list+="$n"$'\t'"${second[n]}"$'\r\n'; done
{ printf '\xff\xfe'; printf '%s' "$list" | iconv -f UTF-8 -t UTF-16LE; } >"$E2E_DATA/名单.txt"
n="$(e2e_draw)"
e2e_wait "the new name of $n under the digits" "$E2E_TIMEOUT" name_shown "${second[n]}" ||
  e2e_fail "no label reads ${second[n]}"
e2e_log "ok: $n is now ${second[n]}"

# saved_in_utf8 MARK NAMES...: the list saved again in Notepad's UTF-8, after MARK (its byte order mark, or
# nothing), with these names for 1..5; the next draw shows the number's new name.
saved_in_utf8() {
  local mark="$1"
  shift
  local names=("" "$@")
  list=$'学号\t姓名\r\n'
  for n in 1 2 3 4 5; do list+="$n"$'\t'"${names[n]}"$'\r\n'; done
  printf '%s%s' "$mark" "$list" >"$E2E_DATA/名单.txt"
  n="$(e2e_draw)"
  e2e_wait "the name of $n from the list in UTF-8 under the digits" "$E2E_TIMEOUT" name_shown "${names[n]}" ||
    e2e_fail "no label reads ${names[n]}"
  e2e_log "ok: $n is now ${names[n]}"
}
saved_in_utf8 $'\xef\xbb\xbf' "${third[@]:1}"
saved_in_utf8 "" "${fourth[@]:1}"
e2e_close_kestrix "$KX"
