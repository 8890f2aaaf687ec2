#!/usr/bin/env bash
# A `count` file that cannot be read (letters, here) does not send the next draw to slot 1, which would push
# that student out of the no-repeat ring: the draw goes on after the ring as it stands, in its first empty slot.
# Then the same with a folder in place of `count`.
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

# A folder where `count` should be: the draw still goes to the first empty slot, and is kept there; as `count`
# itself cannot be written, the hint line says so from that draw on, and the close says it too.
rm "$E2E_DATA/count"
mkdir "$E2E_DATA/count"
printf 'x\r\n' >"$E2E_DATA/count/note.txt"
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_expect_match "hint line after the draw" '^数据无法保存\\r\\n' "$(e2e_control_text '数据无法保存.*')"
e2e_expand
e2e_click_control '关闭'
e2e_wait "the message box about the count that was not kept" "$E2E_TIMEOUT" e2e_dialog Kestrix
e2e_dialog_click Kestrix '(确定|OK)'
e2e_wait_exit "$KX" "kestrix.exe to end after the message box is answered"
e2e_expect_bytes "slot 5 holds the draw" "$E2E_DATA/5" "$(e2e_number_form "$((10#$n))")"$'\n'
e2e_expect_bytes "slot 1 kept" "$E2E_DATA/1" $' 21 \r\n'
[[ -f "$E2E_DATA/count/note.txt" ]] || e2e_fail "the folder named count is gone"
e2e_expect_no_leftovers "$E2E_DATA"
