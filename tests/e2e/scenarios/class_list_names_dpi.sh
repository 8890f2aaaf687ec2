#!/usr/bin/env bash
# The student's name under the digits, whole at 96 and 144 DPI on a system without 黑体 (Wine draws a
# substitute): for a name of 2, of 4 and of 12 characters (the most the panel shows), each the name of every
# number of the class list in turn, a Stop shows the number's name on a label that lies inside the panel, and
# the name's ink lies inside that label, clear of its edges. The screenshots stay in the artifacts
# (names-<DPI>-<characters>.png).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_list_names_dpi
e2e_dpi_back_at_exit

# The names by their number of characters; the numeral tells the class's 5 students apart.
numerals=(零 一 二 三 四 五)
name_of() { # CHARACTERS N
  case "$1" in
    2) printf '王%s' "${numerals[$2]}" ;;
    4) printf '欧阳晓%s' "${numerals[$2]}" ;;
    12) printf '欧阳春花秋月夏雨冬雪东%s' "${numerals[$2]}" ;;
  esac
}
# list_of CHARACTERS: 名单.txt as Notepad saves it (UTF-8 after its mark, CR LF), every name that long.
list_of() {
  local n
  printf '\xef\xbb\xbf学号\t姓名\r\n'
  for n in 1 2 3 4 5; do printf '%d\t%s\r\n' "$n" "$(name_of "$1" "$n")"; done
}

# inside RECORD OUTER: the rectangle of RECORD lies within OUTER's.
inside() {
  local x y w h ox oy ow oh
  x="$(e2e_field "$1" x)" y="$(e2e_field "$1" y)" w="$(e2e_field "$1" w)" h="$(e2e_field "$1" h)"
  ox="$(e2e_field "$2" x)" oy="$(e2e_field "$2" y)" ow="$(e2e_field "$2" w)" oh="$(e2e_field "$2" h)"
  ((x >= ox && y >= oy && x + w <= ox + ow && y + h <= oy + oh))
}
rect() { printf '%sx%s+%s+%s' "$(e2e_field "$1" w)" "$(e2e_field "$1" h)" "$(e2e_field "$1" x)" "$(e2e_field "$1" y)"; }
name_label() { # NAME: the record of the visible label that reads NAME
  local rec
  rec="$(e2e_control "$1")" && [[ "$(e2e_field "$rec" visible)" == 1 ]] && printf '%s\n' "$rec"
}

# name_whole_at DPI CHARACTERS: the list rewritten with names of that length, a Stop, and the name checked.
name_whole_at() {
  local dpi="$1" characters="$2" n name label panel shot
  list_of "$characters" >"$E2E_DATA/名单.txt"
  e2e_expand
  if e2e_control '继续！' >/dev/null; then
    e2e_click_control '继续！'
    e2e_wait "the digits to roll again" "$E2E_TIMEOUT" e2e_control '停止！'
  fi
  e2e_stop_digits
  n="$((10#$(e2e_big_number)))"
  name="$(name_of "$characters" "$n")"
  e2e_wait "the name of $n ($characters characters) under the digits" "$E2E_TIMEOUT" name_label "$name"
  label="$(name_label "$name")"
  panel="$(e2e_panel)"
  e2e_expect_eq "the panel's height at $dpi DPI" "$E2E_EXPANDED_PX" "$(e2e_field "$panel" h)"
  inside "$label" "$panel" || e2e_fail "the name's label ($(rect "$label")) is not inside the panel ($(rect "$panel"))"
  e2e_log "ok: the name's label $(rect "$label") lies inside the panel $(rect "$panel")"
  shot="$(e2e_screenshot "names-$dpi-$characters")"
  e2e_expect_whole "$n $name at $dpi DPI" ltrb "$shot" "$label" "$panel"
}

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=5 E2E_KEY=0
for dpi in 96 144; do
  e2e_set_dpi "$dpi" || e2e_fail "could not set the DPI to $dpi"
  e2e_store_write
  list_of 2 >"$E2E_DATA/名单.txt"
  E2E_EXPANDED_PX=$(((3600 * dpi + 720) / 1440)) # the name's row under the digits: 3600 twips
  e2e_start_kestrix KX
  for characters in 2 4 12; do
    name_whole_at "$dpi" "$characters"
  done
  e2e_close_kestrix "$KX"
done
