#!/usr/bin/env bash
# Whole-program benchmark under Wine: kestrix.exe side by side, in one run, on a private Xvfb + openbox display,
# with four programs built the same way (i686 MinGW-w64, static, -Os, stripped): the minimal Win32 window
# program (minimal.cpp), the same with what kestrix.exe cannot start without (its manifest, a button and an
# edit box of the common controls 6, a translucent window: "styled", measured for its launch only), the floor
# (floor.cpp), kestrix.exe's own window and nine timers with empty handlers, which is what the timers alone
# cost under Wine, and the floor with the work (floor.cpp built with KX_FLOOR_WORK), which on the same timers
# also paints a rolling number 60 times a second, reads the cursor and reads every top-level window's title:
# what the timers and the work the design asks of them cost when done plainly. In rounds, each a fresh start
# of the five programs in turn, with medians over the
# rounds: launch to window shown, CPU while the digits roll for 10 s (the program's own process and the Wine
# server), peak memory (VmHWM), size of the executable; with --idle also, while stopped and collapsed to the
# title strip for 20 s with the clicker switch on and Notepad holding the focus (a lesson between two draws,
# the slideshow in front), the CPU and the idle wakeups per second: the context switches of every thread of
# the process and of the Wine server, each one a time the program (or the server for it) was woken. Notepad
# stays open throughout, as the slideshow would.
# Then, for kestrix.exe alone: how long a roll-up and a roll-down take under Wine (from the mouse leaving or
# touching the panel, so the 100 ms cursor poll is included), and with --remote the reaction to the clicker:
# from the release of the third key of Page Up, Page Down, Page Up to the panel showing the number.
# With --commit, the time of the store write that follows each draw (the ring slot and `count`, as one step), on
# a folder in the prefix: kestrix_commit_bench (bench/wine/commit_bench.cpp, built from the program's own Win32
# backend and logic by the cross preset) commits 200 times and prints the median and the 95th percentile.
# Not part of ctest. Usage: bench/wine/run.sh [--idle] [--remote] [--commit] [--starts N] (N rounds, 5 by default)
# (kestrix.exe of the cross build)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$ROOT/scripts/lib/setup.sh"
source "$ROOT/scripts/lib/display.sh"

IDLE=0 REMOTE=0 COMMIT=0 STARTS=5
while (($#)); do
  case "$1" in
    --idle) IDLE=1 ;;
    --remote) REMOTE=1 ;;
    --commit) COMMIT=1 ;;
    --starts) STARTS="$2"; shift ;;
    *) kx_die "unknown argument $1" ;;
  esac
  shift
done

KX="${KX_E2E_EXE:-$KX_EXE}"
[[ -f "$KX" ]] || kx_die "$KX missing: cmake --preset cross && cmake --build --preset cross"
WORK="$KX_BUILD/bench-wine"
mkdir -p "$WORK"
MIN="$WORK/minimal.exe"
FLOOR="$WORK/floor.exe"
WORK_FLOOR="$WORK/floor_work.exe"
i686-w64-mingw32-g++-posix -std=c++20 -Os -s -municode -mwindows -static -o "$MIN" "$ROOT/bench/wine/minimal.cpp"
# The same with kestrix.exe's manifest, the common controls and translucency (launch only).
STYLED="$WORK/minimal_styled.exe"
printf '1 24 "%s"\n' "$ROOT/src/app/kestrix.manifest" >"$WORK/minimal_styled.rc"
i686-w64-mingw32-windres "$WORK/minimal_styled.rc" -O coff -o "$WORK/minimal_styled.res"
i686-w64-mingw32-g++-posix -std=c++20 -Os -s -municode -mwindows -static -DKX_MINIMAL_STYLED -o "$STYLED" \
  "$ROOT/bench/wine/minimal.cpp" "$WORK/minimal_styled.res" -lcomctl32
i686-w64-mingw32-g++-posix -std=c++20 -Os -s -municode -mwindows -static -I"$ROOT/src" -o "$FLOOR" "$ROOT/bench/wine/floor.cpp"
i686-w64-mingw32-g++-posix -std=c++20 -Os -s -municode -mwindows -static -DKX_FLOOR_WORK -I"$ROOT/src" -o "$WORK_FLOOR" \
  "$ROOT/bench/wine/floor.cpp"
COMMIT_BENCH="$KX_BUILD/cross/bench/wine/kestrix_commit_bench.exe"
if ((COMMIT)); then
  (cd "$ROOT" && cmake --preset cross >/dev/null && cmake --build --preset cross -j"$KX_JOBS" --target kestrix_commit_bench) ||
    kx_die "building kestrix_commit_bench failed"
fi

kx_take_lock
kx_ensure_prefix 9>&-
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
PIDS=()
cleanup() {
  local p
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  kx_display_stop "$WORK"
}
trap cleanup EXIT
kx_display_start "$WORK" 9>&-
wineserver -p 9>&-
# A first start warms the prefix's services up, so that both programs then start alike.
wine "$MIN" >/dev/null 2>&1 9>&- &
WARM=$!
kx_wait_until 30 bash -c "xdotool search --onlyvisible --name '^Minimal\$' | grep -q ." || kx_die "minimal did not start"
kill "$WARM"
kx_wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Minimal\$' | grep -q ." || kx_die "warm-up did not end"
# Notepad stays open throughout, as the slideshow would: with no window left, Wine ends its desktop process
# (explorer.exe), and each launch would then wait for a new one, 100-300 ms of noise that Windows never has.
wine notepad >/dev/null 2>&1 9>&- &
PIDS+=($!)
kx_wait_until 30 bash -c "xdotool search --onlyvisible --classname notepad.exe | grep -q ." || kx_die "notepad did not open"
NOTEPAD="$(xdotool search --onlyvisible --classname notepad.exe | head -1)"
xdotool windowmove "$NOTEPAD" 700 450 # below the panel, away from every point the benchmark moves to
# kestrix.exe runs from a copy with its own data folder (dareri.txt), so the prefix's profile folder is left
# alone and every start loads the same store: the clicker switch on (`key`), so that its key poll runs as in
# a lesson with the clicker; the rest missing, as on a first run.
BENCH_DIR="$WINEPREFIX/drive_c/kxbench"
rm -rf "$BENCH_DIR"
mkdir -p "$BENCH_DIR"
cp "$KX" "$BENCH_DIR/kestrix.exe"
printf 'C:\\kxbench\r\n' >"$BENCH_DIR/dareri.txt"
fresh_store() {
  rm -rf "$BENCH_DIR/Dareri"
  mkdir -p "$BENCH_DIR/Dareri"
  printf '1\r\n' >"$BENCH_DIR/Dareri/key"
}

# The Wine server of our prefix: its working folder is named after the prefix's device and inode.
wineserver_pid() {
  local tag p dev ino
  read -r dev ino < <(stat -c '%d %i' "$WINEPREFIX")
  tag="$(printf 'server-%x-%x' "$dev" "$ino")"
  for p in $(pgrep -u "$(id -u)" wineserver); do
    [[ "$(readlink "/proc/$p/cwd")" == */"$tag" ]] && { echo "$p"; return 0; }
  done
  return 1
}
CLK="$(getconf CLK_TCK)"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { date +%s%3N; }
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# launch EXE TITLE -> sets PID and prints the milliseconds from launch to the window being mapped
launch() {
  local t0
  t0="$(now_ms)"
  wine "$1" >/dev/null 2>&1 9>&- &
  PID=$!
  PIDS+=("$PID")
  until [[ -n "$(window_of "$2")" ]]; do
    kill -0 "$PID" 2>/dev/null || kx_die "$1 ended before its window showed"
    (($(now_ms) - t0 < 30000)) || kx_die "$1 showed no window within 30 s"
    sleep 0.005
  done
  LAUNCH_MS=$(($(now_ms) - t0))
}

stop_process() {
  kill "$1" 2>/dev/null || true
  kx_wait_until 10 bash -c "! kill -0 $1" || kill -9 "$1" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END{print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# switches PID -> the context switches so far, voluntary and not, summed over every thread of the process
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches:/{s += $2} END{print s + 0}'; }

# idle_figures PID SECONDS -> "process% wineserver% process-wakeups/s wineserver-wakeups/s" over that many
# seconds, the CPU and the context switches read at the same two moments (one line, for `read`)
idle_figures() {
  local pid="$1" secs="$2" ws p0 w0 c0 s0 p1 w1 c1 s1
  ws="$(wineserver_pid)"
  p0="$(cpu_ticks "$pid")" w0="$(cpu_ticks "$ws")" c0="$(switches "$pid")" s0="$(switches "$ws")"
  sleep "$secs"
  p1="$(cpu_ticks "$pid")" w1="$(cpu_ticks "$ws")" c1="$(switches "$pid")" s1="$(switches "$ws")"
  awk -v p=$((p1 - p0)) -v w=$((w1 - w0)) -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v k="$CLK" -v t="$secs" \
    'BEGIN{printf "%.2f %.2f %.1f %.1f\n", 100*p/k/t, 100*w/k/t, c/t, s/t}'
}

# cpu_percent PID SECONDS -> "process% wineserver%" over that many seconds
cpu_percent() {
  local pid="$1" secs="$2" ws p0 w0 p1 w1
  ws="$(wineserver_pid)"
  p0="$(cpu_ticks "$pid")" w0="$(cpu_ticks "$ws")"
  sleep "$secs"
  p1="$(cpu_ticks "$pid")" w1="$(cpu_ticks "$ws")"
  awk -v p=$((p1 - p0)) -v w=$((w1 - w0)) -v c="$CLK" -v s="$secs" \
    'BEGIN{printf "%.2f %.2f", 100*p/c/s, 100*w/c/s}'
}

# Each program's figures, one per round (space-separated): launch ms, roll cpu% of the process and of the
# server, idle cpu% of both, idle wakeups per second of both, VmHWM kB. Reported as medians: under Wine one
# start of the same program can cost twice as much as the next (how its timers fall against each other), so a
# single start says little.
declare -A F_LAUNCH F_ROLL_P F_ROLL_S F_IDLE_P F_IDLE_S F_WAKE_P F_WAKE_S F_HWM
ROLL_SECS=10 IDLE_SECS=20

measure_once() { # NAME EXE TITLE
  local name="$1" exe="$2" title="$3" cpu idle_p idle_s wake_p wake_s
  [[ "$name" == kestrix ]] && fresh_store
  # The mouse rests where the panel opens, so it stays expanded with its digits rolling.
  xdotool mousemove 1000 100
  launch "$exe" "$title"
  F_LAUNCH[$name]+=" $LAUNCH_MS"
  if [[ "$name" == styled ]]; then # its launch and memory are all it is measured for
    sleep 1
    F_ROLL_P[$name]+="" F_ROLL_S[$name]+="" F_IDLE_P[$name]+="" F_IDLE_S[$name]+="" F_WAKE_P[$name]+=""
    F_WAKE_S[$name]+="" F_HWM[$name]+=" $(awk '/VmHWM/{print $2}' "/proc/$PID/status")"
    stop_process "$PID"
    return
  fi
  sleep 3 # what follows the window's showing (the tray icon, the folder check) is over
  cpu="$(cpu_percent "$PID" "$ROLL_SECS")"
  F_ROLL_P[$name]+=" ${cpu% *}" F_ROLL_S[$name]+=" ${cpu#* }"
  if ((IDLE)); then
    if [[ "$name" != minimal ]]; then
      # Stop the digits (停止！ at twips 2640..3975 x 2520..3015; a click anywhere on the floor's panel), then
      # leave the panel so it rolls up.
      xdotool mousemove $((865 + 220)) $((168 + 16)) click 1
      sleep 0.2
    fi
    xdotool mousemove 300 500
    if [[ "$name" == kestrix ]]; then
      kx_wait_until 10 bash -c "xwininfo -id $(window_of "$title") | grep -q 'Height: 21$'" ||
        kx_log "warning: the panel did not roll up to its 21-px strip"
    fi
    # The slideshow takes the focus, as the teacher goes back to it; the panel's clicker poll then watches
    # for its keys. A second lets the activation and what it wakes settle.
    xdotool windowactivate --sync "$NOTEPAD" 2>/dev/null || kx_log "warning: Notepad did not take the focus"
    sleep 1
    # For ten seconds after the cursor left, kestrix's clock tick also looks whether it came back unheard (a
    # Wine quirk, docs/architecture.md), and then at every tenth second: the rest is measured after the first
    # ten, the later looks included.
    [[ "$name" == kestrix ]] && sleep 10
    read -r idle_p idle_s wake_p wake_s < <(idle_figures "$PID" "$IDLE_SECS")
    F_IDLE_P[$name]+=" $idle_p" F_IDLE_S[$name]+=" $idle_s" F_WAKE_P[$name]+=" $wake_p" F_WAKE_S[$name]+=" $wake_s"
  fi
  F_HWM[$name]+=" $(awk '/VmHWM/{print $2}' "/proc/$PID/status")"
  stop_process "$PID"
}

# of LIST -> its median ("-" for an empty list); sum LIST1 LIST2 -> the element-wise sums
of() { [[ -n "${1// /}" ]] && tr ' ' '\n' <<<"$1" | grep . | median || echo -; }
sum() { paste -d' ' <(tr ' ' '\n' <<<"$1" | grep .) <(tr ' ' '\n' <<<"$2" | grep .) | awk '{printf " %.2f", $1 + $2}'; }

PROGRAMS=(minimal styled floor work kestrix)
declare -A EXE=([minimal]="$MIN" [styled]="$STYLED" [floor]="$FLOOR" [work]="$WORK_FLOOR" [kestrix]="$BENCH_DIR/kestrix.exe")
declare -A TITLE=([minimal]=Minimal [styled]=MinimalStyled [floor]=Floor [work]=FloorWork [kestrix]=Kestrix)
for ((round = 1; round <= STARTS; round++)); do
  for name in "${PROGRAMS[@]}"; do measure_once "$name" "${EXE[$name]}" "${TITLE[$name]}"; done
  kx_log "round $round of $STARTS measured"
done

declare -A R_LAUNCH R_ROLL R_IDLE R_HWM
printf '%-9s %10s %12s %12s %14s %14s %12s %12s %11s %10s\n' program "launch ms" "roll cpu%" "roll srv%" \
  "idle cpu%" "idle srv%" "idle wk/s" "idle srv wk/s" "VmHWM kB" "exe bytes"
for name in "${PROGRAMS[@]}"; do
  R_LAUNCH[$name]="$(of "${F_LAUNCH[$name]}")"
  R_ROLL[$name]="$(of "$(sum "${F_ROLL_P[$name]}" "${F_ROLL_S[$name]}")")"
  R_IDLE[$name]="$( ((IDLE)) && of "$(sum "${F_IDLE_P[$name]}" "${F_IDLE_S[$name]}")" || echo -)"
  R_HWM[$name]="$(of "${F_HWM[$name]}")"
  printf '%-9s %10s %12s %12s %14s %14s %12s %12s %11s %10s\n' "$name" "${R_LAUNCH[$name]}" \
    "$(of "${F_ROLL_P[$name]}")" "$(of "${F_ROLL_S[$name]}")" "$(of "${F_IDLE_P[$name]:-}")" \
    "$(of "${F_IDLE_S[$name]:-}")" "$(of "${F_WAKE_P[$name]:-}")" "$(of "${F_WAKE_S[$name]:-}")" "${R_HWM[$name]}" \
    "$(stat -c %s "${EXE[$name]}")"
  printf '%s per round: launch ms%s; roll cpu+srv %%%s; idle cpu+srv %%%s; idle wakeups/s%s, server%s\n' \
    "$name" "${F_LAUNCH[$name]}" "$(sum "${F_ROLL_P[$name]}" "${F_ROLL_S[$name]}")" \
    "$( ((IDLE)) && sum "${F_IDLE_P[$name]}" "${F_IDLE_S[$name]}")" "${F_WAKE_P[$name]:-}" "${F_WAKE_S[$name]:-}" >&2
done
echo "(medians of $STARTS rounds, each a fresh start of every program in turn; cpu% of one core over $ROLL_SECS s"
echo " rolling / $IDLE_SECS s stopped and collapsed with Notepad in front, from 3 s after the window showed;"
echo " srv = wineserver; wk/s = context switches per second, every thread of the process; the roll and idle"
echo " columns of the ratios are medians of process + server per round)"

# ratio A B -> A / B with two decimals ("-" when either is missing or B is 0)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{if (a == "-" || b == "-" || b + 0 == 0) print "-"; else printf "%.2f", a / b}'; }
echo
printf '%-22s %10s %16s %16s %10s\n' "kestrix.exe against" launch "roll cpu+srv" "idle cpu+srv" VmHWM
for base in minimal styled floor work; do
  printf '%-22s %9sx %15sx %15sx %9sx\n' "$base" "$(ratio "${R_LAUNCH[kestrix]}" "${R_LAUNCH[$base]}")" \
    "$(ratio "${R_ROLL[kestrix]}" "${R_ROLL[$base]}")" "$(ratio "${R_IDLE[kestrix]}" "${R_IDLE[$base]}")" \
    "$(ratio "${R_HWM[kestrix]}" "${R_HWM[$base]}")"
done
echo "(targets: launch <= 1.3x minimal; roll <= 1.25x floor; idle <= 1.1x floor; VmHWM <= 1.3x minimal)"
echo
# The two figures the program is held to, each against its target.
printf 'kestrix.exe launch / minimal launch, this run: %sx (target <= 1.3x)\n' \
  "$(ratio "${R_LAUNCH[kestrix]}" "${R_LAUNCH[minimal]}")"
printf '  of which the manifest, common controls and translucency alone (styled / minimal): %sx\n' \
  "$(ratio "${R_LAUNCH[styled]}" "${R_LAUNCH[minimal]}")"
((IDLE)) && printf 'kestrix.exe idle wakeups: %s/s, the Wine server %s/s (target: the program <= 5/s)\n' \
  "$(of "${F_WAKE_P[kestrix]}")" "$(of "${F_WAKE_S[kestrix]}")"

# --- kestrix.exe alone: roll durations and the clicker's reaction -------------------------------------------
# The same copy of the program, the clicker switched on.
fresh_store
height() { xwininfo -id "$1" 2>/dev/null | awk '/Height:/{print $NF}'; }
# until_height ID H -> milliseconds until the window has height H (polled every few ms; 10 s at most)
until_height() {
  local t0 now
  t0="$(now_ms)"
  while [[ "$(height "$1")" != "$2" ]]; do
    now="$(now_ms)"
    ((now - t0 < 10000)) || { echo timeout; return 1; }
  done
  echo $(($(now_ms) - t0))
}
hold() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; }

xdotool mousemove 1000 100
launch "$BENCH_DIR/kestrix.exe" Kestrix
ID="$(window_of Kestrix)"
ups=() downs=()
for i in 1 2 3; do
  xdotool mousemove 300 500
  ups+=("$(until_height "$ID" 21)")
  xdotool mousemove 1000 5
  downs+=("$(until_height "$ID" 216)")
done
echo "roll-up ms (mouse leaves -> 21 px, poll included):    ${ups[*]}"
echo "roll-down ms (mouse touches -> 216 px, poll included): ${downs[*]}"

if ((REMOTE)); then
  reactions=()
  xdotool mousemove 300 500
  until_height "$ID" 21 >/dev/null
  for i in 1 2 3 4 5; do
    xdotool windowactivate --sync "$NOTEPAD" 2>/dev/null
    hold Prior
    sleep 0.1
    hold Next
    sleep 0.1
    xdotool keydown Prior
    sleep 0.1
    xdotool keyup Prior
    reactions+=("$(until_height "$ID" 216)")
    sleep 0.1
    hold Next
    until_height "$ID" 21 >/dev/null
  done
  echo "remote reaction ms (third key released -> number shown): ${reactions[*]}"
fi
stop_process "$PID"
rm -rf "$BENCH_DIR"

if ((COMMIT)); then
  # A fresh folder in the prefix (C:\kxbench-commit\Dareri, made by the first commit), removed afterwards.
  COMMIT_DIR="$WINEPREFIX/drive_c/kxbench-commit"
  rm -rf "$COMMIT_DIR"
  echo "store write after a draw (slot and count, .new + flush, then MoveFileEx), C:\\kxbench-commit\\Dareri:"
  wine "$COMMIT_BENCH" 'C:\kxbench-commit\Dareri' 200 9>&- | tr -d '\r' || kx_die "kestrix_commit_bench failed"
  rm -rf "$COMMIT_DIR"
fi
