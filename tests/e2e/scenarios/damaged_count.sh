#!/usr/bin/env bash
# A `count` file that cannot be read (letters, here) does not send the next draw to slot 1, which would push
# that student out of the no-repeat ring: the draw goes on after the ring as it stands, in its first empty slot.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin damaged_count

E2E_RING=(21 22 23 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=4 E2E_MAX=60 E2E_KEY=0
e2e_store_write
printf 'four\r\n' >"$E2E_DATA/count"
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
for v in 21 22 23; do
  ((10#$n != v)) || e2e_fail "drew $v, which is in the ring"
done
e2e_close_kestrix "$KX"
E2E_RING[3]=$((10#$n)) E2E_COUNT=5
e2e_expect_store
e2e_expect_no_leftovers "$E2E_DATA"
