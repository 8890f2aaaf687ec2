#!/usr/bin/env bash
# A damaged store: ring slot 7 holds letters and the stored upper limit is 0, which the draw cannot use. Each
# costs only itself: the other slots still load (the draw avoids their numbers) and are saved back unchanged,
# slot 7 is saved as empty, the limit box shows 60 and the draw works without any message.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin damaged_store

# A full ring (21..50, slot i holding i + 20) that wrapped before: the next draw overwrites slot 12.
E2E_RING=()
for i in $(seq 1 30); do E2E_RING+=($((i + 20))); done
E2E_COUNT=12 E2E_MAX=60 E2E_KEY=0
e2e_store_write
printf 'seven\r\n' >"$E2E_DATA/7"
printf '0\r\n' >"$E2E_DATA/max"
e2e_start_kestrix KX

e2e_expect_eq "limit box" 60 "$(e2e_field "$(e2e_edit_box limit)" text)"
e2e_never 2 "a message box while the digits roll" e2e_dialog Kestrix
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_expect_match "number drawn" '^[0-9]{2}$' "$n"
e2e_expect_eq "history" "\\r\\n$n" "$(e2e_history)"
e2e_expect_eq "message boxes after 停止！" 0 "$(e2e_dialog_count Kestrix)"
# Slots 1..6 and 8..30 were loaded: none of their numbers comes again (27, slot 7's, is free now).
for i in $(seq 1 30); do
  ((i == 7)) && continue
  ((10#$n != E2E_RING[i - 1])) || e2e_fail "drew $n, which is in ring slot $i"
done
e2e_close_kestrix "$KX"

# Slot 7 saved as empty, the limit as 60, slot 12 holds the draw; every other file byte for byte as before.
E2E_RING[6]=0 E2E_RING[11]=$((10#$n)) E2E_COUNT=13
e2e_expect_store
e2e_expect_bytes "slot 7" "$E2E_DATA/7" $' 0 \r\n'
e2e_expect_bytes "max" "$E2E_DATA/max" $'60\r\n'
e2e_expect_no_leftovers "$E2E_DATA"
