#!/usr/bin/env bash
# A teacher drags the panel sideways by its name; it stays where it is dropped, still at the top edge, and a
# downward drag snaps back to the top.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin drag

e2e_start_kestrix KX
e2e_expand
panel="$(e2e_panel)"
x0="$(e2e_field "$panel" x)"
e2e_mouse_to $((x0 + 30)) 8
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  e2e_mouse_to $((x0 + 30 - 20 * step)) $((8 + 3 * step))
  sleep 0.05 # the pace of a hand, not a wait
done
xdotool mouseup 1
at_left() { local p; p="$(e2e_panel)"; [[ "$(e2e_field "$p" x)" == $((x0 - 200)) && "$(e2e_field "$p" y)" == 0 ]]; }
e2e_wait "the panel to sit 200 px further left at the top edge" "$E2E_TIMEOUT" at_left
e2e_log "ok: panel moved from x=$x0 to x=$((x0 - 200)), top 0"

# The next roll-up and roll-down use the new place.
e2e_mouse_to 300 500
e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_mouse_to $((x0 - 200 + 100)) 5
e2e_wait "the panel to unroll at its new place" "$E2E_TIMEOUT" e2e_panel_height_is 216
e2e_close_kestrix "$KX"
