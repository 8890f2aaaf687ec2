#!/usr/bin/env bash
# Power cuts during a save: in each round the teacher draws (停止！; or 停止！ 继续！ 停止！; or 停止！ then 关闭)
# and the program is killed hard (kill -9, no close path) at a random moment 0..60 ms after the last click
# was sent.
# After the next start and a clean 关闭 the store must be whole and all-old or all-new, never a mix: every file
# one line ending in CR LF, no .new left, and for the ring slots the round could fill (k and k + 1, both empty
# before) every slot below `count` holds a number 1..60 found nowhere else in the ring, every slot from `count`
# on is still empty, and all other files are as before.
# Every second round a folder (holding a file of the teacher's) stands where another ring slot should be, so that
# every save at close has a replace that fails in its middle: the rest of the store must still be all-old or
# all-new, and the folder is left alone.
# KX_POWER_CUT_ROUNDS sets the number of rounds (default 16), KX_POWER_CUT_SEED the random choices.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin power_cut

ROUNDS="${KX_POWER_CUT_ROUNDS:-16}"
# The slots and the moments of the kills come from $RANDOM; KX_POWER_CUT_SEED repeats a run's choices.
seed="${KX_POWER_CUT_SEED:-$$}"
RANDOM=$seed
e2e_log "seed $seed (KX_POWER_CUT_SEED=$seed repeats these rounds)"
declare -A outcomes=()
interrupted=0
kills_too_late=0 # the program had ended by itself (a clean 关闭) before the kill

# prepare K BLOCKED: a store whose slots K and K + 1 are empty and count is K; every other slot holds slot + 30,
# but slot BLOCKED (0: none) is a folder.
prepare() {
  local k="$1" blocked="$2" i
  E2E_RING=()
  for i in $(seq 1 30); do
    if ((i == k || i == k + 1)); then E2E_RING+=(0); else E2E_RING+=($((i + 30))); fi
  done
  E2E_COUNT=$k E2E_MAX=60 E2E_KEY=0
  rm -rf "$E2E_DATA"
  e2e_store_write
  if ((blocked)); then
    rm "$E2E_DATA/$blocked"
    mkdir "$E2E_DATA/$blocked"
    printf 'x\r\n' >"$E2E_DATA/$blocked/note.txt"
  fi
}

# number_in FILE: the number a store file holds (" 7 \r\n" -> 7).
number_in() { tr -d ' \r\n' <"$1"; }

# check_store K LOWEST HIGHEST BLOCKED: the store after the round is whole and consistent, with count in
# LOWEST..HIGHEST; slot BLOCKED (0: none) is still the teacher's folder.
check_store() {
  local k="$1" lowest="$2" highest="$3" blocked="$4" c i v j
  if ((blocked)); then
    [[ -f "$E2E_DATA/$blocked/note.txt" ]] || e2e_fail "the folder in place of slot $blocked is gone"
  fi
  for i in $(seq 1 30) count max key; do
    [[ "$i" == "$blocked" ]] && continue
    e2e_store_line "$E2E_DATA/$i" || e2e_fail "store file $i is not one whole line: [$(od -An -c "$E2E_DATA/$i" | tr -s ' ')]"
  done
  e2e_expect_no_leftovers "$E2E_DATA"
  c="$(number_in "$E2E_DATA/count")"
  [[ "$c" =~ ^[0-9]+$ ]] && ((c >= lowest && c <= highest)) ||
    e2e_fail "count is '$c' after the round, expected $lowest..$highest"
  for i in $(seq 1 30); do
    if ((i == k || i == k + 1)); then
      v="$(number_in "$E2E_DATA/$i")"
      if ((i < c)); then
        [[ "$v" =~ ^[0-9]+$ ]] && ((v >= 1 && v <= 60)) || e2e_fail "slot $i holds '$v' below count $c (a mix)"
        for j in $(seq 1 30); do
          ((j == i || j == blocked)) && continue
          [[ "$(number_in "$E2E_DATA/$j")" != "$v" ]] || e2e_fail "slot $i holds $v, which slot $j holds too"
        done
      else
        e2e_expect_bytes "slot $i from count $c on (a mix otherwise)" "$E2E_DATA/$i" $' 0 \r\n'
      fi
    elif ((i != blocked)); then
      e2e_expect_bytes "slot $i" "$E2E_DATA/$i" "$(e2e_number_form "${E2E_RING[i - 1]}")"$'\n'
    fi
  done
  e2e_expect_bytes "max" "$E2E_DATA/max" $'60\r\n'
  e2e_expect_bytes "key" "$E2E_DATA/key" $'0\r\n'
  CHECKED_COUNT=$c
}

# click_and_cut CAPTION: puts the mouse on the control, then clicks it while a timer already runs that kills
# the program $pause seconds after the click was sent (so a kill can land before, during or after the work the
# click starts).
click_and_cut() {
  local rec killer
  rec="$(e2e_control "$1")" || e2e_fail "no control with text /$1/ on the panel"
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$rec")
  disown "$KX" # the shell still reaps it, but prints no "Killed" line for it
  (sleep "$pause" && kill -9 "$KX") 2>/dev/null &
  killer=$!
  xdotool click 1
  KILLED=yes
  wait "$killer" || KILLED=no
  e2e_wait "kestrix.exe to end after kill -9" "$E2E_TIMEOUT" e2e_gone "$KX"
  e2e_wait_panel_gone
}

for ((round = 1; round <= ROUNDS; round++)); do
  k=$((1 + RANDOM % 29))
  delay=$((RANDOM % 61))
  blocked=0
  if ((round % 2 == 0)); then
    blocked=$((1 + RANDOM % 30))
    while ((blocked == k || blocked == k + 1)); do blocked=$((1 + RANDOM % 30)); done
  fi
  prepare "$k" "$blocked"
  printf -v pause '0.%03d' "$delay"
  e2e_start_kestrix KX
  # The pid is the Windows process itself (wine execs into it), so the kill leaves it no time to tidy up.
  [[ "$(tr '\0' ' ' <"/proc/$KX/cmdline")" == *kestrix.exe* ]] || e2e_fail "process $KX is not kestrix.exe"
  e2e_expand
  case $((round % 4)) in
    1 | 2)
      acts="停止！"
      lowest=$k highest=$((k + 1))
      click_and_cut '停止！'
      ;;
    3)
      acts="停止！ 继续！ 停止！"
      lowest=$((k + 1)) highest=$((k + 2))
      e2e_stop_digits
      e2e_click_control '继续！'
      e2e_wait "the button to read 停止！ again" "$E2E_TIMEOUT" e2e_control '停止！'
      click_and_cut '停止！'
      ;;
    0)
      # The draw is committed before 关闭 is clicked; the kill then falls into the save at close.
      acts="停止！ 关闭"
      lowest=$((k + 1)) highest=$((k + 1))
      e2e_stop_digits
      click_and_cut '关闭'
      ;;
  esac
  # What the kill left: a save cut after its count.new was written whole must be finished by the next start,
  # one cut earlier must be dropped (count stays as it is on disk).
  pending="$(cd "$E2E_DATA" && ls -- *.new 2>/dev/null | paste -sd' ')"
  expected_count="$(number_in "$E2E_DATA/count")"
  if [[ -n "$pending" ]]; then
    interrupted=$((interrupted + 1))
    complete=1
    for file in "$E2E_DATA"/*.new; do e2e_store_line "$file" || complete=0; done
    if ((complete)) && [[ -f "$E2E_DATA/count.new" ]]; then
      expected_count="$(number_in "$E2E_DATA/count.new")"
      pending+=", to be finished"
    else
      pending+=", to be dropped"
    fi
    e2e_log "the kill cut a save: $pending"
  fi

  # The next start finishes or drops what the kill cut; then a clean close.
  e2e_start_kestrix KX
  e2e_expect_no_leftovers "$E2E_DATA"
  e2e_close_kestrix "$KX"
  check_store "$k" "$lowest" "$highest" "$blocked"
  e2e_expect_eq "count after the next start" "$expected_count" "$CHECKED_COUNT"
  if ((CHECKED_COUNT == k)); then result=old; else result="new+$((CHECKED_COUNT - k))"; fi
  outcomes[$result]=$((${outcomes[$result]:-0} + 1))
  [[ "$KILLED" == yes ]] || kills_too_late=$((kills_too_late + 1))
  note=""
  ((blocked)) && note=" (slot $blocked a folder)"
  e2e_log "round $round: slot $k$note, $acts, kill after $delay ms (hit a live process: $KILLED): $result${pending:+ (cut save: $pending)}"
done

summary=""
for result in $(printf '%s\n' "${!outcomes[@]}" | sort); do summary+=" $result=${outcomes[$result]}"; done
e2e_log "ok: $ROUNDS rounds, every store whole and all-old or all-new:$summary; kills that cut a save: $interrupted; program already ended at the kill: $kills_too_late"
