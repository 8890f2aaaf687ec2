#!/usr/bin/env bash
# With the upper limit 31 and 30 different numbers in the ring, only the one number left can come up; the ring
# is full (count 31), so the draw wraps to slot 1.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin remaining_number

E2E_RING=()
for v in $(seq 1 31); do ((v == 17)) || E2E_RING+=("$v"); done
E2E_COUNT=31 E2E_MAX=31 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
e2e_expect_eq "upper limit loaded" 31 "$(e2e_field "$(e2e_edit_box limit)" text)"

# Every number the rolling digits show is 17.
for _ in 1 2 3 4 5; do
  e2e_expect_eq "rolling digits" 17 "$(e2e_big_number)"
done
e2e_expand
e2e_stop_digits
e2e_expect_eq "number drawn" 17 "$(e2e_big_number)"
e2e_expect_eq "history" '\r\n17' "$(e2e_history)"

e2e_close_kestrix "$KX"
E2E_RING[0]=17 E2E_COUNT=2
e2e_expect_store
