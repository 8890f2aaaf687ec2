#!/usr/bin/env bash
# Builds kestrix.exe and starts it under Wine (code page 936, like a Chinese Windows).
# With an X display: the program runs on it until you close it.
# Without one: a private Xvfb + openbox is started, a screenshot is saved (its path is printed), and the
# program is closed through its own "关闭" button; then everything this script started is stopped.
# Installs what is missing first (Debian 12, as root). Usage: scripts/run.sh
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"
source "$(dirname "$0")/lib/display.sh"

kx_setup_machine
kx_build_cross

# One user of the prefix at a time (the end-to-end tests take the same lock).
kx_take_lock
kx_ensure_prefix 9>&-
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
  kx_log "starting $KX_EXE on $DISPLAY"
  wine "$KX_EXE" 9>&-
  exit $?
fi

STATE="$KX_BUILD/run"
KX_PID=
cleanup() {
  [[ -n "$KX_PID" ]] && kill "$KX_PID" 2>/dev/null
  wineserver -k 2>/dev/null || true
  kx_display_stop "$STATE"
}
trap cleanup EXIT
kx_display_start "$STATE" 9>&-
kx_log "no display given: running on the virtual display $DISPLAY"

panel_id() { xdotool search --onlyvisible --name '^Kestrix$' 2>/dev/null | head -1; }
# geometry ID -> "X Y W H" of a window in screen pixels
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                           /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}
expanded() { local h; read -r _ _ _ h < <(geometry "$1"); ((h >= 200)); }

# The mouse rests where the panel appears, as if the teacher were about to use it, so it stays expanded.
xdotool mousemove 1000 100
wine "$KX_EXE" >"$STATE/kestrix-output.txt" 2>&1 9>&- &
KX_PID=$!
kx_wait_until 30 bash -c "xdotool search --onlyvisible --name '^Kestrix\$' | grep -q ." ||
  kx_die "the Kestrix window did not appear within 30 s"
ID="$(panel_id)"
read -r X Y _ _ < <(geometry "$ID")
xdotool mousemove $((X + 150)) $((Y + 8))
kx_wait_until 10 expanded "$ID" || kx_die "the panel did not unroll under the mouse"
SHOT="$STATE/kestrix-$(date +%Y%m%d-%H%M%S).png"
import -window root "$SHOT"
echo "screenshot: $SHOT"

# The Close button is found as the end-to-end tests find it: the panel's control captioned "关闭" in the
# window list of kxwindows (built with the program), clicked in its middle.
close_button_middle() {
  wine "$KX_BUILD/cross/tests/e2e/tools/kxwindows.exe" windows KestrixPanel 2>/dev/null 9>&- | tr -d '\r\000' |
    awk -F'\t' '$1 == "C" {
      split("", f)
      for (i = 2; i <= NF; i++) { eq = index($i, "="); f[substr($i, 1, eq - 1)] = substr($i, eq + 1) }
      if (f["text"] == "关闭") { print f["x"] + int(f["w"] / 2), f["y"] + int(f["h"] / 2); exit }
    }'
}
read -r CX CY < <(close_button_middle) || kx_die "no 关闭 button on the panel"
xdotool mousemove "$CX" "$CY" click 1
if ! kx_wait_until 30 bash -c "! kill -0 $KX_PID"; then
  kx_die "kestrix.exe did not end after a click on 关闭"
fi
wait "$KX_PID" 2>/dev/null || true
KX_PID=
kx_log "kestrix.exe closed through its 关闭 button"
