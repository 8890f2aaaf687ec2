#!/usr/bin/env bash
# The clicker's gesture has 4 seconds: with the switch on, Page Up, Page Down, Page Up spread over about 10 s (as
# when a teacher pages through the slides) draws nothing, while the same keys at a normal pace draw. Keys are held
# with xdotool keydown/keyup while the slideshow (notepad) has the focus.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin clicker_gesture_time

e2e_start_for_the_clicker KX

# Slowly: Page Up, 5 s, Page Down, 5 s, Page Up. The first Page Up's 4 s run out before the Page Down, which
# then starts nothing; the last Page Up only begins a new gesture.
started=$SECONDS
e2e_clicker_key Prior 1 2
sleep 5
xdotool keydown Next
sleep 0.3
xdotool keyup Next
e2e_expect_eq "step after a Page Down 5 s after the Page Up" 0 "$(e2e_clicker_step)"
sleep 5
e2e_clicker_key Prior 1 2
e2e_log "the slow gesture took $((SECONDS - started)) s"
e2e_never 2 "a draw from the slow gesture" e2e_panel_height_is 216
e2e_expect_eq "history after the slow gesture" "" "$(e2e_history)"
e2e_expect_bytes "count after the slow gesture" "$E2E_DATA/count" $' 3 \r\n'

# Its time runs out too; then the same keys at a normal pace draw. The step's read-out changes only when the
# program looks at the keys: a Page Up that takes the step to 1 (not from 2 back to 0) shows the gesture ran out.
sleep 3
e2e_clicker_key Prior 1 2
e2e_clicker_key Next 3 4
e2e_clicker_key Prior 5 6
e2e_wait "the panel to show the drawn number" "$E2E_TIMEOUT" e2e_panel_height_is 216
n="$(e2e_big_number)"
e2e_expect_eq "history after the quick gesture" "\\r\\n$n" "$(e2e_history)"
e2e_expect_bytes "count after the quick gesture" "$E2E_DATA/count" $' 4 \r\n'

# The number on display waits for the return key beyond the 4 s.
sleep 5
e2e_expect_eq "the clicker still waits for the return key" 6 "$(e2e_clicker_step)"
e2e_clicker_key Next 0
e2e_wait "the panel to roll up after Page Down" "$E2E_TIMEOUT" e2e_panel_height_is 21

e2e_close_kestrix "$KX"
E2E_RING[2]=$((10#$n)) E2E_COUNT=4
e2e_expect_store
