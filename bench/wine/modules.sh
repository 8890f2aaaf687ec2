#!/usr/bin/env bash
# Where the memory of a program under Wine goes: starts each given program in turn (by default the floor and
# kestrix.exe), lets it run for a few seconds with the mouse on the panel (digits rolling), prints its VmHWM
# and VmRSS, and then a table of resident kB by mapping (a DLL, the program itself, a font file, the heap,
# anonymous memory) from /proc/PID/smaps, one column per program, sorted by what the second program has
# above the first. Wine copies an executable whose sections are not page-aligned (as MinGW links them) into
# anonymous memory, so the program's own image counts under [anon]. ctest does not run this.
# Usage: bench/wine/modules.sh [EXE TITLE]...
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$ROOT/scripts/lib/setup.sh"
source "$ROOT/scripts/lib/display.sh"

WORK="$KX_BUILD/bench-wine"
mkdir -p "$WORK"
if (($# == 0)); then
  i686-w64-mingw32-g++-posix -std=c++20 -Os -s -municode -mwindows -static -o "$WORK/floor.exe" \
    "$ROOT/bench/wine/floor.cpp"
  set -- "$WORK/floor.exe" Floor "${KX_E2E_EXE:-$KX_EXE}" Kestrix
fi

kx_take_lock
kx_ensure_prefix 9>&-
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
PID=
cleanup() {
  [[ -n "$PID" ]] && kill "$PID" 2>/dev/null
  wineserver -k 2>/dev/null || true
  kx_display_stop "$WORK"
}
trap cleanup EXIT
kx_display_start "$WORK" 9>&-
wineserver -p 9>&-

# by_module SMAPS... -> resident kB by mapping (a DLL, the executable, a font, [heap], [anon]), one column per
# file, sorted by how much the second column exceeds the first (the first 45 mappings), then the totals.
by_module() {
  python3 - "$@" <<'PY'
import re, sys
def load(path):
    rss, name = {}, None
    for line in open(path):
        if re.match(r"[0-9a-f]+-[0-9a-f]+ ", line):
            parts = line.split(None, 5)
            name = parts[5].strip() if len(parts) > 5 else "[anon]"
            name = re.sub(r".*/drive_c/", "C:/", re.sub(r"/usr/lib/\S*wine/", "wine/", name))
            if name.lower().endswith(".exe") and not name.startswith("C:/windows"): name = "(the program)"
        elif line.startswith("Rss:"):
            rss[name] = rss.get(name, 0) + int(line.split()[1])
    return rss
tables = [load(p) for p in sys.argv[1:]]
names = set().union(*tables)
first, second = tables[0], tables[min(1, len(tables) - 1)]
order = sorted(names, key=lambda n: -(second.get(n, 0) - first.get(n, 0)))
for n in order[:45]:
    print(" ".join("%9d" % t.get(n, 0) for t in tables), "", n)
print(" ".join("%9d" % sum(t.values()) for t in tables), "", "total")
PY
}

SMAPS=() HEADER=""
while (($# >= 2)); do
  exe="$1" title="$2"
  shift 2
  xdotool mousemove 1000 100
  wine "$exe" >/dev/null 2>&1 9>&- &
  PID=$!
  kx_wait_until 30 bash -c "xdotool search --onlyvisible --name '^$title\$' | grep -q ." || kx_die "$exe showed no window"
  sleep 4
  echo "$title: $(awk '/VmHWM|VmRSS/{printf "%s %s kB  ", $1, $2}' "/proc/$PID/status")"
  cp "/proc/$PID/smaps" "$WORK/$title.smaps"
  SMAPS+=("$WORK/$title.smaps")
  HEADER+="$(printf '%9s ' "$title")"
  kill "$PID" 2>/dev/null || true
  kx_wait_until 10 bash -c "! kill -0 $PID" || kill -9 "$PID" 2>/dev/null || true
  PID=
done
echo "$HEADER mapping (resident kB)"
by_module "${SMAPS[@]}"
