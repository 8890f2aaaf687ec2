#!/usr/bin/env bash
# Windows closes the program (log-off, shut-down: WM_CLOSE) while the digits roll: the numbers committed
# before are saved, the number rolling on display is not.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin close_by_windows

E2E_RING=(8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=99 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_click_control '继续！'
e2e_wait "the button to read 停止！" "$E2E_TIMEOUT" e2e_control '停止！'

e2e_wine "$E2E_TOOLS/kxclose.exe" KestrixPanel || e2e_fail "no KestrixPanel window to close"
e2e_wait_exit "$KX" "kestrix.exe to end after WM_CLOSE"
E2E_RING[1]=$((10#$n)) E2E_COUNT=3
e2e_expect_store
e2e_expect_hidden "data folder" "$E2E_DATA"
