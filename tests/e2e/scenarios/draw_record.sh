#!/usr/bin/env bash
# The record of every draw: before any draw the tray's "打开抽取记录" says there is none yet; each Stop and
# the clicker's draw add a line to 抽取记录.csv in the data folder (the byte order mark and the header first,
# CR LF, the limit of the draw); the record survives a kill whole; "打开抽取记录" opens it with the program
# Windows associates with .csv (here a stand-in that logs how it was started).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin draw_record

record="$E2E_DATA/抽取记录.csv"
log="$E2E_ASSOCIATED_LOG"

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=45 E2E_KEY=1
e2e_store_write
e2e_start_kestrix KX

# No draw yet: the tray says so.
e2e_tray_pick 打开抽取记录
message_is() { [[ "$(e2e_message_box_text Kestrix)" == "$1" ]]; }
e2e_wait "the message that there is no record yet" "$E2E_TIMEOUT" message_is '还没有抽取记录：抽中第一个号码后才会有。'
e2e_dialog_click Kestrix '确定'
e2e_wait "the message to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
[[ ! -e "$record" ]] || e2e_fail "a record before any draw"

# Two draws with 停止！, one with the clicker.
e2e_expand
e2e_stop_digits
first="$((10#$(e2e_big_number)))"
e2e_click_control '继续！'
e2e_wait "the digits to roll again" "$E2E_TIMEOUT" e2e_control '停止！'
e2e_stop_digits
second="$((10#$(e2e_big_number)))"
e2e_wait "the clicker's key poll to run" "$E2E_TIMEOUT" e2e_clicker_step_is 0
e2e_clicker_key Prior 1 2
e2e_clicker_key Next 3 4
e2e_clicker_key Prior 5 6
third="$((10#$(e2e_big_number)))"
e2e_clicker_key Next 0

today="$(date +%F)"
line_re() { printf '^%s,[0-2][0-9]:[0-5][0-9]:[0-5][0-9],%s,45\r$' "$today" "$1"; }
expect_record() {
  [[ -f "$record" ]] || e2e_fail "no record at $record"
  local bytes
  bytes="$(head -c 3 "$record" | od -An -tx1 | tr -d ' \n')"
  e2e_expect_eq "the record's byte order mark" efbbbf "$bytes"
  e2e_expect_eq "the record's header" $'\xef\xbb\xbf日期,时间,号码,上限\r' "$(sed -n 1p "$record")"
  local n=2 number
  for number in "$@"; do
    e2e_expect_match "line $n of the record" "$(line_re "$number")" "$(sed -n "${n}p" "$record")"
    n=$((n + 1))
  done
  e2e_expect_eq "the record's lines" $(($# + 1)) "$(grep -c $'\r$' "$record")"
  [[ "$(tail -c 2 "$record" | od -An -tx1 | tr -d ' \n')" == 0d0a ]] || e2e_fail "the record's last line is not ended"
}
e2e_wait "three lines in the record" "$E2E_TIMEOUT" bash -c "[[ \$(grep -c \$'\\r\$' \"$record\" 2>/dev/null) == 4 ]]"
expect_record "$first" "$second" "$third"
e2e_log "ok: the record holds $first, $second, $third under its header"

# Killed, started again: the record is whole and the next draw goes under it.
e2e_kill_hard "$KX"
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
fourth="$((10#$(e2e_big_number)))"
e2e_wait "four lines in the record" "$E2E_TIMEOUT" bash -c "[[ \$(grep -c \$'\\r\$' \"$record\" 2>/dev/null) == 5 ]]"
expect_record "$first" "$second" "$third" "$fourth"

# "打开抽取记录" opens it with the program associated with .csv.
e2e_associate csv csvviewer.exe
e2e_tray_pick 打开抽取记录
e2e_wait "the program associated with .csv to start" "$E2E_TIMEOUT" test -s "$log"
e2e_expect_match "the record opened" 'csvviewer\.exe.*DAreri\\抽取记录\.csv' "$(tr -d '\r' <"$log")"
e2e_no_dialog Kestrix || e2e_fail "a message was shown although the record opened"
e2e_log "ok: 打开抽取记录 started $(tr -d '\r' <"$log")"
e2e_close_kestrix "$KX"
