#!/usr/bin/env bash
# The data folder refuses every write for a while (a write-protected stick, here a read-only mount of the folder),
# then takes them again (the protection switched off): the hint line says "数据无法保存" from the start and after
# a draw, and once the next draw is saved it shows its usual two lines again. The close then stores the draw whose
# commit had failed, without a message.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin store_writable_again

E2E_RING=(9 14 52 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=4 E2E_MAX=60 E2E_KEY=0
e2e_store_write
e2e_mount_readonly "$E2E_DATA"

warning_shown() { e2e_control '数据无法保存.*' >/dev/null; }
usual_hint_shown() { e2e_control '拖动空白处可移动窗体\\r\\n鼠标移开可隐藏界面' >/dev/null; }

e2e_start_kestrix KX
e2e_wait "the hint line to say that the data cannot be saved" "$E2E_TIMEOUT" warning_shown
e2e_expand
e2e_stop_digits
first="$(e2e_big_number)"
warning_shown || e2e_fail "the warning went after a draw that could not be saved"
e2e_log "ok: the warning stays after a draw that could not be saved"

umount "$E2E_DATA" || umount -l "$E2E_DATA"
touch "$E2E_DATA/.kx-write-test" && rm "$E2E_DATA/.kx-write-test" || e2e_fail "the data folder is still read-only"
e2e_click_control '继续！'
e2e_wait "the button to read 停止！ again" "$E2E_TIMEOUT" e2e_control '停止！'
e2e_stop_digits
second="$(e2e_big_number)"
e2e_wait "the usual hint to come back" "$E2E_TIMEOUT" usual_hint_shown
e2e_expect_bytes "count saved with the second draw" "$E2E_DATA/count" $' 6 \r\n'
e2e_expect_bytes "slot 5 saved with the second draw" "$E2E_DATA/5" "$(e2e_number_form $((10#$second)))"$'\n'

e2e_close_kestrix "$KX"
e2e_expect_eq "message boxes at the close" 0 "$(e2e_dialog_count Kestrix)"
E2E_RING[3]=$((10#$first)) E2E_RING[4]=$((10#$second)) E2E_COUNT=6
e2e_expect_store
