#!/usr/bin/env bash
# A teacher double-clicks Kestrix again while it runs: the message tells where to find it; after OK the second
# copy ends without touching the store, and the running panel carries on with its own store.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin second_instance

E2E_RING=(3 14 15 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=4 E2E_MAX=45 E2E_KEY=0
e2e_store_write
e2e_start_kestrix FIRST
first_hwnd="$(e2e_field "$(e2e_panel)" hwnd)"

# The first copy commits a number, which goes into its store at once.
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
E2E_RING[3]=$((10#$n)) E2E_COUNT=5
e2e_expect_store

# Store files dated in the past: a write by the second copy would show in their times.
touch -d '2020-01-01 08:00' "$E2E_DATA"/*
e2e_spawn SECOND "$E2E_PROGDIR/kestrix.exe"
message_shown() { [[ "$(e2e_message_box_text Kestrix)" == '[Kestrix]已经在运行，鼠标移到标题栏上可显示界面' ]]; }
e2e_wait "the single-instance message" "$E2E_TIMEOUT" message_shown
e2e_log "ok: message '$(e2e_message_box_text Kestrix)'"
e2e_screenshot second_instance_message >/dev/null
e2e_dialog_click Kestrix '确定'
e2e_wait_exit "$SECOND" "the second copy to end after OK"

# The first copy is untouched: same window, still stopped on its number, one panel only.
e2e_expect_eq "panels on screen" 1 "$(e2e_window_list windows KestrixPanel | grep -c $'^W\t')"
e2e_expect_eq "first panel still there" "$first_hwnd" "$(e2e_field "$(e2e_panel)" hwnd)"
e2e_expect_eq "first panel's number" "$n" "$(e2e_big_number)"
kill -0 "$FIRST" || e2e_fail "the first copy ended"
for f in "$E2E_DATA"/*; do
  [[ "$(date -r "$f" +%Y)" == 2020 ]] || e2e_fail "the second copy rewrote $(basename "$f")"
done
e2e_expect_store
e2e_log "ok: the second copy wrote nothing"

e2e_close_kestrix "$FIRST"
e2e_expect_store
