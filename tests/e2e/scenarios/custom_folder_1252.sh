#!/usr/bin/env bash
# On a Windows whose display language is not Chinese (ANSI code page 1252), a teacher keeps the data in a
# folder of their own, named in dareri.txt beside the program: the panel reads the same Chinese texts, the
# store is loaded from and saved to <folder>\Dareri\, and the profile folder is left alone.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
E2E_LANG=C.UTF-8
e2e_begin custom_folder_1252

custom="$WINEPREFIX/drive_c/kxdata"
printf 'C:\\kxdata\r\n' >"$E2E_PROGDIR/dareri.txt"
E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
for i in $(seq 0 29); do E2E_RING[i]=$((i + 2)); done # 2..31 taken; limit 35 leaves 1 and 32..35
E2E_COUNT=11 E2E_MAX=35 E2E_KEY=0
e2e_store_write "$custom/Dareri"
e2e_start_kestrix KX

e2e_expect_eq "limit loaded from the custom folder" 35 "$(e2e_field "$(e2e_edit_box limit)" text)"
e2e_expect_eq "hint line" '数据将保存在\r\n自定义位置' "$(e2e_field "$(e2e_control '数据将保存在\\r\\n自定义位置')" text)"
for caption in '关于' '关闭' '？' '停止！' '启用翻页笔遥控功能' '↓已生成的随机数↓' '随机数上限：'; do
  e2e_control "$caption" >/dev/null || e2e_fail "no control captioned $caption under code page 1252"
done
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_expect_match "number drawn (only 1 and 32..35 are free)" '^(01|32|33|34|35)$' "$n"
e2e_expect_eq "history" "\\r\\n$n" "$(e2e_history)"
e2e_close_kestrix "$KX"

E2E_RING[10]=$((10#$n)) E2E_COUNT=12
e2e_expect_store "$custom/Dareri"
e2e_expect_hidden "custom data folder" "$custom/Dareri"
[[ ! -e "$E2E_DATA" ]] || e2e_fail "a data folder was made in the profile folder too"
