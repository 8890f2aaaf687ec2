#!/usr/bin/env bash
# The very first start, with no data folder yet: the program starts with the default limit, and closing it
# creates the hidden data folder with the whole store.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin first_run

[[ ! -e "$E2E_DATA" ]] || e2e_fail "the data folder exists before the first run"
e2e_start_kestrix KX
e2e_expect_eq "default upper limit" 60 "$(e2e_field "$(e2e_edit_box limit)" text)"
e2e_expect_eq "empty history" "" "$(e2e_history)"
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_expect_eq "history" "\\r\\n$n" "$(e2e_history)"
e2e_close_kestrix "$KX"

E2E_RING=("$((10#$n))" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_expect_store
e2e_expect_hidden "new data folder" "$E2E_DATA"
