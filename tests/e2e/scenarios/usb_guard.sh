#!/usr/bin/env bash
# Windows cannot eject the USB stick Kestrix runs from and shows its eject-failure dialog: Kestrix asks whether
# to close itself. No keeps it running and the question never comes back in that run; in a later run Yes
# closes it like its Close button, with the store saved.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin usb_guard

E2E_RING=(9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_store_write
question='检测到你正尝试弹出U盘且[Kestrix]正在运行\r\n如果该程序存放在你的U盘且正在运行,则可能会导致你无法正常弹出U盘\r\n你要立即关闭[Kestrix]吗?'
asked() { [[ "$(e2e_message_box_text Kestrix)" == "$question" ]]; }

# First run: the Chinese dialog title; the teacher answers No.
e2e_start_kestrix KX
e2e_spawn EJECT1 "$E2E_TOOLS/kxtitlewin.exe" '弹出 USB 大容量存储设备 时出问题'
e2e_wait "the eject question" "$E2E_TIMEOUT" asked
e2e_log "ok: question '$(e2e_message_box_text Kestrix)'"
e2e_screenshot usb_question >/dev/null
e2e_dialog_click Kestrix '否.*'
e2e_wait "the question to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
kill -0 "$KX" || e2e_fail "kestrix.exe ended after No"
# The eject dialog is still there, and another one comes: no second question in this run.
e2e_spawn EJECT2 "$E2E_TOOLS/kxtitlewin.exe" '弹出 USB Mass Storage Device 时出问题'
e2e_never 3 "the question was asked again after No" asked
e2e_close_kestrix "$KX"
kill "$EJECT1" "$EJECT2" 2>/dev/null
e2e_expect_store

# Second run: the English device name; the teacher draws a number, then answers Yes.
e2e_start_kestrix KX2
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_spawn EJECT3 "$E2E_TOOLS/kxtitlewin.exe" '弹出 USB Mass Storage Device 时出问题'
e2e_wait "the eject question" "$E2E_TIMEOUT" asked
e2e_dialog_click Kestrix '是.*'
e2e_wait_exit "$KX2" "kestrix.exe to end after Yes"
E2E_RING[1]=$((10#$n)) E2E_COUNT=3
e2e_expect_store
e2e_expect_hidden "data folder" "$E2E_DATA"
