#!/usr/bin/env bash
# A laptop (1280x800) and a projector (1024x768) to its right, its top 312 px lower. The teacher drags the
# panel by its name from the laptop onto the projector, once slowly and once at a hand's pace: each time the
# panel follows the cursor, stays whole on a monitor, and sits at the projector's top edge when dropped there.
# There it rolls up and down as on the laptop, and its message boxes open there.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin monitors_drag
e2e_two_heads 312

e2e_start_kestrix KX
e2e_expand
panel_at() { # X Y: the panel's top-left corner is there
  local p
  p="$(e2e_panel)"
  [[ "$(e2e_field "$p" x)" == "$1" && "$(e2e_field "$p" y)" == "$2" ]]
}
# The panel lies whole on one head, at that head's top.
on_one_head() {
  local p x y w
  p="$(e2e_panel)" && x="$(e2e_field "$p" x)" && y="$(e2e_field "$p" y)" && w="$(e2e_field "$p" w)" || return 1
  { ((x >= 0 && x + w <= 1280 && y == 0)); } || { ((x >= 1280 && x + w <= 2304 && y == 312)); }
}


x0="$(e2e_field "$(e2e_panel)" x)"
e2e_log "panel at x=$x0 on the laptop"
# Slowly (5 px every 20 ms) from the title strip to the projector, 300 px into it and down onto it.
e2e_drag $((x0 + 30)) 8 1580 400 5 0.02
e2e_wait "the panel at the projector's top, its grab point under the cursor" "$E2E_TIMEOUT" panel_at 1550 312
e2e_log "ok: dropped slowly at 1550,312 on the projector"
e2e_screenshot slow_drag >/dev/null

# At a hand's pace (20 px every 60 ms) back onto the laptop, then past the projector's right edge.
e2e_drag 1580 320 600 8 20 0.06
e2e_wait "the panel back on the laptop's top" "$E2E_TIMEOUT" panel_at 570 0
e2e_drag 600 8 2303 500 20 0.06
e2e_wait "the panel whole at the projector's right edge" "$E2E_TIMEOUT" panel_at $((2304 - 295)) 312
e2e_wait "the panel whole on one head" "$E2E_TIMEOUT" on_one_head
e2e_log "ok: thrown at a hand's pace, the panel stays whole on the projector"

# Rolled up there and down again by touching its strip.
e2e_mouse_to 300 500
e2e_wait "the panel to roll up on the projector" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_mouse_to 2100 316
e2e_wait "the panel to unroll on the projector" "$E2E_TIMEOUT" e2e_panel_height_is 216
panel_at $((2304 - 295)) 312 || e2e_fail "the panel left the projector's top: $(e2e_panel)"

# A message box opens on the panel's monitor.
e2e_click_control '？'
box_on_projector() { local b; b="$(e2e_dialog Kestrix)" && (($(e2e_field "$b" x) >= 1280)); }
e2e_wait "the help box on the projector" "$E2E_TIMEOUT" box_on_projector
xdotool key Return
e2e_wait "the help box to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
e2e_log "ok: the message box opened on the projector"
e2e_close_kestrix "$KX"
