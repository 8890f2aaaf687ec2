#!/usr/bin/env bash
# 编辑名单 from the tray, with no class list yet: the program makes 名单.txt in the data folder (UTF-8 after its
# mark, CR LF, the header 学号/姓名 and the numbers 1 to the limit, each with an empty name: byte for byte) and
# opens it with the program Windows associates with .txt (here a stand-in that logs how it was started). A
# list of numbers without names names nobody: the panel stays as it was. The teacher then types the names
# into it and saves it, as Notepad writes it, while the program runs: the next draw shows the number's name
# under the digits and in the history, with no restart.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin edit_class_list

list="$E2E_DATA/名单.txt"
log="$E2E_ASSOCIATED_LOG"
e2e_associate txt txteditor.exe

limit=40
E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=$limit E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
[[ ! -e "$list" ]] || e2e_fail "a class list before 编辑名单"

e2e_tray_pick 编辑名单
e2e_wait "the program associated with .txt to start" "$E2E_TIMEOUT" test -s "$log"
e2e_expect_match "the list opened" 'txteditor\.exe.*DAreri\\名单\.txt' "$(tr -d '\r' <"$log")"
e2e_no_dialog Kestrix || e2e_fail "a message was shown although the list opened"
template=$'\xef\xbb\xbf学号\t姓名\r\n'
for n in $(seq 1 $limit); do template+="$n"$'\t\r\n'; done
e2e_expect_bytes "the list 编辑名单 made" "$list" "$template"
e2e_log "ok: 编辑名单 made 名单.txt with the numbers 1..$limit and opened it: $(tr -d '\r' <"$log")"

# No name in it yet: the panel unrolls as it always did, with no row for a name.
e2e_expand
e2e_stop_digits
e2e_expect_match "the history of a draw before the names" "^\\\\r\\\\n$(e2e_big_number)\$" "$(e2e_history)"

# The names typed in beside their numbers and saved, as Notepad saves a file it opened with the mark.
surnames=(王 李 张 刘 陈 杨 黄 赵 吴 周)
given=(子涵 一诺 浩然 欣怡)
names=("")
saved=$'\xef\xbb\xbf学号\t姓名\r\n'
for n in $(seq 1 $limit); do
  names[n]="${surnames[(n - 1) % 10]}${given[(n - 1) / 10]}"
  saved+="$n"$'\t'"${names[n]}"$'\r\n'
done
printf '%s' "$saved" >"$list"
E2E_EXPANDED_PX=240 # 3600 twips at 96 DPI: the name's row under the digits
e2e_click_control '继续！'
e2e_wait "the digits to roll again" "$E2E_TIMEOUT" e2e_control '停止！'
e2e_expand
e2e_stop_digits
n="$((10#$(e2e_big_number)))"
name_shown() { # NAME: a visible label of the panel reads NAME
  local rec
  rec="$(e2e_control "$1")" && [[ "$(e2e_field "$rec" visible)" == 1 ]]
}
e2e_wait "the name of $n under the digits" "$E2E_TIMEOUT" name_shown "${names[n]}" ||
  e2e_fail "no label reads ${names[n]}"
e2e_expect_match "the history's last line" "(^|\\\\n)$(e2e_big_number) ${names[n]}\$" "$(e2e_history)"
e2e_log "ok: the list saved while the program runs names $n ${names[n]}"
e2e_close_kestrix "$KX"
