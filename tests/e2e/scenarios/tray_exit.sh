#!/usr/bin/env bash
# A teacher ends Kestrix from its notification-area icon: a right click opens the menu ("班级",
# "打开抽取记录", "快捷键抽号（Ctrl+Alt+空格）", "开机时启动", "退出"); clicking elsewhere closes the menu with no effect; choosing "退出" saves the store and ends the
# program.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin tray_exit

E2E_RING=(4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=2 E2E_MAX=60 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"

e2e_wait "the tray window" "$E2E_TIMEOUT" e2e_tray_xid
xid="$(e2e_tray_xid)"
xdotool windowraise "$xid"
read -r tx ty < <(xwininfo -id "$xid" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
menu() { e2e_tray_menu; }

# A left click does nothing; a right click opens the menu, a click elsewhere closes it.
e2e_mouse_to $((tx + 10)) $((ty + 10))
xdotool click 1
e2e_never 1 "a left click on the icon opened a menu" menu
xdotool click 3
e2e_wait "the tray menu" "$E2E_TIMEOUT" menu
e2e_screenshot tray_menu >/dev/null
e2e_mouse_to 600 600
xdotool click 1
e2e_wait "the menu to close after a click elsewhere" "$E2E_TIMEOUT" e2e_no_tray_menu
kill -0 "$KX" || e2e_fail "kestrix.exe ended without 退出"

# Right click again and choose 退出, the menu's last item.
e2e_tray_choose 4 5
e2e_wait_exit "$KX" "kestrix.exe to end after 退出"
E2E_RING[1]=$((10#$n)) E2E_COUNT=3
e2e_expect_store
