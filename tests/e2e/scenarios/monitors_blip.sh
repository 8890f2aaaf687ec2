#!/usr/bin/env bash
# A laptop (1280x800) and a projector (1024x768) level to its right; the panel is on the projector. The
# projector's cable slips out and back in within a second: the screen shrinks to the laptop (Wine moves the
# panel, left on no monitor) and grows again, and Wine reads the displays once, with the projector back. The
# panel ends whole on the projector, where it was, and rolls down there when the mouse touches its strip.
# Then another program moves the panel down and sideways: it goes back where the teacher put it, and still
# rolls down.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin monitors_blip
e2e_two_heads 0

panel_at() { local p; p="$(e2e_panel)"; [[ "$(e2e_field "$p" x)" == "$1" && "$(e2e_field "$p" y)" == "$2" ]]; }
# The panel lies whole on one head, at its top.
on_one_head() {
  local p x y w
  p="$(e2e_panel)" && x="$(e2e_field "$p" x)" && y="$(e2e_field "$p" y)" && w="$(e2e_field "$p" w)" || return 1
  ((y == 0)) && { ((x >= 0 && x + w <= 1280)) || ((x >= 1280 && x + w <= 2304)); }
}
panel_xid() { xdotool search --onlyvisible --name '^Kestrix$' | head -1; }

e2e_start_kestrix KX
e2e_expand
x0="$(e2e_field "$(e2e_panel)" x)"
e2e_drag $((x0 + 30)) 8 1830 8 20 0.06 # by its name, at a hand's pace
e2e_wait "the panel on the projector" "$E2E_TIMEOUT" panel_at 1800 0
e2e_mouse_to 1900 100

for blip in 1 2 3; do
  # Out: the X side alone, as the cable goes; Wine has not read the displays yet.
  xrandr --delmonitor HEAD-2 >/dev/null || e2e_fail "xrandr --delmonitor HEAD-2 failed"
  xrandr --output screen --mode 1280x800 --fb 1280x800 >/dev/null || e2e_fail "xrandr could not shrink the screen"
  sleep 0.3 # the cable out for a moment, not a wait
  # Back in, and Wine reads the displays once.
  e2e_plug_projector
  e2e_wait "the panel back on the projector after blip $blip" "$E2E_TIMEOUT" panel_at 1800 0
  e2e_log "ok: blip $blip: the panel is whole on the projector, at 1800"
done

e2e_mouse_to 300 600
e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_mouse_to 1950 5
e2e_wait "the panel to roll down on hover over its strip" "$E2E_TIMEOUT" e2e_panel_height_is 216
e2e_log "ok: rolls down on the projector after the blips"

# Another program moves the panel 200 px down and 150 px to the left, onto the laptop's edge.
xdotool windowmove "$(panel_xid)" 1130 200 2>/dev/null || e2e_fail "xdotool could not move the panel"
e2e_wait "the panel back where the teacher put it" "$E2E_TIMEOUT" panel_at 1800 0
p="$(e2e_panel)"
px="$(e2e_field "$p" x)"
e2e_log "moved from outside, the panel went to x=$px, top 0"
e2e_mouse_to 300 600
e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_mouse_to $((px + 150)) 5
e2e_wait "the panel to roll down where it really is" "$E2E_TIMEOUT" e2e_panel_height_is 216
e2e_expect_bytes "the place kept as the teacher chose it" "$E2E_DATA/place" $'3135 0 1024x768 \\\\.\\DISPLAY2\r\n'
e2e_close_kestrix "$KX"
