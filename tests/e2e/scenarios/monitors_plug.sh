#!/usr/bin/env bash
# A laptop (1280x800) and a projector (1024x768) level to its right. The teacher drags the panel onto the
# projector; closed and started again it is there. The projector's cable comes out: the panel comes to the
# laptop's top right; back in: the panel returns to the projector. The tray menu's "移到下一个显示器" moves it
# from monitor to monitor, and is not there with the projector unplugged.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin monitors_plug
e2e_two_heads 0

panel_at() { # X Y: the panel's top-left corner is there
  local p
  p="$(e2e_panel)"
  [[ "$(e2e_field "$p" x)" == "$1" && "$(e2e_field "$p" y)" == "$2" ]]
}
place_file() { cat "$E2E_DATA/place" 2>/dev/null; }

e2e_start_kestrix KX
e2e_expand
x0="$(e2e_field "$(e2e_panel)" x)"
e2e_drag $((x0 + 30)) 8 1830 8 20 0.06 # by its name, at a hand's pace
e2e_wait "the panel on the projector" "$E2E_TIMEOUT" panel_at 1800 0
# 2304 - 2095 = 209 px from the projector's right edge, 3135 twips.
e2e_expect_bytes "the place kept" "$E2E_DATA/place" $'3135 0 1024x768 \\\\.\\DISPLAY2\r\n'

# Closed and started again: on the projector, where it was put.
e2e_close_kestrix "$KX"
e2e_start_kestrix KX
e2e_wait "the panel back on the projector at the start" "$E2E_TIMEOUT" panel_at 1800 0
e2e_log "ok: started again on the projector"

# The projector unplugged: the panel comes to the laptop's top right (1800 twips, 120 px from its edge).
e2e_unplug_projector
e2e_wait "Wine to see one monitor" "$E2E_TIMEOUT" e2e_monitor_count_is 1
e2e_wait "the panel at the laptop's top right" "$E2E_TIMEOUT" panel_at $((1280 - 120 - 295)) 0
e2e_log "ok: unplugged, the panel is on the laptop"
# Plugged back: the panel returns. What is remembered never changed.
e2e_plug_projector
e2e_wait "Wine to see two monitors" "$E2E_TIMEOUT" e2e_monitor_count_is 2
e2e_wait "the panel back on the projector" "$E2E_TIMEOUT" panel_at 1800 0
e2e_expect_bytes "the place unchanged" "$E2E_DATA/place" $'3135 0 1024x768 \\\\.\\DISPLAY2\r\n'
e2e_log "ok: plugged back, the panel is on the projector"

# The tray menu: "班级", "移到下一个显示器", "打开抽取记录", the hotkey, "开机时启动", "退出"; the next monitor from
# the left, wrapping.
e2e_tray_choose 1 6
e2e_wait "the panel at the laptop's top right" "$E2E_TIMEOUT" panel_at $((1280 - 120 - 295)) 0
e2e_expect_bytes "the place chosen in the tray" "$E2E_DATA/place" $'1800 1 1280x800 \\\\.\\DISPLAY1\r\n'
e2e_tray_choose 1 6
e2e_wait "the panel at the projector's top right" "$E2E_TIMEOUT" panel_at $((2304 - 120 - 295)) 0
e2e_log "ok: the tray moves the panel to the next monitor and back"

# With one monitor the menu holds "班级", "打开抽取记录", the hotkey, "开机时启动" and "退出": the last item ends
# the program.
e2e_unplug_projector
e2e_wait "the panel at the laptop's top right" "$E2E_TIMEOUT" panel_at $((1280 - 120 - 295)) 0
e2e_tray_choose 4 5
e2e_wait_exit "$KX" "kestrix.exe to end after 退出, the menu's last item"
e2e_expect_bytes "the place kept at the end" "$E2E_DATA/place" $'1800 0 1024x768 \\\\.\\DISPLAY2\r\n'
