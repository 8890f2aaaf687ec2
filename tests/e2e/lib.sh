#!/usr/bin/env bash
# End-to-end harness for kestrix.exe under Wine + Xvfb + openbox.
#
# A scenario script sources this file, calls e2e_begin, acts as a teacher would (xdotool moves the mouse,
# clicks and holds keys) and checks what a teacher sees (kxinspect lists windows, their alpha and topmost flag,
# and the texts of their controls) and the bytes of the store files. Every wait polls with a timeout.
#
# Under ctest the fixture tests e2e.setup / e2e.cleanup start the display and the Wine server once for all
# scenarios (state in build/e2e/state); a scenario run by hand sets up and cleans up its own.
# All runs on this machine share one lock (/tmp/kestrix-e2e.lock), so no two use a display or the prefix at once.

set -uo pipefail

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/lib/setup.sh
source "$E2E_DIR/../../scripts/lib/setup.sh"
# shellcheck source=../../scripts/lib/display.sh
source "$E2E_DIR/../../scripts/lib/display.sh"

KX_EXE="${KX_E2E_EXE:-$KX_EXE}"
E2E_WORK="${KX_E2E_WORK:-$KX_BUILD/e2e}"
E2E_STATE="$E2E_WORK/state"
E2E_TOOLS="$E2E_WORK/tools"
E2E_LANG="${E2E_LANG:-zh_CN.UTF-8}"
E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
E2E_NAME=""
E2E_OWN_FIXTURE=0
E2E_PIDS=()
E2E_LAST_STATUS=0

# ---------------------------------------------------------------------------------------------------------------
# Reporting

e2e_log() { printf '[%s] %s\n' "${E2E_NAME:-e2e}" "$*" >&2; }

e2e_fail() {
  printf '[%s] FAIL: %s\n' "${E2E_NAME:-e2e}" "$*" >&2
  exit 1
}

e2e_expect_eq() { # DESCRIPTION EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    e2e_fail "$1: expected '$2', got '$3'"
  fi
  e2e_log "ok: $1 = '$3'"
}

e2e_expect_match() { # DESCRIPTION EXTENDED_REGEX ACTUAL
  if [[ ! "$3" =~ $2 ]]; then
    e2e_fail "$1: '$3' does not match /$2/"
  fi
  e2e_log "ok: $1 = '$3'"
}

# e2e_wait DESCRIPTION TIMEOUT COMMAND...: polls COMMAND every 0.1 s until it succeeds, else fails the scenario.
e2e_wait() {
  local what="$1" timeout="$2"
  shift 2
  kx_wait_until "$timeout" "$@" || e2e_fail "timed out after ${timeout}s waiting for: $what"
}

# ---------------------------------------------------------------------------------------------------------------
# Fixture: lock, tools, prefix, display, Wine server

e2e_build_tools() {
  mkdir -p "$E2E_TOOLS"
  local src name out flags
  for src in "$E2E_DIR"/tools/*.cpp "$KX_ROOT/bench/wine/minimal.cpp"; do
    name="$(basename "$src" .cpp)"
    out="$E2E_TOOLS/$name.exe"
    [[ "$out" -nt "$src" ]] && continue
    case "$name" in
      kxinspect | kxclose) flags=() ;;  # console programs: their output is read by the harness
      *) flags=(-mwindows) ;;
    esac
    i686-w64-mingw32-g++-posix -std=c++20 -Os -Wall -Wextra -municode -static -s "${flags[@]}" -o "$out" "$src" ||
      kx_die "building the test tool $name failed"
  done
}

e2e_fixture_alive() {
  [[ -f "$E2E_STATE/fixture.env" ]] || return 1
  # shellcheck disable=SC1091
  source "$E2E_STATE/fixture.env"
  kill -0 "$E2E_HOLDER_PID" 2>/dev/null && [[ -f "$E2E_STATE/display.env" ]]
}

# Stops what an interrupted earlier run left behind (only the processes it recorded).
e2e_fixture_stale_cleanup() {
  if [[ -f "$E2E_STATE/display.env" ]]; then
    e2e_log "stopping the display left by an interrupted run"
    kx_display_stop "$E2E_STATE"
  fi
  rm -f "$E2E_STATE/fixture.env"
}

e2e_fixture_setup() {
  mkdir -p "$E2E_STATE"
  [[ -f "$KX_EXE" ]] || kx_die "$KX_EXE is missing: build it with 'cmake --preset cross && cmake --build --preset cross'"
  exec 9>"$KX_LOCK"
  if ! flock -n 9; then
    e2e_log "waiting for another end-to-end run to finish (lock $KX_LOCK)"
    flock -w 1800 9 || kx_die "could not take $KX_LOCK within 30 minutes"
  fi
  e2e_fixture_stale_cleanup
  # The holder keeps the lock after this process ends, until the cleanup stops it (at most 2 hours).
  sleep 7200 </dev/null >/dev/null 2>&1 &
  E2E_HOLDER_PID=$!
  exec 9>&-
  e2e_build_tools
  kx_ensure_prefix
  kx_display_start "$E2E_STATE"
  printf 'E2E_HOLDER_PID=%q\n' "$E2E_HOLDER_PID" >"$E2E_STATE/fixture.env"
  e2e_log "display $DISPLAY, prefix $WINEPREFIX"
}

e2e_fixture_cleanup() {
  kx_wine_env
  if [[ -f "$E2E_STATE/fixture.env" ]]; then
    # shellcheck disable=SC1091
    source "$E2E_STATE/fixture.env"
  fi
  [[ -f "$E2E_STATE/display.env" ]] && source "$E2E_STATE/display.env"
  wineserver -k 2>/dev/null
  kx_display_stop "$E2E_STATE"
  if [[ -n "${E2E_HOLDER_PID:-}" ]]; then
    kill "$E2E_HOLDER_PID" 2>/dev/null
  fi
  rm -f "$E2E_STATE/fixture.env"
}

# ---------------------------------------------------------------------------------------------------------------
# Scenario life

# e2e_begin NAME: attaches to the ctest fixture (or makes its own), resets the program folder and the data
# folder, and starts a fresh Wine server for this scenario.
e2e_begin() {
  E2E_NAME="$1"
  E2E_ARTIFACTS="$E2E_WORK/artifacts/$E2E_NAME"
  rm -rf "$E2E_ARTIFACTS"
  mkdir -p "$E2E_ARTIFACTS"
  kx_wine_env
  if e2e_fixture_alive; then
    source "$E2E_STATE/display.env"
  else
    E2E_OWN_FIXTURE=1
    e2e_fixture_setup
  fi
  trap e2e_end EXIT
  [[ -f "$E2E_TOOLS/kxinspect.exe" ]] || e2e_build_tools
  wineserver -k 2>/dev/null
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  # The first Wine program starts the prefix's services; give them no pipe of ours to hold open.
  e2e_wine "$E2E_TOOLS/kxclose.exe" NoSuchWindowClass </dev/null >/dev/null 2>&1
  E2E_USERDIR="$WINEPREFIX/drive_c/users/$USER"
  E2E_DATA="$E2E_USERDIR/DAreri"
  E2E_PROGDIR="$WINEPREFIX/drive_c/kestrix"
  rm -rf "$E2E_USERDIR"/[Dd][Aa][Rr][Ee][Rr][Ii] "$E2E_PROGDIR" "$WINEPREFIX/drive_c/kxdata"
  mkdir -p "$E2E_PROGDIR"
  cp "$KX_EXE" "$E2E_PROGDIR/kestrix.exe"
  # A well-known place for the mouse, away from where the panel appears.
  xdotool mousemove 300 500
  e2e_log "begin (code page from $E2E_LANG, display $DISPLAY)"
}

e2e_end() {
  local status=$?
  trap - EXIT
  if ((status != 0)); then
    e2e_log "failed; screenshot and window list in $E2E_ARTIFACTS"
    import -display "$DISPLAY" -window root "$E2E_ARTIFACTS/failure.png" 2>/dev/null
    e2e_inspect all >"$E2E_ARTIFACTS/windows.txt" 2>&1
  fi
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
  done
  wineserver -k 2>/dev/null
  for pid in "${E2E_PIDS[@]}"; do
    wait "$pid" 2>/dev/null
  done
  if ((E2E_OWN_FIXTURE)); then
    e2e_fixture_cleanup
  fi
  if ((status == 0)); then
    e2e_log "PASS"
  fi
  exit "$status"
}

# ---------------------------------------------------------------------------------------------------------------
# Wine processes

e2e_wine() { LANG="$E2E_LANG" LC_ALL="$E2E_LANG" wine "$@"; }

# e2e_spawn VAR PROGRAM ARGS...: starts a Wine program in the background; its pid goes into VAR.
e2e_spawn() {
  local var="$1"
  shift
  LANG="$E2E_LANG" LC_ALL="$E2E_LANG" wine "$@" >>"$E2E_ARTIFACTS/wine-output.txt" 2>&1 &
  local pid=$!
  E2E_PIDS+=("$pid")
  printf -v "$var" '%s' "$pid"
}

e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

e2e_wait_exit() { # PID DESCRIPTION
  e2e_wait "$2" "$E2E_TIMEOUT" e2e_gone "$1"
}

# ---------------------------------------------------------------------------------------------------------------
# What a teacher sees

# e2e_inspect [windows|all] [CLASS]: the window list of kxinspect (UTF-8, one tab-separated record a line).
e2e_inspect() {
  e2e_wine "$E2E_TOOLS/kxinspect.exe" "$@" 2>/dev/null | tr -d '\r'
}

# e2e_field RECORD KEY: the value of KEY in one kxinspect record.
e2e_field() {
  local rec="$1" key="$2" f
  local IFS=$'\t'
  for f in $rec; do
    if [[ "$f" == "$key="* ]]; then
      printf '%s' "${f#"$key"=}"
      return 0
    fi
  done
  return 1
}

# e2e_panel: the record of the visible panel window "KestrixPanel" (empty when there is none).
e2e_panel() {
  e2e_inspect windows KestrixPanel | grep -m1 $'^W\t'
}

e2e_panel_visible() { [[ -n "$(e2e_panel)" ]]; }

# e2e_control TEXT_REGEX: the record of the first control of the panel whose text matches (anchored).
e2e_control() {
  e2e_inspect windows KestrixPanel | grep -m1 -P "^C\t.*\ttext=$1\t"
}

# e2e_control_by_id ID: the record of the panel's control with that control id.
e2e_control_text() { # TEXT_REGEX -> text of the matching control
  local rec
  rec="$(e2e_control "$1")" || return 1
  e2e_field "$rec" text
}

# e2e_windows_titled TITLE: records of visible top-level windows with exactly this title.
e2e_windows_titled() {
  e2e_inspect windows | grep -P "^W\t.*\ttitle=\Q$1\E\t"
}

# e2e_message_box TITLE: the texts of the Static controls of a visible dialog with that title, joined by '|'.
e2e_message_box_text() {
  local title="$1" hwnd
  hwnd="$(e2e_inspect windows '#32770' | grep -P "^W\t.*\ttitle=\Q$title\E\t" | head -1)" || return 1
  [[ -n "$hwnd" ]] || return 1
  hwnd="$(e2e_field "$hwnd" hwnd)"
  e2e_inspect windows '#32770' | grep -P "^C\thwnd=[^\t]*\tparent=$hwnd\t.*\tclass=Static\t" |
    while IFS= read -r rec; do e2e_field "$rec" text; printf '\n'; done | grep -v '^$' | paste -sd'|'
}

e2e_screenshot() { # NAME -> prints the path
  local path="$E2E_ARTIFACTS/$1.png"
  import -display "$DISPLAY" -window root "$path" && printf '%s\n' "$path"
}

# ---------------------------------------------------------------------------------------------------------------
# Acting as a teacher

# e2e_center RECORD: "x y" of the middle of a window or control record.
e2e_center() {
  local x y w h
  x="$(e2e_field "$1" x)" y="$(e2e_field "$1" y)" w="$(e2e_field "$1" w)" h="$(e2e_field "$1" h)"
  printf '%d %d' $((x + w / 2)) $((y + h / 2))
}

e2e_mouse_to() { xdotool mousemove "$1" "$2"; }

# e2e_click_control TEXT_REGEX: moves the mouse onto the control with that text and clicks it.
e2e_click_control() {
  local rec
  rec="$(e2e_control "$1")" || e2e_fail "no control with text /$1/ on the panel"
  [[ "$(e2e_field "$rec" visible)" == 1 ]] || e2e_fail "control /$1/ is not visible"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$rec")
  xdotool click 1
}

# e2e_hold_key KEYSYM: holds a key down for about 100 ms, long enough for a 25 ms key poll to see it.
e2e_hold_key() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

e2e_panel_height_is() { [[ "$(e2e_field "$(e2e_panel)" h)" == "$1" ]]; }

# e2e_expand: puts the mouse on the panel's title strip (as a teacher does before using it) and waits until the
# panel is expanded.
e2e_expand() {
  local rec x
  rec="$(e2e_panel)" || e2e_fail "no panel on screen"
  x="$(e2e_field "$rec" x)"
  e2e_mouse_to $((x + 150)) 8
  e2e_wait "the panel to be expanded (216 px)" "$E2E_TIMEOUT" e2e_panel_height_is 216
}

# ---------------------------------------------------------------------------------------------------------------
# The program and its store

# e2e_start_kestrix [VAR]: starts kestrix.exe from the program folder C:\kestrix and waits for its panel.
# The mouse is put where the panel appears, so the panel stays expanded after start.
e2e_start_kestrix() {
  local var="${1:-KX_PID}"
  e2e_mouse_to 1000 100
  e2e_spawn "$var" "$E2E_PROGDIR/kestrix.exe"
  e2e_wait "the Kestrix panel to appear" "$E2E_TIMEOUT" e2e_panel_visible
}

# e2e_close_kestrix PID: closes the program with its own "关闭" button and waits for the process to end.
e2e_close_kestrix() {
  e2e_expand
  e2e_click_control '关闭'
  e2e_wait_exit "$1" "kestrix.exe to end after 关闭"
}

# e2e_number_form N: the bytes of a number file (" 7 \r\n", "-7 \r\n").
e2e_number_form() {
  if (($1 < 0)); then printf -- '-%d \r\n' $((-$1)); else printf ' %d \r\n' "$1"; fi
}

# e2e_store_write [DIR] with arrays: E2E_RING (30 values), E2E_COUNT, E2E_MAX, E2E_KEY.
e2e_store_write() {
  local dir="${1:-$E2E_DATA}" i
  mkdir -p "$dir"
  for i in $(seq 1 30); do
    e2e_number_form "${E2E_RING[$((i - 1))]}" >"$dir/$i"
  done
  e2e_number_form "$E2E_COUNT" >"$dir/count"
  printf '%s\r\n' "$E2E_MAX" >"$dir/max"
  printf '%s\r\n' "$E2E_KEY" >"$dir/key"
}

# e2e_expect_bytes DESCRIPTION FILE EXPECTED: FILE holds exactly the bytes EXPECTED (CR included).
e2e_expect_bytes() {
  local desc="$1" file="$2" expected="$3" actual
  [[ -f "$file" ]] || e2e_fail "$desc: $file does not exist"
  actual="$(cat "$file"; printf x)"
  actual="${actual%x}"
  if [[ "$actual" != "$expected" ]]; then
    e2e_fail "$desc: $(basename "$file") holds [$(printf '%s' "$actual" | od -An -c | tr -s ' ')]," \
      "expected [$(printf '%s' "$expected" | od -An -c | tr -s ' ')]"
  fi
}

# e2e_expect_store [DIR]: every store file holds the number form of E2E_RING / E2E_COUNT, and max and key.
e2e_expect_store() {
  local dir="${1:-$E2E_DATA}" i
  for i in $(seq 1 30); do
    e2e_expect_bytes "slot $i" "$dir/$i" "$(e2e_number_form "${E2E_RING[$((i - 1))]}")"$'\n'
  done
  e2e_expect_bytes "count" "$dir/count" "$(e2e_number_form "$E2E_COUNT")"$'\n'
  e2e_expect_bytes "max" "$dir/max" "$E2E_MAX"$'\r\n'
  e2e_expect_bytes "key" "$dir/key" "$E2E_KEY"$'\r\n'
  e2e_log "ok: store in $(basename "$dir") holds ring (${E2E_RING[*]}), count $E2E_COUNT, max $E2E_MAX, key $E2E_KEY"
}

# e2e_windows_path UNIX_PATH: the same path as the program sees it (C:\...).
e2e_windows_path() {
  local rel="${1#"$WINEPREFIX"/drive_c/}"
  printf 'C:\\%s' "${rel//\//\\}"
}

e2e_expect_hidden() { # DESCRIPTION UNIX_PATH
  local rec
  rec="$(e2e_wine "$E2E_TOOLS/kxinspect.exe" attrib "$(e2e_windows_path "$2")" | tr -d '\r')"
  e2e_expect_eq "$1 hidden attribute" 1 "$(e2e_field "$rec" hidden)"
}
