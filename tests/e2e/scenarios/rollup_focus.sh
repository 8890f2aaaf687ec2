#!/usr/bin/env bash
# A teacher presents (notepad stands in for the slideshow) with Kestrix beside it: when the mouse leaves the
# panel it rolls up to its strip, which shows the clock; touching the strip unrolls it; leaving again rolls it
# up and the slideshow has the focus back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin rollup_focus

e2e_start_notepad NP
e2e_start_kestrix KX
e2e_activate_notepad

# The mouse goes back to the slide: the panel rolls up to its 21-px strip, translucent, buttons hidden.
e2e_mouse_to 300 500
e2e_wait "the panel to roll up to its strip" "$E2E_TIMEOUT" e2e_panel_height_is 21
panel="$(e2e_panel)"
e2e_expect_eq "collapsed alpha" 150 "$(e2e_field "$panel" alpha)"
e2e_expect_eq "collapsed top" 0 "$(e2e_field "$panel" y)"
e2e_expect_eq "关闭 hidden" 0 "$(e2e_field "$(e2e_control '关闭')" visible)"
e2e_expect_eq "关于 hidden" 0 "$(e2e_field "$(e2e_control '关于')" visible)"
clock() { e2e_control_text '[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'; }
t1="$(clock)" || e2e_fail "no clock hh:mm:ss on the strip"
e2e_log "ok: clock shows $t1"
clock_moves() { [[ "$(clock)" != "$t1" ]]; }
e2e_wait "the clock to tick" "$E2E_TIMEOUT" clock_moves
e2e_screenshot collapsed >/dev/null
e2e_expect_eq "slideshow keeps the foreground" 1 "$(e2e_foreground_is Notepad && echo 1)"

# Touching the strip unrolls the panel: opaque, buttons shown.
x="$(e2e_field "$panel" x)"
e2e_mouse_to $((x + 100)) 5
e2e_wait "the panel to unroll" "$E2E_TIMEOUT" e2e_panel_height_is 216
panel="$(e2e_panel)"
e2e_expect_eq "expanded alpha" 230 "$(e2e_field "$panel" alpha)"
e2e_expect_eq "关闭 shown" 1 "$(e2e_field "$(e2e_control '关闭')" visible)"
e2e_expect_eq "关于 shown" 1 "$(e2e_field "$(e2e_control '关于')" visible)"
e2e_screenshot expanded >/dev/null

# Leaving rolls it up again and the slideshow is the foreground window.
e2e_mouse_to 300 500
e2e_wait "the panel to roll up again" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_wait "the slideshow to get the foreground back" "$E2E_TIMEOUT" e2e_foreground_is Notepad
# Keys typed now reach the slideshow.
before="$(e2e_notepad_caret)"
e2e_hold_key Prior
moved() { [[ "$(e2e_notepad_caret)" != "$before" ]]; }
e2e_wait "the slideshow to receive Page Up" "$E2E_TIMEOUT" moved

e2e_close_kestrix "$KX"
