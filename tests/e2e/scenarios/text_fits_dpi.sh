#!/usr/bin/env bash
# At 96, 120 and 144 DPI, on a system without 黑体 and 宋体 (Wine draws substitutes with a taller ascent and
# wider digits), a teacher with a data folder of their own stops the digits and sees the whole number: the ink
# of the digits lies inside the big number's label, clear of its edges. The hint line and, in About, the
# description are not cut at the bottom or on the right either; nor is the two-line hint of a dareri.txt that
# cannot be read.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin text_fits_dpi

e2e_dpi_back_at_exit

left_of_panel() {
  local about
  about="$(e2e_dialog '关于 Kestrix')" || return 1
  (($(e2e_field "$about" x) + $(e2e_field "$about" w) <= $(e2e_field "$(e2e_panel)" x)))
}

check_at() { # DPI
  local dpi="$1" panel shot number hint about xid
  e2e_set_dpi "$dpi" || e2e_fail "could not set the DPI to $dpi"
  E2E_EXPANDED_PX=$(((3240 * dpi + 720) / 1440))
  e2e_start_kestrix KX
  e2e_expand
  e2e_stop_digits
  shot="$(e2e_screenshot "panel-$dpi")"
  panel="$(e2e_panel)"
  number="$(e2e_window_list windows KestrixPanel | grep -a -m1 -P '^C\t(?!.*\tclass=Edit\t).*\ttext=[0-9]{2}\t')" ||
    e2e_fail "no big number at $dpi DPI"
  e2e_expect_whole "number $(e2e_field "$number" text) at $dpi DPI" ltrb "$shot" "$number" "$panel"
  hint="$(e2e_control '数据将保存在\\r\\n自定义位置')" || e2e_fail "no custom-folder hint at $dpi DPI"
  e2e_expect_whole "hint line at $dpi DPI" rb "$shot" "$hint" "$panel"

  # About opens at the centre of the panel's monitor, where the panel (always on top) can cover part of it: moved aside.
  e2e_click_control '关于'
  e2e_wait "the About dialog" "$E2E_TIMEOUT" e2e_dialog_control '关于 Kestrix' '作者：.*'
  xid="$(xdotool search --onlyvisible --name '^关于 Kestrix$' | head -1)"
  xdotool windowmove --sync "$xid" 0 0
  e2e_wait "the About dialog to move left of the panel" "$E2E_TIMEOUT" left_of_panel
  shot="$(e2e_screenshot "about-$dpi")"
  about="$(e2e_dialog '关于 Kestrix')"
  e2e_expect_whole "About description at $dpi DPI" rb "$shot" "$(e2e_dialog_control '关于 Kestrix' '作者：.*')" "$about"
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
  e2e_expect_whole "hint of an unreadable dareri.txt at $dpi DPI" rb "$shot" "$hint" "$(e2e_panel)"
  e2e_close_kestrix "$KX"
}

for dpi in 96 120 144; do
  # A data folder of one's own: the hint line reads 数据将保存在 / 自定义位置, in two lines.
  printf 'C:\\kxdata\r\n' >"$E2E_PROGDIR/dareri.txt"
  check_at "$dpi"
  unreadable_hint_at "$dpi"
done
