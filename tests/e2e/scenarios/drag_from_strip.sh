#!/usr/bin/env bash
# The teacher presses on the rolled-up strip and carries the panel at once, slowly and at a hand's pace: the
# panel unrolls under the hand and lands where the button comes up, and that place is kept. Then the panel
# is carried by a blank spot of its background, as its hint line says ("拖动空白处可移动窗体"), and a click
# there leaves the limit box, whose check then speaks at once.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin drag_from_strip

panel_x() { e2e_field "$(e2e_panel)" x; }
panel_at() { local p; p="$(e2e_panel)"; [[ "$(e2e_field "$p" x)" == "$1" && "$(e2e_field "$p" y)" == 0 ]]; }
rolled_up() { e2e_panel_height_is 21; }
# 1280 px wide screen, 295 px wide panel: the place line's twips from the screen's right edge.
place_line_for() { printf '%s 1 1280x800 \\\\.\\DISPLAY1\r\n' $(((1280 - $1 - 295) * 15)); }
place_is() { local kept; kept="$(cat "$E2E_DATA/place" 2>/dev/null; printf x)"; [[ "$kept" == "$(place_line_for "$1"; printf x)" ]]; }


e2e_start_kestrix KX
e2e_expand
x0="$(panel_x)"

# From the rolled-up strip, at once: 30 px right of the panel's left edge, on its name.
for pace in "20 0.06" "5 0.02"; do
  read -r step pause <<<"$pace"
  from="$(panel_x)"
  to=$((from > 700 ? 330 : 930))
  e2e_mouse_to 300 600
  e2e_wait "the panel to roll up" "$E2E_TIMEOUT" rolled_up
  e2e_drag $((from + 30)) 8 "$to" 8 "$step" "$pause"
  e2e_wait "the panel where the button came up ($step px every $pause s)" "$E2E_TIMEOUT" panel_at $((to - 30))
  e2e_wait "the place kept" "$E2E_TIMEOUT" place_is $((to - 30))
  e2e_log "ok: pressed on the strip at $((from + 30)), carried $step px every $pause s, dropped at $((to - 30))"
done

# A limit typed into the box, then a click on a blank spot of the panel (below the big number, left of
# 停止！): the box is left, and its check speaks at once. The click that the message took moves nothing.
e2e_expand
from="$(panel_x)"
e2e_stop_digits
# shellcheck disable=SC2046
e2e_mouse_to $(e2e_center "$(e2e_edit_box limit)")
xdotool click --repeat 3 1
xdotool key ctrl+a BackSpace
xdotool type --delay 50 20
e2e_mouse_to $((from + 12)) 207
xdotool click 1
message_is() { [[ "$(e2e_message_box_text Kestrix)" == "$1" ]]; }
e2e_wait "the warning below 31 on leaving the box" "$E2E_TIMEOUT" message_is '你设定的【随机数上限】少于31，在这种情况下，我们将不会确保抽取结果不重复'
e2e_dialog_click Kestrix '确定'
e2e_wait "the message to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
panel_at "$from" || e2e_fail "the click that left the box moved the panel: $(e2e_panel)"
e2e_log "ok: a click on the background left the limit box and its check ran"

# From the same blank spot, 100 px to the left.
e2e_expand
e2e_drag $((from + 12)) 207 $((from + 12 - 100)) 207 20 0.06
e2e_wait "the panel carried by its background" "$E2E_TIMEOUT" panel_at $((from - 100))
e2e_wait "the place kept" "$E2E_TIMEOUT" place_is $((from - 100))
e2e_log "ok: carried by the blank background from x=$from to x=$((from - 100))"
e2e_close_kestrix "$KX"
