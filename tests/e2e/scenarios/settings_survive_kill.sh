#!/usr/bin/env bash
# The limit and the clicker switch are kept the moment the teacher changes them: she types a limit into its box
# and clicks elsewhere, toggles the clicker switch, and the program is killed hard (a power cut, the task manager)
# before any close. The next start shows that limit and that switch, and the store files hold them byte for byte,
# with no .new left. Twice: 45 with the switch cleared, then 20 (accepted with the warning) with it ticked.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin settings_survive_kill

E2E_RING=(22 23 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=3 E2E_MAX=60 E2E_KEY=1
e2e_store_write

SWITCH='启用翻页笔遥控功能'
switch_state() { e2e_field "$(e2e_control "$SWITCH")" check; }
switch_is() { [[ "$(switch_state)" == "$1" ]]; }
limit_text() { e2e_field "$(e2e_edit_box limit)" text; }
# store_holds NAME TEXT: the store file holds the line TEXT, CR LF ended (written before the kill).
store_holds() { [[ "$(cat "$E2E_DATA/$1" 2>/dev/null; printf x)" == "$2"$'\r\nx' ]]; }

# change LIMIT SWITCH: the teacher sets the limit and puts the switch to SWITCH (0 or 1), waits until both are
# on disk as the program keeps them at once, and the program is killed.
change_and_kill() {
  local limit="$1" switch="$2"
  e2e_set_limit "$limit"
  if ((limit < 31)); then
    e2e_wait "the warning below 31" "$E2E_TIMEOUT" e2e_dialog Kestrix
    e2e_dialog_click Kestrix '确定'
    e2e_wait "the warning to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
  fi
  e2e_wait "the limit $limit in the max file" "$E2E_TIMEOUT" store_holds max "$limit"
  e2e_expand
  e2e_click_control "$SWITCH"
  e2e_wait "the switch to read $switch" "$E2E_TIMEOUT" switch_is "$switch"
  e2e_wait "the switch $switch in the key file" "$E2E_TIMEOUT" store_holds key "$switch"
  e2e_kill_hard "$KX"
  e2e_log "killed after the limit $limit and the switch $switch"
}

# after_restart LIMIT SWITCH: the next start shows them, and the store holds them.
after_restart() {
  e2e_start_kestrix KX
  e2e_expect_no_leftovers "$E2E_DATA"
  e2e_expect_eq "limit box after the kill" "$1" "$(limit_text)"
  e2e_expect_eq "clicker switch after the kill" "$2" "$(switch_state)"
  E2E_MAX="$1" E2E_KEY="$2"
  e2e_expect_store
}

e2e_start_kestrix KX
e2e_expect_eq "clicker switch from the store" 1 "$(switch_state)"
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
E2E_RING[2]=$((10#$n)) E2E_COUNT=4

change_and_kill 45 0
after_restart 45 0

e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
E2E_RING[3]=$((10#$n)) E2E_COUNT=5
change_and_kill 20 1
after_restart 20 1

e2e_close_kestrix "$KX"
e2e_expect_store
