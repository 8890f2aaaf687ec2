#!/usr/bin/env bash
# dareri.txt beside the program names a relative folder, two levels of which do not exist yet ("data\7a"): the
# program makes every level under its own folder (not under the current folder) and writes each draw there at
# once, so a draw is in the store while the program still runs and survives a hard kill.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin custom_folder_relative

printf 'data\\7a\r\n' >"$E2E_PROGDIR/dareri.txt"
store="$E2E_PROGDIR/data/7a/Dareri"
[[ ! -e "$E2E_PROGDIR/data" ]] || e2e_fail "C:\\kestrix\\data exists before the first start"
launch_dir="$PWD"

expect_custom_hint() {
  e2e_expect_eq "hint line" '数据将保存在\r\n自定义位置' "$(e2e_control_text '数据将保存在\\r\\n自定义位置')"
}

# draw_and_check SLOT: stops the digits and checks, with the program still running, that the number the panel
# shows is in ring slot SLOT and that count has moved on; prints the number.
draw_and_check() {
  local slot="$1" n
  e2e_expand
  e2e_stop_digits
  n="$(e2e_big_number)"
  e2e_expect_match "number drawn" '^[0-9]{2}$' "$n"
  e2e_expect_bytes "count right after 停止！" "$store/count" "$(e2e_number_form $((slot + 1)))"$'\n'
  e2e_expect_bytes "slot $slot right after 停止！" "$store/$slot" "$(e2e_number_form $((10#$n)))"$'\n'
  e2e_expect_no_leftovers "$store"
  e2e_log "ok: slot $slot holds $n and count $((slot + 1)) while the program runs"
  printf '%s' "$((10#$n))"
}

# First start (from the scenario's own current folder): the folder is made, level by level.
e2e_start_kestrix KX
expect_custom_hint
e2e_expect_eq "upper limit (new store)" 60 "$(e2e_field "$(e2e_edit_box limit)" text)"
[[ -d "$store" ]] || e2e_fail "C:\\kestrix\\data\\7a\\Dareri was not created at start"
e2e_expect_hidden "data folder" "$store"
e2e_expect_no_leftovers "$store"
n1="$(draw_and_check 1)" || exit 1

# A crash: no close path runs. The draw is in the store all the same.
e2e_kill_hard "$KX"
e2e_expect_bytes "count after the crash" "$store/count" $' 2 \r\n'
e2e_expect_bytes "slot 1 after the crash" "$store/1" "$(e2e_number_form "$n1")"$'\n'
e2e_start_kestrix KX
expect_custom_hint
e2e_expect_eq "history of the new session" "" "$(e2e_history)"
e2e_expect_bytes "count after the restart" "$store/count" $' 2 \r\n'
e2e_expect_bytes "slot 1 after the restart" "$store/1" "$(e2e_number_form "$n1")"$'\n'
e2e_close_kestrix "$KX"
E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_RING[0]=$n1 E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_expect_store "$store"

# A start from another current folder (C:\): the relative path still means the program's folder.
cd "$WINEPREFIX/drive_c" || e2e_fail "no drive_c in the prefix"
e2e_start_kestrix KX
cd "$launch_dir" || e2e_fail "cannot go back to $launch_dir"
expect_custom_hint
n2="$(draw_and_check 2)" || exit 1
((n2 != n1)) || e2e_fail "drew $n1 again, which is in the ring"
e2e_close_kestrix "$KX"
E2E_RING[1]=$n2 E2E_COUNT=3
e2e_expect_store "$store"
e2e_expect_no_leftovers "$store"
[[ ! -e "$WINEPREFIX/drive_c/data" ]] || e2e_fail "a data folder was made under the current folder C:\\"
[[ ! -e "$launch_dir/data/7a" ]] || e2e_fail "a data folder was made under the first start's current folder"
[[ ! -e "$E2E_DATA" ]] || e2e_fail "a data folder was made in the profile folder too"
e2e_log "ok: only C:\\kestrix\\data\\7a\\Dareri holds the store"
