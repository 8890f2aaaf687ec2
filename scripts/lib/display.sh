#!/usr/bin/env bash
# A private virtual display for runs without a screen: Xvfb with openbox as its window manager (without one,
# Wine freezes ~2 s whenever a window is hidden, and new windows get no focus). Xvfb picks a free display
# number itself, so runs of several clones of the repository on one machine never meet on a display.
# Needs scripts/lib/setup.sh sourced first.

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

kx_wm_ready() {
  xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# kx_xvfb_number STATE_DIR: prints the display number our Xvfb wrote once it accepts connections; fails
# quietly while it has not (the file still empty, or only part of the line written).
kx_xvfb_number() {
  local number
  [[ -s "$1/display-number" ]] || return 1
  read -r number <"$1/display-number" && [[ "$number" =~ ^[0-9]+$ ]] || return 1
  printf '%s\n' "$number"
}

# kx_display_start STATE_DIR [WIDTHxHEIGHT]: starts Xvfb (1280x800 unless given) + openbox; sets DISPLAY,
# KX_XVFB_PID, KX_OPENBOX_PID and writes them to STATE_DIR/display.env so that a later process (the cleanup)
# can stop exactly these two.
kx_display_start() {
  local state="$1" size="${2:-1280x800}" number="" deadline=$((SECONDS + 60))
  mkdir -p "$state"
  # The file exists, empty, before Xvfb starts: the shell of the background job below opens it only once it
  # has been forked, which may be after the first look at it here.
  : >"$state/display-number"
  # -displayfd: the server takes the first display whose socket it can bind (an atomic step, so two servers
  # starting at once never get the same one) and writes its number once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
    3>"$state/display-number" >"$state/xvfb.log" 2>&1 &
  KX_XVFB_PID=$!
  until number="$(kx_xvfb_number "$state")"; do
    kill -0 "$KX_XVFB_PID" 2>/dev/null || kx_die "Xvfb ended at start: $(tail -3 "$state/xvfb.log")"
    ((SECONDS < deadline)) || { kill "$KX_XVFB_PID" 2>/dev/null; kx_die "Xvfb did not start within 60 s"; }
    sleep 0.1
  done
  export DISPLAY=":$number"
  KX_OPENBOX_PID=
  kx_display_record "$state" # from here on a cleanup stops what was started, even if the rest fails
  kx_wait_until 60 xdpyinfo -display "$DISPLAY" || kx_die "Xvfb on $DISPLAY does not answer"
  mkdir -p "$state/openbox-home"
  HOME="$state/openbox-home" openbox --sm-disable >"$state/openbox.log" 2>&1 &
  KX_OPENBOX_PID=$!
  kx_display_record "$state"
  kx_wait_until 60 kx_wm_ready "$DISPLAY" || kx_die "openbox did not come up on $DISPLAY"
}

kx_display_record() {
  printf 'export DISPLAY=%q\nKX_XVFB_PID=%q\nKX_OPENBOX_PID=%q\n' "$DISPLAY" "$KX_XVFB_PID" "$KX_OPENBOX_PID" \
    >"$1/display.env"
}

# kx_display_alive STATE_DIR: the Xvfb and openbox recorded there still run.
kx_display_alive() {
  [[ -f "$1/display.env" ]] || return 1
  (
    # shellcheck disable=SC1091
    source "$1/display.env"
    kx_is_process "$KX_XVFB_PID" Xvfb && kx_is_process "$KX_OPENBOX_PID" openbox
  ) 2>/dev/null
}

# kx_is_process PID NAME: PID runs and is the program NAME (a recorded pid may since belong to another).
kx_is_process() {
  [[ -n "$1" && "$(cat "/proc/$1/comm" 2>/dev/null)" == "$2" ]]
}

# kx_display_stop STATE_DIR: stops the Xvfb and openbox recorded by kx_display_start (and nothing else).
kx_display_stop() {
  local state="$1" pid
  [[ -f "$state/display.env" ]] || return 0
  # shellcheck disable=SC1091
  source "$state/display.env"
  for pid in "${KX_OPENBOX_PID:-}:openbox" "${KX_XVFB_PID:-}:Xvfb"; do
    kx_is_process "${pid%:*}" "${pid#*:}" || continue
    pid="${pid%:*}"
    kill "$pid" 2>/dev/null || continue
    # Our own child is reaped by wait; a process started by an earlier command is polled until it is gone.
    wait "$pid" 2>/dev/null || kx_wait_until 10 bash -c "! kill -0 $pid" || kill -9 "$pid" 2>/dev/null
  done
  rm -f "$state/display.env"
}
