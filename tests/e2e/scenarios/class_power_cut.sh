#!/usr/bin/env bash
# Kills at any moment of a draw in a class: in each round the teacher stops the digits in the class 四年一班 and
# the program is killed hard (kill -9, no close path) 0..60 ms after the click was sent. After each round the
# next start leaves no .new and no probe.tmp in the class's folder, and the class's store is whole: every file
# one line ending in CR LF, the slots below `count` distinct numbers 1..52, the slots from `count` on empty, the
# data folder's own store untouched. At the end one more draw, and the class's record is whole: the mark and the
# header first, every line ended, each a draw of today or the start of one that a kill tore, the last one whole.
# KX_CLASS_CUT_ROUNDS sets the number of rounds (default 8), KX_CLASS_CUT_SEED the random choices.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_power_cut

ROUNDS="${KX_CLASS_CUT_ROUNDS:-8}"
seed="${KX_CLASS_CUT_SEED:-$$}"
RANDOM=$seed
e2e_log "seed $seed (KX_CLASS_CUT_SEED=$seed repeats these rounds)"

E2E_RING=(7 8 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=4 E2E_MAX=60 E2E_KEY=0
e2e_store_write
class="$(e2e_class_store_write 四年一班 52)"
record="$class/抽取记录.csv"

number_in() { tr -d ' \r\n' <"$1"; }
# check_class_store: the class's store is whole and consistent; prints its count.
check_class_store() {
  local c i v j
  for i in $(seq 1 30) count max; do
    e2e_store_line "$class/$i" || e2e_fail "the class's file $i is not one whole line: [$(od -An -c "$class/$i" | tr -s ' ')]"
  done
  e2e_expect_no_leftovers "$class"
  c="$(number_in "$class/count")"
  [[ "$c" =~ ^[0-9]+$ ]] && ((c >= 1 && c <= 31)) || e2e_fail "the class's count is '$c'"
  for i in $(seq 1 30); do
    v="$(number_in "$class/$i")"
    if ((i < c)); then
      [[ "$v" =~ ^[0-9]+$ ]] && ((v >= 1 && v <= 52)) || e2e_fail "slot $i holds '$v' below count $c"
      for ((j = 1; j < i; j++)); do
        [[ "$(number_in "$class/$j")" != "$v" ]] || e2e_fail "slot $i holds $v, as slot $j does"
      done
    else
      [[ "$v" == 0 ]] || e2e_fail "slot $i holds '$v' from count $c on"
    fi
  done
  e2e_expect_bytes "the class's max" "$class/max" $'52\r\n'
  printf '%d' "$c"
}

strip_is() { e2e_control "$1" >/dev/null; }
before=1
for ((round = 1; round <= ROUNDS; round++)); do
  delay=$((RANDOM % 61))
  printf -v pause '0.%03d' "$delay"
  e2e_start_kestrix KX
  [[ "$(tr '\0' ' ' <"/proc/$KX/cmdline")" == *kestrix.exe* ]] || e2e_fail "process $KX is not kestrix.exe"
  e2e_wait "the strip to show the class" "$E2E_TIMEOUT" strip_is '四年一班'
  e2e_expand
  rec="$(e2e_control '停止！')" || e2e_fail "no 停止！ on the panel"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$rec")
  disown "$KX"
  (sleep "$pause" && kill -9 "$KX") 2>/dev/null &
  killer=$!
  xdotool click 1
  wait "$killer" || e2e_log "round $round: the program had ended before the kill"
  e2e_wait "kestrix.exe to end after kill -9" "$E2E_TIMEOUT" e2e_gone "$KX"
  e2e_wait_panel_gone

  e2e_start_kestrix KX
  e2e_wait "the strip to show the class after the kill" "$E2E_TIMEOUT" strip_is '四年一班'
  e2e_close_kestrix "$KX"
  after="$(check_class_store)"
  ((after == before || after == before + 1)) || e2e_fail "count went from $before to $after in one draw"
  e2e_log "round $round: kill after $delay ms: count $before -> $after"
  before=$after
  E2E_RING=(7 8 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0) E2E_COUNT=4
  e2e_expect_store
done

# One more draw: the record ends whatever a kill tore, and takes the draw on a line of its own.
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
last="$((10#$(e2e_big_number)))"
e2e_close_kestrix "$KX"
[[ "$(head -c 3 "$record" | od -An -tx1 | tr -d ' \n')" == efbbbf ]] || e2e_fail "the class's record has no byte order mark"
[[ "$(tail -c 2 "$record" | od -An -tx1 | tr -d ' \n')" == 0d0a ]] || e2e_fail "the record's last line is not ended"
today="$(date +%F)"
whole="^$today,[0-2][0-9]:[0-5][0-9]:[0-5][0-9],[0-9]+,52\$"
n=0 torn=0
while IFS= read -r text; do
  n=$((n + 1))
  [[ "$text" == *$'\r' ]] || e2e_fail "line $n of the record is not ended by CR LF"
  text="${text%$'\r'}"
  if ((n == 1)); then
    e2e_expect_eq "the record's header" $'\xef\xbb\xbf日期,时间,号码,上限' "$text"
  elif [[ ! "$text" =~ $whole ]]; then
    # Torn by a kill: the start of a line of today, ended by the next append.
    [[ "$text" =~ ^[0-9:,-]+$ && "${today:0:${#text}}" == "${text:0:${#today}}" ]] ||
      e2e_fail "line $n of the record is neither a draw of today nor the start of one: [$text]"
    torn=$((torn + 1))
  fi
done <"$record"
e2e_expect_match "the record's last line" "^$today,[0-2][0-9]:[0-5][0-9]:[0-5][0-9],$last,52\$" "$(tail -n 1 "$record" | tr -d '\r')"
e2e_log "ok: the record holds $((n - 1)) lines under its header ($torn torn by a kill and ended), the last $last"
