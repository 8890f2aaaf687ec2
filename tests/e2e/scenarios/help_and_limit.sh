#!/usr/bin/env bash
# A teacher reads the help on the remote ("？"), then stops the digits and changes the upper limit: 20 is
# accepted with the warning that draws may repeat, and kept at once; 0 is refused and the limit in use, the last
# accepted one (20, not the 45 the program started with), comes back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin help_and_limit

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=45 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
message_is() { [[ "$(e2e_message_box_text Kestrix)" == "$1" ]]; }
answer_ok() {
  e2e_dialog_click Kestrix '确定'
  e2e_wait "the message to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
}

e2e_expand
e2e_click_control '？'
help='启用翻页笔遥控功能可以让教师在上课时直接用翻页笔遥控抽学号\r\n使用方法：依次按下翻页笔的↑键、↓键、↑键\r\n之后程序将会马上为您抽取一个学号并显示出来\r\n再次按↓键返回ppt并继续上课'
e2e_wait "the help on the remote" "$E2E_TIMEOUT" message_is "$help"
e2e_log "ok: help text of four lines"
answer_ok

limit_is() { [[ "$(e2e_field "$(e2e_edit_box limit)" text)" == "$1" ]]; }

e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_set_limit 20
e2e_wait "the warning below 31" "$E2E_TIMEOUT" message_is '你设定的【随机数上限】少于31，在这种情况下，我们将不会确保抽取结果不重复'
answer_ok
e2e_expect_eq "limit accepted" 20 "$(e2e_field "$(e2e_edit_box limit)" text)"

e2e_set_limit 0
e2e_wait "the refusal below 1" "$E2E_TIMEOUT" message_is '【随机数上限】不能少于1'
answer_ok
e2e_wait "the last accepted limit 20 to come back" "$E2E_TIMEOUT" limit_is 20
e2e_never 2 "a second message after the restore" e2e_dialog Kestrix
e2e_log "ok: limit restored to 20"

e2e_close_kestrix "$KX"
E2E_RING[0]=$((10#$n)) E2E_COUNT=2 E2E_MAX=20
e2e_expect_store
