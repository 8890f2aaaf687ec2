#!/usr/bin/env bash
# A teacher names a Chinese folder in dareri.txt with today's Notepad, which saves UTF-8: the store is loaded
# from and saved to that folder, byte for byte, and no folder with a garbled name appears. Then the same folder
# written with a byte-order mark, LF line ends and a space at the end of a folder name: the same folder again.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin custom_folder_utf8

custom="$WINEPREFIX/drive_c/kxdata/班级/三年二班"
printf 'C:\\kxdata\\班级\\三年二班\r\n' >"$E2E_PROGDIR/dareri.txt"
E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
for i in $(seq 0 29); do E2E_RING[i]=$((i + 2)); done # 2..31 taken; limit 35 leaves 1 and 32..35 free
E2E_COUNT=11 E2E_MAX=35 E2E_KEY=0
e2e_store_write "$custom/Dareri"

draw_and_close() {
  e2e_start_kestrix KX
  e2e_expect_eq "limit loaded from the custom folder" 35 "$(e2e_field "$(e2e_edit_box limit)" text)"
  e2e_expect_eq "hint line" '数据将保存在\r\n自定义位置' "$(e2e_field "$(e2e_control '数据将保存在\\r\\n自定义位置')" text)"
  e2e_expand
  e2e_stop_digits
  n="$(e2e_big_number)"
  e2e_expect_match "number drawn" '^[0-9]{2}$' "$n"
  ((10#$n >= 1 && 10#$n <= 35)) || e2e_fail "drew $n above the limit 35"
  for v in "${E2E_RING[@]}"; do
    ((10#$n != v)) || e2e_fail "drew $n, which is in the ring"
  done
  e2e_close_kestrix "$KX"
  E2E_RING[E2E_COUNT - 1]=$((10#$n)) E2E_COUNT=$((E2E_COUNT + 1))
  e2e_expect_store "$custom/Dareri"
  e2e_expect_eq "folders in C:\\kxdata" '班级' "$(ls -A "$WINEPREFIX/drive_c/kxdata" | paste -sd' ')"
  e2e_expect_eq "folders in C:\\kxdata\\班级" '三年二班' "$(ls -A "$WINEPREFIX/drive_c/kxdata/班级" | paste -sd' ')"
  [[ ! -e "$E2E_DATA" ]] || e2e_fail "a data folder was made in the profile folder too"
}

draw_and_close
printf '\xEF\xBB\xBFC:\\kxdata\\班级 \\三年二班\n' >"$E2E_PROGDIR/dareri.txt"
draw_and_close
