#!/usr/bin/env bash
# A teacher ends Kestrix from its notification-area icon: a right click opens the menu with "退出"; clicking
# elsewhere closes the menu with no effect; choosing "退出" saves the store and ends the program.
# (With no tray host, Wine shows the icons in its own "Wine System Tray" window, 20-px slots from the left.)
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

tray_xid() { xdotool search --onlyvisible --name '^Wine System Tray$' | head -1; }
e2e_wait "the tray window" "$E2E_TIMEOUT" bash -c "xdotool search --onlyvisible --name '^Wine System Tray\$' | grep -q ."
xid="$(tray_xid)"
xdotool windowraise "$xid"
read -r tx ty < <(xwininfo -id "$xid" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
menu() { e2e_window_list windows '#32768' | grep -a -m1 $'^W\t'; }

# A left click does nothing; a right click opens the menu, a click elsewhere closes it.
e2e_mouse_to $((tx + 10)) $((ty + 10))
xdotool click 1
e2e_never 1 "a left click on the icon opened a menu" menu
xdotool click 3
e2e_wait "the tray menu" "$E2E_TIMEOUT" menu
e2e_screenshot tray_menu >/dev/null
e2e_mouse_to 600 600
xdotool click 1
no_menu() { ! menu >/dev/null; }
e2e_wait "the menu to close after a click elsewhere" "$E2E_TIMEOUT" no_menu
kill -0 "$KX" || e2e_fail "kestrix.exe ended without 退出"

# Right click again and choose 退出 (the menu's only item).
e2e_mouse_to $((tx + 10)) $((ty + 10))
xdotool click 3
e2e_wait "the tray menu" "$E2E_TIMEOUT" menu
rec="$(menu)"
e2e_mouse_to $(($(e2e_field "$rec" x) + $(e2e_field "$rec" w) / 2)) $(($(e2e_field "$rec" y) + $(e2e_field "$rec" h) / 2))
xdotool click 1
e2e_wait_exit "$KX" "kestrix.exe to end after 退出"
E2E_RING[1]=$((10#$n)) E2E_COUNT=3
e2e_expect_store
