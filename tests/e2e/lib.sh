#!/usr/bin/env bash
# End-to-end harness for kestrix.exe under Wine + Xvfb + openbox.
#
# A scenario script sources this file, calls e2e_begin, acts as a teacher would (xdotool moves the mouse,
# clicks and holds keys) and checks what a teacher sees (kxwindows lists windows, their alpha and topmost flag,
# and the texts of their controls) and the bytes of the store files. Every wait polls with a timeout.
#
# Under ctest the fixture tests e2e.setup / e2e.cleanup start the display and the Wine server once for all
# scenarios (state in build/e2e/state; ctest sets KX_E2E_FIXTURE=ctest for the scenarios); a scenario run by
# hand sets up and cleans up its own (state in build/e2e/state-<pid>).
# All runs of this clone share one lock (build/e2e.lock), so no two use the prefix at once; each run has an
# Xvfb display of its own, so runs of other clones on the same machine go on at the same time. The lock is
# held by a small watcher process that ends with the run that took it (ctest, or the scenario run by hand), so
# an interrupted run never keeps the lock; the next run stops what it left.

# No pipefail: the lookups below end pipes early with grep -m1 / -q, which would count as a failure.
set -u

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/lib/setup.sh
source "$E2E_DIR/../../scripts/lib/setup.sh"
# shellcheck source=../../scripts/lib/display.sh
source "$E2E_DIR/../../scripts/lib/display.sh"

KX_EXE="${KX_E2E_EXE:-$KX_EXE}"
# The test build whose update check asks a page server on the loopback (built beside kestrix.exe).
KX_UPDATE_EXE="${KX_E2E_UPDATE_EXE:-$(dirname "$KX_EXE")/kestrix_e2e.exe}"
E2E_WORK="${KX_E2E_WORK:-$KX_BUILD/e2e}"
E2E_STATE="$E2E_WORK/state"
# The helper programs, built by the cross preset beside kestrix.exe (tests/e2e/tools/CMakeLists.txt).
E2E_TOOLS="${KX_E2E_TOOLS:-$KX_BUILD/cross/tests/e2e/tools}"
E2E_LANG="${E2E_LANG:-zh_CN.UTF-8}"
E2E_TIMEOUT="${E2E_TIMEOUT:-60}" # the bound of every wait: generous, as the machine may be busy
E2E_EXPANDED_PX=216 # the expanded panel's height (3240 twips) in pixels at the DPI of the run; 96 unless set
E2E_NAME=""
E2E_OWN_FIXTURE=0
E2E_PIDS=()
E2E_ON_EXIT=()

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

e2e_check_tools() {
  local tool
  for tool in kxwindows kxclose kxdummy kxtitlewin kxdisplays kxtype; do
    [[ -f "$E2E_TOOLS/$tool.exe" ]] || kx_die "$E2E_TOOLS/$tool.exe missing: build the cross preset first"
  done
}

e2e_fixture_alive() {
  [[ -f "$E2E_STATE/fixture.env" ]] || return 1
  # shellcheck disable=SC1091
  source "$E2E_STATE/fixture.env"
  kill -0 "$E2E_HOLDER_PID" 2>/dev/null && kx_display_alive "$E2E_STATE"
}

# Stops what an interrupted earlier run left behind (only the processes it recorded). Runs under the lock, so
# no state found here belongs to a live run.
e2e_fixture_stale_cleanup() {
  local dir
  for dir in "$E2E_WORK"/state* "$E2E_WORK"/state*/heads; do
    [[ -f "$dir/display.env" ]] || continue
    e2e_log "stopping the display left by an interrupted run ($dir)"
    WINEPREFIX="$KX_PREFIX" wineserver -k 2>/dev/null
    kx_display_stop "$dir"
  done
  rm -f "$E2E_STATE/fixture.env"
}

e2e_fixture_setup() {
  mkdir -p "$E2E_STATE"
  [[ -f "$KX_EXE" ]] || kx_die "$KX_EXE is missing: build it with 'cmake --preset cross && cmake --build --preset cross'"
  kx_take_lock
  e2e_fixture_stale_cleanup
  # The holder keeps the lock after this process ends, as long as the run lives: the owner is ctest (the
  # parent of the e2e.setup test) or this scenario's own shell.
  local owner="$1"
  bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done' kx-e2e-lock "$owner" </dev/null >/dev/null 2>&1 &
  E2E_HOLDER_PID=$!
  exec 9>&-
  e2e_check_tools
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
  if [[ "$E2E_STATE" == */state-* ]]; then
    rm -rf "$E2E_STATE"
  fi
}

# ---------------------------------------------------------------------------------------------------------------
# Scenario life

# e2e_begin NAME: attaches to the ctest fixture (or makes its own), resets the program folder and the data
# folder, and starts a fresh Wine server for this scenario.
e2e_begin() {
  E2E_NAME="$1"
  kx_wine_env
  if [[ "${KX_E2E_FIXTURE:-}" == ctest ]]; then
    e2e_fixture_alive || kx_die "the e2e.setup fixture is not running"
    source "$E2E_STATE/display.env"
  else
    E2E_OWN_FIXTURE=1
    E2E_STATE="$E2E_WORK/state-$$"
    trap e2e_end EXIT
    e2e_fixture_setup $$
  fi
  trap e2e_end EXIT
  E2E_ARTIFACTS="$E2E_WORK/artifacts/$E2E_NAME"
  rm -rf "$E2E_ARTIFACTS"
  mkdir -p "$E2E_ARTIFACTS"
  e2e_check_tools
  wineserver -k 2>/dev/null
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  # The first Wine program starts the prefix's services; give them no pipe of ours to hold open.
  e2e_wine "$E2E_TOOLS/kxclose.exe" NoSuchWindowClass </dev/null >/dev/null 2>&1
  E2E_USERDIR="$WINEPREFIX/drive_c/users/$USER"
  E2E_DATA="$E2E_USERDIR/DAreri"
  E2E_PROGDIR="$WINEPREFIX/drive_c/kestrix"
  # The log of the stand-in that e2e_associate makes the program of a file type: a line for each start, with the
  # command line it was started with.
  E2E_ASSOCIATED_LOG="$WINEPREFIX/drive_c/kxdummy.log"
  # A read-only mount left by a scenario that was killed would keep the data folder from being reset.
  if mountpoint -q "$E2E_DATA" 2>/dev/null; then
    umount "$E2E_DATA" 2>/dev/null || umount -l "$E2E_DATA"
  fi
  rm -rf "$E2E_USERDIR"/[Dd][Aa][Rr][Ee][Rr][Ii] "$E2E_PROGDIR" "$WINEPREFIX/drive_c/kxdata"
  mkdir -p "$E2E_PROGDIR"
  cp "$KX_EXE" "$E2E_PROGDIR/kestrix.exe"
  # A well-known place for the mouse, away from where the panel appears.
  xdotool mousemove 300 500
  e2e_log "begin (code page from $E2E_LANG, display $DISPLAY)"
}

# e2e_on_exit COMMAND: runs COMMAND (a string) when the scenario ends, before the Wine server is stopped.
e2e_on_exit() { E2E_ON_EXIT+=("$1"); }

e2e_end() {
  local status=$? hook
  trap - EXIT
  if ((status != 0)) && [[ -n "${E2E_ARTIFACTS:-}" && -n "${DISPLAY:-}" ]]; then
    e2e_log "failed; screenshot and window list in $E2E_ARTIFACTS"
    import -display "$DISPLAY" -window root "$E2E_ARTIFACTS/failure.png" 2>/dev/null
    e2e_window_list all >"$E2E_ARTIFACTS/windows.txt" 2>&1
  fi
  for hook in "${E2E_ON_EXIT[@]}"; do
    eval "$hook"
  done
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
# Two monitors: a laptop and a projector in extended mode

E2E_HEAD1="1280/339x800/212+0+0"
E2E_HEAD2_SIZE="1024/271x768/203"
E2E_SCREEN_W=2304

# e2e_two_heads [PROJECTOR_TOP]: moves this scenario onto a display of its own, cut into two monitors side by
# side: HEAD-1, the laptop (1280x800 at 0,0, the primary), and HEAD-2, a 1024x768 projector at x 1280 whose
# top is PROJECTOR_TOP (0: level with the laptop's). The Wine server starts afresh on it, so that Wine reads
# both heads (through Xinerama: UseXRandR=N in the prefix). The display goes when the scenario ends.
e2e_two_heads() {
  E2E_HEAD2_TOP="${1:-0}"
  E2E_SCREEN_H=$((E2E_HEAD2_TOP + 768 > 800 ? E2E_HEAD2_TOP + 768 : 800))
  local heads="$E2E_STATE/heads"
  wineserver -k 2>/dev/null
  wineserver -w
  e2e_on_exit "wineserver -k 2>/dev/null; wineserver -w; kx_display_stop $(printf '%q' "$heads")"
  kx_display_start "$heads" "${E2E_SCREEN_W}x${E2E_SCREEN_H}"
  xrandr --setmonitor HEAD-1 "$E2E_HEAD1" screen >/dev/null || e2e_fail "xrandr --setmonitor HEAD-1 failed"
  # The laptop alone, for the unplugged projector: the screen can only shrink to a mode of its output.
  xrandr --newmode 1280x800 0 1280 1280 1280 1280 800 800 800 800 >/dev/null 2>&1
  xrandr --addmode screen 1280x800 >/dev/null || e2e_fail "xrandr --addmode failed"
  e2e_projector_x_side
  wineserver -p </dev/null >/dev/null 2>&1
  e2e_wine "$E2E_TOOLS/kxclose.exe" NoSuchWindowClass </dev/null >/dev/null 2>&1
  e2e_wait "Wine to see two monitors" "$E2E_TIMEOUT" e2e_monitor_count_is 2
  xdotool mousemove 300 500
  e2e_log "two monitors on $DISPLAY: $(e2e_monitors | paste -sd';')"
}

# e2e_monitors: the monitors as Windows programs see them, one "device left top right bottom primary|other"
# a line.
e2e_monitors() { e2e_wine "$E2E_TOOLS/kxdisplays.exe" list 2>/dev/null | tr -d '\r'; }
e2e_monitor_count_is() { [[ "$(e2e_monitors | grep -c DISPLAY)" == "$1" ]]; }

# e2e_unplug_projector / e2e_plug_projector: the projector's cable out or in. The X side changes first, then
# Wine is made to read the displays again, which sends WM_DISPLAYCHANGE to every window.
e2e_unplug_projector() {
  xrandr --delmonitor HEAD-2 >/dev/null || e2e_fail "xrandr --delmonitor HEAD-2 failed"
  xrandr --output screen --mode 1280x800 --fb 1280x800 >/dev/null || e2e_fail "xrandr could not shrink the screen"
  e2e_wine "$E2E_TOOLS/kxdisplays.exe" reread </dev/null >/dev/null 2>&1
}
e2e_plug_projector() {
  e2e_projector_x_side
  e2e_wine "$E2E_TOOLS/kxdisplays.exe" reread </dev/null >/dev/null 2>&1
}
e2e_projector_x_side() {
  local size="${E2E_SCREEN_W}x${E2E_SCREEN_H}"
  xrandr --output screen --mode "$size" --fb "$size" >/dev/null || e2e_fail "xrandr could not widen the screen"
  xrandr --setmonitor HEAD-2 "${E2E_HEAD2_SIZE}+1280+${E2E_HEAD2_TOP}" none >/dev/null ||
    e2e_fail "xrandr --setmonitor HEAD-2 failed"
}

# ---------------------------------------------------------------------------------------------------------------
# What a teacher sees

# e2e_window_list [windows|all] [CLASS]: the window list of kxwindows (UTF-8, one tab-separated record a line).
e2e_window_list() {
  e2e_wine "$E2E_TOOLS/kxwindows.exe" "$@" 2>/dev/null | tr -d '\r\000'
}

# e2e_field RECORD KEY: the value of KEY in one kxwindows record.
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
  e2e_window_list windows KestrixPanel | grep -a -m1 $'^W\t'
}

e2e_panel_visible() { [[ -n "$(e2e_panel)" ]]; }

# e2e_control TEXT_REGEX: the record of the first control of the panel whose text matches (anchored).
e2e_control() {
  e2e_window_list windows KestrixPanel | grep -a -m1 -P "^C\t.*\ttext=$1\t"
}

e2e_control_text() { # TEXT_REGEX -> text of the matching control
  local rec
  rec="$(e2e_control "$1")" || return 1
  e2e_field "$rec" text
}

# The panel's own controls that have no unique caption, found by kind and place.
# e2e_big_number: the text of the big number (Label3), the one label that shows only digits.
e2e_big_number() {
  local rec
  rec="$(e2e_window_list windows KestrixPanel | grep -a -m1 -P '^C\t(?!.*\tclass=Edit\t).*\ttext=[0-9]{2,}\t')" || return 1
  e2e_field "$rec" text
}

# e2e_edit_box limit|history: the record of the limit box Text1 (left half) or the history box Text2 (right).
e2e_edit_box() {
  local which="$1" panel_x rec x
  panel_x="$(e2e_field "$(e2e_panel)" x)" || return 1
  while IFS= read -r rec; do
    x="$(e2e_field "$rec" x)"
    if [[ "$which" == limit && $((x - panel_x)) -lt 120 ]] || [[ "$which" == history && $((x - panel_x)) -ge 120 ]]; then
      printf '%s\n' "$rec"
      return 0
    fi
  done < <(e2e_window_list windows KestrixPanel | grep -a -P '^C\t.*\tclass=Edit\t')
  return 1
}

# e2e_history: the history box's text, CR and LF written as \r and \n.
e2e_history() { e2e_field "$(e2e_edit_box history)" text; }

# e2e_windows_titled TITLE: records of visible top-level windows with exactly this title.
e2e_windows_titled() {
  e2e_window_list windows | grep -a -P "^W\t.*\ttitle=\Q$1\E\t"
}

# e2e_message_box_text TITLE: the texts of the Static controls of a visible message box with that title,
# joined by '|'.
e2e_message_box_text() {
  local box hwnd
  box="$(e2e_window_list windows '#32770' | grep -a -m1 -P "^W\t.*\ttitle=\Q$1\E\t")" || return 1
  hwnd="$(e2e_field "$box" hwnd)"
  e2e_window_list windows '#32770' | grep -a -P "^C\thwnd=[^\t]*\tparent=$hwnd\t.*\tclass=Static\t" |
    while IFS= read -r rec; do e2e_field "$rec" text; printf '\n'; done | grep -v '^$' | paste -sd'|'
}

# e2e_message_box_has_icon TITLE: the visible message box with that title shows an icon.
e2e_message_box_has_icon() {
  local box hwnd
  box="$(e2e_window_list windows '#32770' | grep -a -m1 -P "^W\t.*\ttitle=\Q$1\E\t")" || return 1
  hwnd="$(e2e_field "$box" hwnd)"
  e2e_window_list windows '#32770' | grep -a -q -P "^C\thwnd=[^\t]*\tparent=$hwnd\t.*\tclass=Static\t.*\ticon=1(\t|$)"
}

e2e_screenshot() { # NAME -> prints the path
  local path="$E2E_ARTIFACTS/$1.png"
  import -display "$DISPLAY" -window root "$path" && printf '%s\n' "$path"
}

# ---------------------------------------------------------------------------------------------------------------
# The screen's DPI, and text drawn whole

# e2e_set_dpi DPI: the DPI Wine gives the programs started after this (through a fresh Wine server). The other
# scenarios run at 96 DPI: a scenario that sets another sets 96 again when it ends (e2e_dpi_back_at_exit).
e2e_set_dpi() {
  e2e_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || return 1
  wineserver -k 2>/dev/null
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
}
e2e_dpi_back_at_exit() {
  e2e_on_exit 'e2e_set_dpi 96 || e2e_log "could not set the DPI back to 96"'
}

# e2e_ink_box PNG X Y W H: "left top right bottom" (inclusive, relative to the region) of the pixels in the
# region that differ clearly from its most common colour (the label's back colour); "none" when there are none.
e2e_ink_box() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 ppm:- | python3 -c '
import collections, sys
fields = sys.stdin.buffer.read().split(maxsplit=4)  # P6 width height maxval pixels
w, h, data = int(fields[1]), int(fields[2]), fields[4]
pixels = [data[i:i + 3] for i in range(0, 3 * w * h, 3)]
back = collections.Counter(pixels).most_common(1)[0][0]
ink = [(i % w, i // w) for i, p in enumerate(pixels) if sum(abs(a - b) for a, b in zip(p, back)) > 48]
print("%d %d %d %d" % (min(x for x, _ in ink), min(y for _, y in ink), max(x for x, _ in ink),
                       max(y for _, y in ink)) if ink else "none")
'
}

# e2e_uncovered RECORD WINDOW: "x y w h" of the part of a control that the window's other controls do not
# cover.
# The labels lie under the window's own controls; those that overlap a label's top rows or right columns
# (the remote switch, the ？ button, the history box) cut it there; so does the window's right edge.
e2e_uncovered() {
  local rec="$1" window="$2" hwnd x y right bottom other ox oy ow oh
  hwnd="$(e2e_field "$rec" hwnd)"
  x="$(e2e_field "$rec" x)" y="$(e2e_field "$rec" y)"
  right=$((x + $(e2e_field "$rec" w))) bottom=$((y + $(e2e_field "$rec" h)))
  right=$((right < $(e2e_field "$window" x) + $(e2e_field "$window" w) ? right : $(e2e_field "$window" x) + $(e2e_field "$window" w)))
  while IFS= read -r other; do
    ox="$(e2e_field "$other" x)" oy="$(e2e_field "$other" y)" ow="$(e2e_field "$other" w)" oh="$(e2e_field "$other" h)"
    ((ox < right && ox + ow > x && oy < bottom && oy + oh > y)) || continue
    if ((oy <= y)); then
      y=$((oy + oh > y ? oy + oh : y))
    elif ((ox > x)); then
      right=$((ox < right ? ox : right))
    fi
  done < <(e2e_window_list windows | grep -a -P "^C\t(?!hwnd=$hwnd\t)[^\t]*\tparent=$(e2e_field "$window" hwnd)\t.*\tvisible=1\t" |
    grep -a -v $'\tclass=KestrixBackdrop\t')
  printf '%d %d %d %d' "$x" "$y" $((right - x)) $((bottom - y))
}

# e2e_expect_whole WHAT EDGES PNG RECORD WINDOW: the ink within the e2e_uncovered part of the control keeps off those
# of its edges (letters of "ltrb") a glyph cut there would touch.
e2e_expect_whole() {
  local what="$1" edges="$2" png="$3" x y w h left top right bottom cut=""
  read -r x y w h <<<"$(e2e_uncovered "$4" "$5")"
  read -r left top right bottom <<<"$(e2e_ink_box "$png" "$x" "$y" "$w" "$h")"
  [[ "$left" != none ]] || e2e_fail "$what: no ink at all in ${w}x${h}+$x+$y"
  e2e_log "$what: ink $left,$top..$right,$bottom in ${w}x${h} at $x,$y"
  [[ "$edges" == *l* ]] && ((left == 0)) && cut+=" left"
  [[ "$edges" == *t* ]] && ((top == 0)) && cut+=" top"
  [[ "$edges" == *r* ]] && ((right == w - 1)) && cut+=" right"
  [[ "$edges" == *b* ]] && ((bottom == h - 1)) && cut+=" bottom"
  [[ -z "$cut" ]] || e2e_fail "$what: cut off, the ink ($left,$top..$right,$bottom) reaches the$cut edge of ${w}x${h}"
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

# The notification-area icon: with no tray host, Wine shows the icons in its own "Wine System Tray" window,
# 20-px slots from the left.
# Fails while the window is not there yet (an empty id would be raised as window 0).
e2e_tray_xid() {
  local xid
  xid="$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -1)"
  [[ -n "$xid" ]] && printf '%s\n' "$xid"
}
e2e_tray_menu() { e2e_window_list windows '#32768' | grep -a -m1 $'^W\t'; }
e2e_no_tray_menu() { ! e2e_tray_menu >/dev/null; }

# e2e_tray_open_menu: a right click on Kestrix's icon, and waits for its menu.
e2e_tray_open_menu() {
  local xid tx ty
  e2e_wait "the tray window" "$E2E_TIMEOUT" e2e_tray_xid
  xid="$(e2e_tray_xid)"
  xdotool windowraise "$xid"
  read -r tx ty < <(xwininfo -id "$xid" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
  e2e_mouse_to $((tx + 10)) $((ty + 10))
  xdotool click 3
  e2e_wait "the tray menu" "$E2E_TIMEOUT" e2e_tray_menu
}

# The tray menu's items, top to bottom, with one monitor; with two or more, 移到下一个显示器 comes second.
E2E_TRAY_MENU=(班级 打开抽取记录 编辑名单 抽取统计 快捷键抽号（Ctrl+Alt+空格） 开机时启动 退出)

# e2e_tray_menu_items [MONITORS]: the menu's items, one a line, with that many monitors attached (1).
e2e_tray_menu_items() {
  local item
  for item in "${E2E_TRAY_MENU[@]}"; do
    echo "$item"
    [[ "$item" == 班级 && "${1:-1}" -ge 2 ]] && echo 移到下一个显示器
  done
}

# e2e_tray_pick NAME [MONITORS]: opens the icon's menu and clicks the item of that caption, the menu as it is
# with that many monitors attached (1).
e2e_tray_pick() {
  local items index
  mapfile -t items < <(e2e_tray_menu_items "${2:-1}")
  for index in "${!items[@]}"; do
    [[ "${items[$index]}" == "$1" ]] && { e2e_tray_choose "$index" "${#items[@]}"; return; }
  done
  e2e_fail "the tray menu has no item $1"
}

# e2e_tray_choose INDEX COUNT: opens the icon's menu and clicks its item INDEX (0: the top one) of COUNT.
e2e_tray_choose() {
  local rec h
  e2e_tray_open_menu
  rec="$(e2e_tray_menu)"
  h="$(e2e_field "$rec" h)"
  e2e_mouse_to $(($(e2e_field "$rec" x) + 20)) $(($(e2e_field "$rec" y) + h * (2 * $1 + 1) / (2 * $2)))
  xdotool click 1
  e2e_wait "the menu to close" "$E2E_TIMEOUT" e2e_no_tray_menu
}

# e2e_tray_choose_class ITEM ITEMS: opens the icon's menu, its 班级 submenu (the menu's first item), and clicks
# item ITEM (0: the top one) of the submenu's ITEMS.
e2e_two_menus() { (($(e2e_window_list windows '#32768' | grep -a -c $'^W\t') >= 2)); }
e2e_tray_choose_class() {
  local rec h menu
  e2e_tray_open_menu
  menu="$(e2e_tray_menu)"
  rec="$menu"
  h="$(e2e_field "$rec" h)"
  # 班级 is the menu's first item (one monitor here).
  e2e_mouse_to $(($(e2e_field "$rec" x) + 20)) $(($(e2e_field "$rec" y) + h / (2 * ${#E2E_TRAY_MENU[@]})))
  xdotool click 1
  e2e_wait "the 班级 submenu" "$E2E_TIMEOUT" e2e_two_menus
  # The submenu is the menu window other than the one opened first.
  rec="$(e2e_window_list windows '#32768' | grep -a $'^W\t' | grep -a -v -P "^W\thwnd=$(e2e_field "$menu" hwnd)\t" | head -1)"
  h="$(e2e_field "$rec" h)"
  e2e_mouse_to $(($(e2e_field "$rec" x) + 20)) $(($(e2e_field "$rec" y) + h * (2 * $1 + 1) / (2 * $2)))
  xdotool click 1
  e2e_wait "the menu to close" "$E2E_TIMEOUT" e2e_no_tray_menu
}

# e2e_drag FROM_X FROM_Y TO_X TO_Y STEP_PX PAUSE_S: the left button held at (FROM_X, FROM_Y), the cursor moved
# in steps of at most STEP_PX on each axis with a pause between them (the pace of a hand, not a wait), then
# released at (TO_X, TO_Y).
e2e_drag() {
  local x="$1" y="$2" tx="$3" ty="$4" step="$5" pause="$6" dx dy
  e2e_mouse_to "$x" "$y"
  xdotool mousedown 1
  while ((x != tx || y != ty)); do
    dx=$((tx - x)) dy=$((ty - y))
    ((dx > step)) && dx=$step
    ((dx < -step)) && dx=$((-step))
    ((dy > step)) && dy=$step
    ((dy < -step)) && dy=$((-step))
    x=$((x + dx)) y=$((y + dy))
    e2e_mouse_to "$x" "$y"
    sleep "$pause"
  done
  xdotool mouseup 1
}

# e2e_click_control TEXT_REGEX: moves the mouse onto the control with that text and clicks it.
e2e_click_control() {
  local rec
  rec="$(e2e_control "$1")" || e2e_fail "no control with text /$1/ on the panel"
  [[ "$(e2e_field "$rec" visible)" == 1 ]] || e2e_fail "control /$1/ is not visible"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$rec")
  xdotool click 1
}

# e2e_stop_digits: clicks 停止！ and waits until the button reads 继续！ (the number is committed).
e2e_stop_digits() {
  e2e_click_control '停止！'
  e2e_wait "the button to read 继续！" "$E2E_TIMEOUT" e2e_control '继续！'
}

# e2e_draw: opens the panel, rolls again if a number is shown, stops, and prints the number drawn (without its
# leading zero).
e2e_draw() {
  e2e_expand
  if e2e_control '继续！' >/dev/null; then
    e2e_click_control '继续！'
    e2e_wait "the digits to roll again" "$E2E_TIMEOUT" e2e_control '停止！'
  fi
  e2e_stop_digits
  printf '%d' "$((10#$(e2e_big_number)))"
}

e2e_association_clear() {
  local ext=$1 view
  for view in 32 64; do
    e2e_wine reg delete "HKLM\\Software\\Classes\\.$ext" /f /reg:$view >/dev/null 2>&1
    e2e_wine reg delete "HKLM\\Software\\Classes\\kx$ext" /f /reg:$view >/dev/null 2>&1
  done
  rm -rf "$WINEPREFIX/drive_c/kxtools" "$E2E_ASSOCIATED_LOG"
}

# e2e_associate EXT PROGRAM: makes a stand-in named PROGRAM (e.g. csvviewer.exe, in C:\kxtools) the program
# Windows opens .EXT files with, as a user's own association would; it logs how it was started in
# $E2E_ASSOCIATED_LOG. The prefix's own association comes back when the scenario ends.
e2e_associate() {
  local ext=$1 program=$2 view
  e2e_association_clear "$ext"
  e2e_on_exit "e2e_association_clear $ext"
  mkdir -p "$WINEPREFIX/drive_c/kxtools"
  cp "$E2E_TOOLS/kxdummy.exe" "$WINEPREFIX/drive_c/kxtools/$program"
  for view in 32 64; do
    e2e_wine reg add "HKLM\\Software\\Classes\\.$ext" /ve /d "kx$ext" /f /reg:$view >/dev/null 2>&1 ||
      e2e_fail "could not write the registry"
    e2e_wine reg add "HKLM\\Software\\Classes\\kx$ext\\shell\\open\\command" /ve \
      /d "C:\\kxtools\\$program \"%1\"" /f /reg:$view >/dev/null 2>&1 || e2e_fail "could not write the registry"
  done
}

# e2e_hold_key KEYSYM: presses and releases a key, for a window that takes key events (the slideshow).
e2e_hold_key() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# e2e_clicker_step: the clicker's step as the program's key poll last showed it, on its hidden label (the one
# hidden label whose text is a digit).
e2e_clicker_step() {
  local rec
  rec="$(e2e_window_list windows KestrixPanel | grep -a -m1 -P '^C\t.*\tclass=KestrixLabel\ttext=[0-9]\t.*\tvisible=0(\t|$)')" || return 1
  e2e_field "$rec" text
}
e2e_clicker_step_is() { [[ "$(e2e_clicker_step)" == "$1" ]]; }

# e2e_start_for_the_clicker [VAR]: a lesson with the clicker: the store with 22 and 23 drawn (count 3, limit
# 60) and the clicker switch on, the slideshow (notepad) and kestrix.exe started, the slideshow in front with
# the mouse on it and the panel rolled up. VAR gets kestrix.exe's process id.
e2e_start_for_the_clicker() {
  E2E_RING=(22 23 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
  E2E_COUNT=3 E2E_MAX=60 E2E_KEY=1
  e2e_store_write
  e2e_start_notepad NP
  e2e_start_kestrix "${1:-KX}"
  e2e_expect_eq "remote switch restored" 1 "$(e2e_field "$(e2e_control '启用翻页笔遥控功能')" check)"
  e2e_activate_notepad
  e2e_mouse_to 300 500
  e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
  e2e_wait "the slideshow to have the foreground" "$E2E_TIMEOUT" e2e_foreground_is Notepad
  e2e_wait "the clicker's first look at the keys" "$E2E_TIMEOUT" e2e_clicker_step_is 0
}

# e2e_clicker_key KEYSYM STEP_DOWN [STEP_UP]: a clicker key pressed until the program's key poll has seen it
# down (its step is STEP_DOWN), then released, and with STEP_UP until the poll has seen it up. The poll reads
# the key's state, so a press shorter than the time between two polls of a busy machine would go unseen.
e2e_clicker_key() {
  xdotool keydown "$1"
  e2e_wait "the key poll to see $1 down (step $2)" "$E2E_TIMEOUT" e2e_clicker_step_is "$2"
  xdotool keyup "$1"
  (($# < 3)) || e2e_wait "the key poll to see $1 up (step $3)" "$E2E_TIMEOUT" e2e_clicker_step_is "$3"
}

e2e_panel_height_is() { [[ "$(e2e_field "$(e2e_panel)" h)" == "$1" ]]; }

# e2e_expand: puts the mouse on the panel's title strip (as a teacher does before using it), on whichever
# monitor the panel is, and waits until the panel is expanded.
e2e_expand() {
  local rec x y
  rec="$(e2e_panel)" || e2e_fail "no panel on screen"
  x="$(e2e_field "$rec" x)" y="$(e2e_field "$rec" y)"
  e2e_mouse_to $((x + 150)) $((y + 8))
  e2e_wait "the panel to be expanded ($E2E_EXPANDED_PX px)" "$E2E_TIMEOUT" e2e_panel_height_is "$E2E_EXPANDED_PX"
}

# ---------------------------------------------------------------------------------------------------------------
# The program and its store

# e2e_start_kestrix [VAR]: starts kestrix.exe from the program folder C:\kestrix and waits for its panel.
# The mouse is put where the panel appears, so the panel stays expanded after start.
e2e_start_kestrix() {
  local var="${1:-KX_PID}"
  # The copy that ran before may have ended for Linux but not yet for the Wine server, whose single-instance
  # mutex would then make this start a second copy; on a busy machine that takes a moment.
  e2e_wait "the Wine server to let go of the kestrix.exe that ran before" "$E2E_TIMEOUT" e2e_no_kestrix_process
  e2e_mouse_to 1000 100
  e2e_spawn "$var" "$E2E_PROGDIR/kestrix.exe"
  e2e_wait "the Kestrix panel to appear" "$E2E_TIMEOUT" e2e_panel_visible
}

e2e_no_kestrix_process() {
  local list
  list="$(e2e_wine "$E2E_TOOLS/kxwindows.exe" processes 2>/dev/null | tr -d '\r')" && [[ "$list" == *$'P\t'* ]] &&
    ! grep -a -q -i -P '\tname=kestrix\.exe$' <<<"$list"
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

# e2e_class_store_write NAME LIMIT: the class NAME with a store as a new class has (every slot 0, count 1, the
# limit, no `key`: the clicker switch is the data folder's), and NAME the class in use (`class`, in code page
# 936 as the program writes it). Prints the class's folder.
e2e_class_store_write() {
  local dir="$E2E_DATA/班级/$1" i
  mkdir -p "$dir"
  for i in $(seq 1 30); do e2e_number_form 0 >"$dir/$i"; done
  e2e_number_form 1 >"$dir/count"
  printf '%s\r\n' "$2" >"$dir/max"
  printf '%s\r\n' "$1" | iconv -f UTF-8 -t GBK >"$E2E_DATA/class"
  printf '%s' "$dir"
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

# e2e_kill_hard PID: ends the program at once, as a power cut or the task manager's "end process" would: no
# close path runs. Waits until the process is gone.
e2e_kill_hard() {
  disown "$1" 2>/dev/null # the shell still reaps it, but prints no "Killed" line for it
  kill -9 "$1" 2>/dev/null
  e2e_wait "process $1 to end after kill -9" "$E2E_TIMEOUT" e2e_gone "$1"
  e2e_wait_panel_gone
}

# e2e_wait_panel_gone: waits until the Wine server has dropped the panel of a program that ended (with it the
# single-instance mutex, so that the next start is not taken for a second instance).
e2e_wait_panel_gone() {
  e2e_wait "the panel to go away" "$E2E_TIMEOUT" e2e_no_panel
}
e2e_no_panel() { ! e2e_panel_visible; }

# e2e_expect_no_leftovers DIR: no file of an unfinished save (*.new) and no write probe (probe.tmp) in DIR.
e2e_expect_no_leftovers() {
  local left
  left="$(cd "$1" && ls -A -- *.new probe.tmp 2>/dev/null | paste -sd' ')"
  [[ -z "$left" ]] || e2e_fail "left behind in $(basename "$1"): $left"
  e2e_log "ok: no .new and no probe.tmp in $(basename "$1")"
}

# e2e_store_line FILE: FILE holds exactly one line, ending in CR LF (what every save writes).
e2e_store_line() {
  local text
  text="$(cat "$1"; printf x)" || return 1
  text="${text%x}"
  [[ "$text" == *$'\r\n' && "${text%$'\r\n'}" != *[$'\r\n']* ]]
}

# e2e_mount_readonly DIR: makes the folder truly read-only (root ignores permission bits) with a read-only
# bind mount of it onto itself, undone when the scenario ends, passed or failed.
e2e_mount_readonly() {
  local dir="$1"
  e2e_on_exit "mountpoint -q $(printf '%q' "$dir") && { umount $(printf '%q' "$dir") || umount -l $(printf '%q' "$dir"); }"
  mount --bind "$dir" "$dir" || e2e_fail "could not bind-mount $dir (needs root)"
  mount -o remount,bind,ro "$dir" || e2e_fail "could not make $dir read-only"
  if touch "$dir/.kx-write-test" 2>/dev/null; then
    rm -f "$dir/.kx-write-test"
    e2e_fail "$dir is still writable after the read-only mount"
  fi
  e2e_log "ok: $dir is mounted read-only"
}

# e2e_escaped TEXT: TEXT as kxwindows prints it (backslash, tab, CR and LF as \\ \t \r \n).
e2e_escaped() {
  local s="${1//\\/\\\\}"
  s="${s//$'\t'/\\t}"
  s="${s//$'\r'/\\r}"
  printf '%s' "${s//$'\n'/\\n}"
}

# e2e_windows_path UNIX_PATH: the same path as the program sees it (C:\...).
e2e_windows_path() {
  local rel="${1#"$WINEPREFIX"/drive_c/}"
  printf 'C:\\%s' "${rel//\//\\}"
}

e2e_expect_hidden() { # DESCRIPTION UNIX_PATH
  local rec
  rec="$(e2e_wine "$E2E_TOOLS/kxwindows.exe" attrib "$(e2e_windows_path "$2")" | tr -d '\r')"
  e2e_expect_eq "$1 hidden attribute" 1 "$(e2e_field "$rec" hidden)"
}

# ---------------------------------------------------------------------------------------------------------------
# The slideshow stand-in: Wine's notepad, holding a long text so that Page Up / Page Down visibly move its caret.

# e2e_start_notepad VAR: opens notepad with 300 numbered lines, caret at the end, and gives it the X focus.
e2e_start_notepad() {
  local var="$1"
  seq 1 300 | sed 's/$/\r/' >"$WINEPREFIX/drive_c/slides.txt"
  e2e_spawn "$var" notepad 'C:\slides.txt'
  e2e_wait "notepad to open" "$E2E_TIMEOUT" e2e_notepad_visible
  e2e_activate_notepad
  xdotool key ctrl+End
  e2e_wait "notepad's caret at the end" "$E2E_TIMEOUT" e2e_notepad_caret_is "$(e2e_notepad_length)"
}

e2e_notepad_visible() { e2e_window_list windows Notepad | grep -q $'^W\t'; }
e2e_notepad_xid() { xdotool search --onlyvisible --classname notepad.exe | head -1; }

# e2e_activate_notepad: the teacher clicks into the slideshow (X focus and Wine's foreground).
# A program that has just started may take the foreground after the click (Kestrix asks for it as it starts,
# and on a busy machine that request can come late): the teacher then clicks into the slideshow again.
e2e_activate_notepad() {
  local xid deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_foreground_is Notepad; do
    ((SECONDS < deadline)) || e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for: notepad to be the foreground window"
    xid="$(e2e_notepad_xid)"
    [[ -n "$xid" ]] || e2e_fail "no notepad window"
    timeout 10 xdotool windowactivate --sync "$xid" 2>/dev/null || timeout 10 xdotool windowfocus --sync "$xid"
    kx_wait_until 5 e2e_foreground_is Notepad && break
  done
}

e2e_notepad_edit() { e2e_window_list windows Notepad | grep -a -m1 -P '^C\t.*\tclass=Edit\t'; }
e2e_notepad_caret() { e2e_field "$(e2e_notepad_edit)" caret; }
e2e_notepad_caret_is() { [[ "$(e2e_notepad_caret)" == "$1" ]]; }
e2e_notepad_length() { wc -c <"$WINEPREFIX/drive_c/slides.txt"; }

# e2e_foreground_is CLASS: Wine's foreground window has this class.
e2e_foreground_is() {
  [[ "$(e2e_field "$(e2e_wine "$E2E_TOOLS/kxwindows.exe" foreground 2>/dev/null | tr -d '\r')" class)" == "$1" ]]
}

# ---------------------------------------------------------------------------------------------------------------
# Dialogs and message boxes: any visible top-level window with that title other than the panel itself
# (message boxes are titled "Kestrix" like the panel).

e2e_dialogs() { e2e_window_list windows | grep -a -v -P '^W\t.*\tclass=KestrixPanel\t'; }

# e2e_dialog TITLE: the record of the visible dialog with exactly this title.
e2e_dialog() { e2e_dialogs | grep -a -m1 -P "^W\t.*\ttitle=\Q$1\E\t"; }

e2e_dialog_count() { e2e_dialogs | grep -a -c -P "^W\t.*\ttitle=\Q$1\E\t"; }

# e2e_dialog_control TITLE TEXT_REGEX: the record of a control of that dialog whose text matches (anchored).
e2e_dialog_control() {
  local box hwnd
  box="$(e2e_dialog "$1")" || return 1
  hwnd="$(e2e_field "$box" hwnd)"
  e2e_dialogs | grep -a -m1 -P "^C\thwnd=[^\t]*\tparent=$hwnd\t.*\ttext=$2\t"
}

# e2e_dialog_click TITLE TEXT_REGEX: clicks the control (a button) of that dialog with this text.
e2e_dialog_click() {
  local rec
  rec="$(e2e_dialog_control "$1" "$2")" || e2e_fail "no control /$2/ in the dialog '$1'"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$rec")
  xdotool click 1
}

e2e_no_dialog() { ! e2e_dialog "$1" >/dev/null; }

# e2e_never SECONDS DESCRIPTION COMMAND...: checks for SECONDS that COMMAND never succeeds (something that
# must not happen, e.g. a question asked again); polls all along rather than sleeping once.
e2e_never() {
  local secs="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + secs))
  while ((SECONDS < deadline)); do
    if "$@" >/dev/null 2>&1; then
      e2e_fail "$what"
    fi
    sleep 0.2
  done
  e2e_log "ok: for ${secs}s, not: $what"
}

# e2e_set_limit TEXT: types TEXT into the limit box, then clicks the history box so that the limit box loses focus.
e2e_set_limit() {
  e2e_expand
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$(e2e_edit_box limit)")
  xdotool click --repeat 3 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 50 "$1"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$(e2e_edit_box history)")
  xdotool click 1
}
