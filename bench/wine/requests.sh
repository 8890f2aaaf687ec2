#!/usr/bin/env bash
# Which Wine server requests a program makes while the digits roll: kestrix.exe beside the floor program
# (bench/wine/floor.cpp), each under a Wine server started with request tracing (wineserver -f -d1), counted by
# request name over 5 s after 8 s of running. Shows where the server's share of the CPU goes.
# Not part of ctest. Usage: bench/wine/requests.sh  (kestrix.exe of the cross build)
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$ROOT/scripts/lib/setup.sh"
source "$ROOT/scripts/lib/display.sh"

KX="${KX_E2E_EXE:-$KX_EXE}"
[[ -f "$KX" ]] || kx_die "$KX missing: cmake --preset cross && cmake --build --preset cross"
WORK="$KX_BUILD/bench-wine/requests"
rm -rf "$WORK"
mkdir -p "$WORK"
i686-w64-mingw32-g++-posix -std=c++20 -Os -s -municode -mwindows -static -o "$WORK/floor.exe" \
  "$ROOT/bench/wine/floor.cpp"

kx_take_lock
kx_ensure_prefix 9>&-
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
trap 'wineserver -k 2>/dev/null; kx_display_stop "$WORK"' EXIT
kx_display_start "$WORK" 9>&-

count() { # NAME EXE
  wineserver -k 2>/dev/null
  sleep 1
  wineserver -f -d1 2>"$WORK/$1.log" 9>&- &
  sleep 1
  xdotool mousemove 1000 100 # on the panel: it stays expanded, its digits rolling
  wine "$2" >/dev/null 2>&1 9>&- &
  local pid=$! from to
  sleep 8
  from=$(wc -l <"$WORK/$1.log")
  sleep 5
  to=$(wc -l <"$WORK/$1.log")
  kill "$pid" 2>/dev/null
  echo "== $1: requests in 5 s while rolling, by name"
  tail -n +$((from + 1)) "$WORK/$1.log" | head -n $((to - from)) | grep -o ': [a-z_]*(' | tr -d ':( ' |
    sort | uniq -c | sort -rn | head -15
}
count floor "$WORK/floor.exe"
count kestrix "$KX"
