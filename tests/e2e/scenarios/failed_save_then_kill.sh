#!/usr/bin/env bash
# What the teacher does while the data folder cannot be written is kept by the first save that lands, not only
# by a close. The folder made read-only (a write-protected stick): the teacher unticks the clicker switch, draws,
# sets the limit 50, draws again ("数据无法保存" shows); the folder writable again, one more draw: the hint
# recovers. Then the power goes (kill -9, no close). The next start has the switch off and the limit 50, and the
# store files hold key 0, max 50, the three draws and count 4, byte for byte, with no .new left; the record of
# draws holds the three lines in order, with the limit each was drawn under.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin failed_save_then_kill

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=60 E2E_KEY=1
e2e_store_write
record="$E2E_DATA/抽取记录.csv"
header=$'\xef\xbb\xbf日期,时间,号码,上限\r\n'

SWITCH='启用翻页笔遥控功能'
switch_is() { [[ "$(e2e_field "$(e2e_control "$SWITCH")" check)" == "$1" ]]; }
warning_shown() { e2e_control '数据无法保存.*' >/dev/null; }
usual_hint_shown() { e2e_control '拖动空白处可移动窗体\\r\\n鼠标移开可隐藏界面' >/dev/null; }
e2e_start_kestrix KX
e2e_wait "the switch restored from the store" "$E2E_TIMEOUT" switch_is 1
e2e_mount_readonly "$E2E_DATA"
e2e_expand
e2e_click_control "$SWITCH"
e2e_wait "the switch to be cleared" "$E2E_TIMEOUT" switch_is 0
first="$(e2e_draw)"
e2e_wait "the hint line to say that the data cannot be saved" "$E2E_TIMEOUT" warning_shown
e2e_set_limit 50
second="$(e2e_draw)"
warning_shown || e2e_fail "the warning went after a draw that could not be saved"
e2e_expect_bytes "key while read-only" "$E2E_DATA/key" $'1\r\n'
e2e_expect_bytes "max while read-only" "$E2E_DATA/max" $'60\r\n'
[[ ! -e "$record" ]] || e2e_fail "a record was made in a read-only folder"

umount "$E2E_DATA" || umount -l "$E2E_DATA"
touch "$E2E_DATA/.kx-write-test" && rm "$E2E_DATA/.kx-write-test" || e2e_fail "the data folder is still read-only"
third="$(e2e_draw)"
e2e_wait "the usual hint to come back" "$E2E_TIMEOUT" usual_hint_shown
count_is_4() { [[ "$(cat "$E2E_DATA/count" 2>/dev/null)" == $' 4 \r' ]]; }
e2e_wait "count 4 on disk" "$E2E_TIMEOUT" count_is_4
lines_in_record() { [[ "$(grep -c $'\r$' "$record" 2>/dev/null)" == 4 ]]; }
e2e_wait "the header and three lines in the record" "$E2E_TIMEOUT" lines_in_record

e2e_kill_hard "$KX"
e2e_log "killed after the draw that landed: $first, $second, $third"
e2e_expect_no_leftovers "$E2E_DATA"
E2E_RING[0]=$first E2E_RING[1]=$second E2E_RING[2]=$third E2E_COUNT=4 E2E_MAX=50 E2E_KEY=0
e2e_expect_store
today="$(date +%F)"
# A line of the record as a pattern (the time any of today); the CR LF is added by the caller, since a command
# substitution drops a trailing line feed.
line() { printf '%s,[0-2][0-9]:[0-5][0-9]:[0-5][0-9],%s,%s' "$today" "$1" "$2"; }
body="$(cat "$record"; printf x)"
body="${body%x}"
crlf=$'\r\n'
[[ "$body" =~ ^$header$(line "$first" 60)$crlf$(line "$second" 50)$crlf$(line "$third" 50)$crlf$ ]] ||
  e2e_fail "the record: [$(od -An -c "$record" | tr -s ' ')]"
e2e_log "ok: the record holds the three draws in order, under its header"

e2e_start_kestrix KX
e2e_expect_eq "the switch after the kill" 0 "$(e2e_field "$(e2e_control "$SWITCH")" check)"
e2e_expect_eq "the limit after the kill" 50 "$(e2e_field "$(e2e_edit_box limit)" text)"
e2e_close_kestrix "$KX"
e2e_expect_store
