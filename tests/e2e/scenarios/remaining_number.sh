#!/usr/bin/env bash
# With the upper limit 31 and a full ring (30 different numbers, count 31: slot 30 written last), the draw
# avoids the 26 most recent numbers (slots 30 back to 5), so that five are left to draw from: those of slots 1
# to 4 and the one not in the ring. One number alone would make each cycle of 31 draws repeat the one before.
# The ring is full, so the draw wraps to slot 1.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin remaining_number

E2E_RING=()
for v in $(seq 1 31); do ((v == 17)) || E2E_RING+=("$v"); done
E2E_COUNT=31 E2E_MAX=31 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
e2e_expect_eq "upper limit loaded" 31 "$(e2e_field "$(e2e_edit_box limit)" text)"

# The rolling digits show only the five numbers left, and more than one of them.
declare -A seen=()
for _ in $(seq 1 40); do
  shown="$(e2e_big_number)" || continue
  [[ "$shown" =~ ^(01|02|03|04|17)$ ]] || e2e_fail "rolling digits show $shown, one of the 26 most recent"
  seen[$shown]=1
done
((${#seen[@]} >= 2)) || e2e_fail "the rolling digits showed only ${!seen[*]}"
e2e_log "ok: the rolling digits showed ${!seen[*]}"
e2e_expand
e2e_stop_digits
drawn="$(e2e_big_number)"
[[ "$drawn" =~ ^(01|02|03|04|17)$ ]] || e2e_fail "number drawn $drawn, one of the 26 most recent"
e2e_expect_eq "history" "\\r\\n$drawn" "$(e2e_history)"

e2e_close_kestrix "$KX"
E2E_RING[0]=$((10#$drawn)) E2E_COUNT=2
e2e_expect_store
