#!/usr/bin/env bash
# Double-clicked in Explorer, the program starts with the cursor away from where the panel appears: the panel
# stays unrolled for the teacher to see (still down 1.5 s after it appeared), then rolls up by itself (by
# about 4 s). Started again with the cursor on the panel, it stays down while the cursor stays.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin start_hold

now_ms() { date +%s%3N; }

# The cursor on another program's window (as on Explorer's), far from the panel's place at the top right: a
# window of Wine's, so that Wine's idea of the cursor is where the pointer is.
e2e_start_notepad NP
e2e_activate_notepad
e2e_mouse_to 301 500
e2e_mouse_to 300 500
e2e_wait "no kestrix.exe running" "$E2E_TIMEOUT" e2e_no_kestrix_process
e2e_spawn KX "$E2E_PROGDIR/kestrix.exe"
e2e_wait "the Kestrix panel to appear" "$E2E_TIMEOUT" e2e_panel_visible
shown="$(now_ms)"
sleep 1.5
e2e_screenshot held-down >/dev/null
e2e_expect_eq "the panel's height 1.5 s after it appeared" "$E2E_EXPANDED_PX" "$(e2e_field "$(e2e_panel)" h)"
e2e_wait "the panel to roll up after the start-up's hold" 10 e2e_panel_height_is 21
took=$(($(now_ms) - shown))
e2e_log "rolled up ${took} ms after the panel appeared"
((took >= 2900)) || e2e_fail "rolled up after ${took} ms, before the 3 s hold was over"
((took <= 6000)) || e2e_fail "rolled up only after ${took} ms"
e2e_screenshot rolled-up >/dev/null
e2e_close_kestrix "$KX"

# A restart with the cursor on the panel: it stays down past the hold while the cursor is there, and rolls up
# once the cursor leaves.
e2e_start_kestrix KX2 # the cursor where the panel appears
rec="$(e2e_panel)"
e2e_mouse_to $(($(e2e_field "$rec" x) + 150)) $(($(e2e_field "$rec" y) + 101))
e2e_mouse_to $(($(e2e_field "$rec" x) + 150)) $(($(e2e_field "$rec" y) + 100))
sleep 5
e2e_expect_eq "the panel's height under the cursor 5 s after start" "$E2E_EXPANDED_PX" "$(e2e_field "$(e2e_panel)" h)"
e2e_mouse_to 300 500
e2e_wait "the panel to roll up once the cursor leaves" 5 e2e_panel_height_is 21
e2e_close_kestrix "$KX2"
