#!/usr/bin/env bash
# A presenter clicker's keys are often down for a few milliseconds only. With the switch on and the slideshow
# (notepad) in front, Page Up, Page Down, Page Up each held for 10 ms draw a number over the slideshow, and a
# Page Down of 10 ms takes the panel back up; the slideshow keeps the focus and gets every key.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin clicker_short_press

e2e_start_for_the_clicker KX

end="$(e2e_notepad_length)"
# Each key down for 10 ms, 150 ms between the keys: shorter than any poll the program could afford.
xdotool keydown Prior sleep 0.01 keyup Prior sleep 0.15 keydown Next sleep 0.01 keyup Next sleep 0.15 \
  keydown Prior sleep 0.01 keyup Prior
e2e_wait "the panel to show the drawn number" "$E2E_TIMEOUT" e2e_panel_height_is 216
n="$(e2e_big_number)"
e2e_expect_eq "history" "\\r\\n$n" "$(e2e_history)"
((10#$n != 22 && 10#$n != 23)) || e2e_fail "drew $n, which is in the ring"
e2e_expect_eq "the slideshow kept the foreground" 0 "$(e2e_foreground_is Notepad; echo $?)"
caret="$(e2e_notepad_caret)"
((caret < end)) || e2e_fail "the slideshow did not receive the keys (caret $caret of $end)"

xdotool keydown Next sleep 0.01 keyup Next
e2e_wait "the panel to roll up after a short Page Down" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_wait "the slideshow to have the foreground" "$E2E_TIMEOUT" e2e_foreground_is Notepad

e2e_close_kestrix "$KX"
E2E_RING[2]=$((10#$n)) E2E_COUNT=4
e2e_expect_store
