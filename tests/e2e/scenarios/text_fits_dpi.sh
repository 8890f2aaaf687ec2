#!/usr/bin/env bash
# At 96, 120 and 144 DPI, on a system without 黑体 and 宋体 (Wine draws substitutes with a taller ascent and
# wider digits), a teacher with a data folder of their own stops the digits and sees the whole number: the ink
# of the digits lies inside the big number's label, clear of its edges. The hint line and, in About, the
# description are not cut at the bottom or on the right either; nor is the two-line hint of a dareri.txt that
# cannot be read.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin text_fits_dpi

# set_dpi DPI: the DPI Wine gives the programs started after this (through a fresh Wine server).
set_dpi() {
  e2e_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || return 1
  wineserver -k 2>/dev/null
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
}
e2e_on_exit 'set_dpi 96 || e2e_log "could not set the DPI back to 96"' # the other scenarios run at 96 DPI

# ink_box PNG X Y W H: "left top right bottom" (inclusive, relative to the region) of the pixels in the region
# that differ clearly from its most common colour (the label's back colour); "none" when there are none.
ink_box() {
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

# uncovered RECORD WINDOW: "x y w h" of the part of a control that the window's other controls do not cover.
# The labels lie under the window's own controls; those that overlap a label's top rows or right columns
# (the remote switch, the ？ button, the history box) cut it there; so does the window's right edge.
uncovered() {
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

# expect_whole WHAT EDGES PNG RECORD WINDOW: the ink within the uncovered part of the control keeps off those
# of its edges (letters of "ltrb") a glyph cut there would touch.
expect_whole() {
  local what="$1" edges="$2" png="$3" x y w h left top right bottom cut=""
  read -r x y w h <<<"$(uncovered "$4" "$5")"
  read -r left top right bottom <<<"$(ink_box "$png" "$x" "$y" "$w" "$h")"
  [[ "$left" != none ]] || e2e_fail "$what: no ink at all in ${w}x${h}+$x+$y"
  e2e_log "$what: ink $left,$top..$right,$bottom in ${w}x${h} at $x,$y"
  [[ "$edges" == *l* ]] && ((left == 0)) && cut+=" left"
  [[ "$edges" == *t* ]] && ((top == 0)) && cut+=" top"
  [[ "$edges" == *r* ]] && ((right == w - 1)) && cut+=" right"
  [[ "$edges" == *b* ]] && ((bottom == h - 1)) && cut+=" bottom"
  [[ -z "$cut" ]] || e2e_fail "$what: cut off, the ink ($left,$top..$right,$bottom) reaches the$cut edge of ${w}x${h}"
}

left_of_panel() {
  local about
  about="$(e2e_dialog '关于 Kestrix')" || return 1
  (($(e2e_field "$about" x) + $(e2e_field "$about" w) <= $(e2e_field "$(e2e_panel)" x)))
}

check_at() { # DPI
  local dpi="$1" panel shot number hint about xid
  set_dpi "$dpi" || e2e_fail "could not set the DPI to $dpi"
  E2E_EXPANDED_PX=$(((3240 * dpi + 720) / 1440))
  e2e_start_kestrix KX
  e2e_expand
  e2e_stop_digits
  shot="$(e2e_screenshot "panel-$dpi")"
  panel="$(e2e_panel)"
  number="$(e2e_window_list windows KestrixPanel | grep -a -m1 -P '^C\t(?!.*\tclass=Edit\t).*\ttext=[0-9]{2}\t')" ||
    e2e_fail "no big number at $dpi DPI"
  expect_whole "number $(e2e_field "$number" text) at $dpi DPI" ltrb "$shot" "$number" "$panel"
  hint="$(e2e_control '数据将保存在\\r\\n自定义位置')" || e2e_fail "no custom-folder hint at $dpi DPI"
  expect_whole "hint line at $dpi DPI" rb "$shot" "$hint" "$panel"

  # About opens at the centre of the panel's monitor, where the panel (always on top) can cover part of it: moved aside.
  e2e_click_control '关于'
  e2e_wait "the About dialog" "$E2E_TIMEOUT" e2e_dialog_control '关于 Kestrix' '作者：.*'
  xid="$(xdotool search --onlyvisible --name '^关于 Kestrix$' | head -1)"
  xdotool windowmove --sync "$xid" 0 0
  e2e_wait "the About dialog to move left of the panel" "$E2E_TIMEOUT" left_of_panel
  shot="$(e2e_screenshot "about-$dpi")"
  about="$(e2e_dialog '关于 Kestrix')"
  expect_whole "About description at $dpi DPI" rb "$shot" "$(e2e_dialog_control '关于 Kestrix' '作者：.*')" "$about"
  xdotool windowactivate --sync "$xid" 2>/dev/null
  xdotool key Escape
  e2e_wait "the About dialog to close" "$E2E_TIMEOUT" e2e_no_dialog '关于 Kestrix'
  e2e_close_kestrix "$KX"
}

# unreadable_hint_at DPI: with a dareri.txt that cannot be read (broken UTF-8 after its mark), the hint line
# says so in two lines, whole.
unreadable_hint_at() {
  local dpi="$1" shot hint
  printf '\xEF\xBB\xBFC:\\\xE7\x8F\r\n' >"$E2E_PROGDIR/dareri.txt"
  e2e_start_kestrix KX
  e2e_expand
  hint="$(e2e_control 'dareri\.txt 无法读取\\r\\n数据将保存在默认位置')" ||
    e2e_fail "no hint of an unreadable dareri.txt at $dpi DPI"
  shot="$(e2e_screenshot "unreadable-hint-$dpi")"
  expect_whole "hint of an unreadable dareri.txt at $dpi DPI" rb "$shot" "$hint" "$(e2e_panel)"
  e2e_close_kestrix "$KX"
}

for dpi in 96 120 144; do
  # A data folder of one's own: the hint line reads 数据将保存在 / 自定义位置, in two lines.
  printf 'C:\\kxdata\r\n' >"$E2E_PROGDIR/dareri.txt"
  check_at "$dpi"
  unreadable_hint_at "$dpi"
done
