#!/usr/bin/env bash
# A private virtual display for runs without a screen: Xvfb on the first free display of 95..99 with openbox
# as its window manager (without one, Wine freezes ~2 s whenever a window is hidden, and new windows get no focus).
# Needs scripts/lib/setup.sh sourced first.

KX_DISPLAYS=(95 96 97 98 99)

# kx_wait_until TIMEOUT_SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds; 1 on timeout.
kx_wait_until() {
  local timeout="$1"
  shift
  local deadline=$((SECONDS + timeout))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

kx_display_free() {
  [[ ! -e "/tmp/.X$1-lock" && ! -e "/tmp/.X11-unix/X$1" ]]
}

kx_wm_ready() {
  xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# kx_display_start STATE_DIR [WIDTHxHEIGHT]: starts Xvfb (1280x800 unless given) + openbox; sets DISPLAY,
# KX_XVFB_PID, KX_OPENBOX_PID and writes them to STATE_DIR/display.env so that a later process (the cleanup)
# can stop exactly these two.
kx_display_start() {
  local state="$1" size="${2:-1280x800}" n
  mkdir -p "$state"
  for n in "${KX_DISPLAYS[@]}"; do
    kx_display_free "$n" || continue
    Xvfb ":$n" -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset >"$state/xvfb.log" 2>&1 &
    KX_XVFB_PID=$!
    if kx_wait_until 20 xdpyinfo -display ":$n"; then
      export DISPLAY=":$n"
      break
    fi
    kill "$KX_XVFB_PID" 2>/dev/null
    wait "$KX_XVFB_PID" 2>/dev/null
    KX_XVFB_PID=
  done
  [[ -n "${KX_XVFB_PID:-}" ]] || kx_die "no free X display among ${KX_DISPLAYS[*]}"
  mkdir -p "$state/openbox-home"
  HOME="$state/openbox-home" openbox --sm-disable >"$state/openbox.log" 2>&1 &
  KX_OPENBOX_PID=$!
  kx_wait_until 20 kx_wm_ready "$DISPLAY" || kx_die "openbox did not come up on $DISPLAY"
  printf 'export DISPLAY=%q\nKX_XVFB_PID=%q\nKX_OPENBOX_PID=%q\n' "$DISPLAY" "$KX_XVFB_PID" "$KX_OPENBOX_PID" \
    >"$state/display.env"
}

# kx_display_stop STATE_DIR: stops the Xvfb and openbox recorded by kx_display_start (and nothing else).
kx_display_stop() {
  local state="$1" pid
  [[ -f "$state/display.env" ]] || return 0
  # shellcheck disable=SC1091
  source "$state/display.env"
  for pid in "${KX_OPENBOX_PID:-}" "${KX_XVFB_PID:-}"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null || continue
    # Our own child is reaped by wait; a process started by an earlier command is polled until it is gone.
    wait "$pid" 2>/dev/null || kx_wait_until 10 bash -c "! kill -0 $pid" || kill -9 "$pid" 2>/dev/null
  done
  rm -f "$state/display.env"
}
