#!/usr/bin/env bash
# A teacher triple-clicks 停止！ in a hurry, four times over: each burst is Stop, Continue, Stop with the clicks
# queued before the next tick of the rolling digits. Every Stop commits a number of its own: the history and
# the ring hold no number twice and count moves on by one per Stop. Then 40000 typed into the limit box is
# refused when the box is left, and the stored limit comes back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin fast_clicks

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=60 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX

# history_numbers: the numbers of the history box, one a line.
history_numbers() { e2e_history | sed 's/\\r\\n/\n/g' | grep -v '^$'; }
history_length() { history_numbers | wc -l; }
history_length_over() { (($(history_length) > $1)); }
message_is() { [[ "$(e2e_message_box_text Kestrix)" == "$1" ]]; }
limit_is() { [[ "$(e2e_field "$(e2e_edit_box limit)" text)" == "$1" ]]; }
stopped() { e2e_control '继续！' >/dev/null; }
panel_state() { printf '%s %s' "$(history_length)" "$(stopped && echo stopped || echo rolling)"; }

# triple_click_stop: waits for the digits to roll, then clicks 停止！ three times within a few milliseconds.
triple_click_stop() {
  local before
  e2e_expand
  before="$(e2e_big_number)"
  rolled() { [[ "$(e2e_big_number)" != "$before" ]]; }
  e2e_wait "the digits to roll" "$E2E_TIMEOUT" rolled
  # shellcheck disable=SC2046
  e2e_mouse_to $(e2e_center "$(e2e_control '停止！')")
  xdotool click --repeat 3 --delay 1 1
}

# settle: waits until the history and the button have stayed the same for two seconds, as read again and
# again (the clicks of a burst are queued at once and handled one after another, so this is soon even when
# the machine is busy).
settle() {
  local state next since=$SECONDS deadline=$((SECONDS + E2E_TIMEOUT))
  state="$(panel_state)"
  while ((SECONDS < deadline)); do
    next="$(panel_state)"
    if [[ "$next" != "$state" ]]; then
      state="$next" since=$SECONDS
    elif ((SECONDS - since >= 2)); then
      return 0
    fi
    sleep 0.2
  done
  e2e_fail "the panel did not settle within ${E2E_TIMEOUT}s after a burst of clicks"
}

# Now and then one click of a burst does not reach the button under Wine: the digits then stand after one Stop,
# or roll on after Stop and Continue. Such a burst still commits distinct numbers; a rolling panel is stopped with
# one more click. At least one burst must come through whole, or the fast clicks were never tried.
bursts=4 whole=0
for burst in $(seq 1 "$bursts"); do
  length="$(history_length)"
  triple_click_stop
  e2e_wait "the first Stop of burst $burst" "$E2E_TIMEOUT" history_length_over "$length"
  settle
  read -r after state <<<"$(panel_state)"
  if [[ "$state" == stopped && "$after" == $((length + 2)) ]]; then
    whole=$((whole + 1))
    e2e_log "ok: burst $burst committed two numbers"
  else
    e2e_log "burst $burst came through incomplete: $((after - length)) commit(s), $state"
    [[ "$state" == rolling ]] && e2e_stop_digits
  fi
  last="$(history_numbers | tail -1)"
  e2e_expect_eq "digits after burst $burst show the last commit" "$last" "$(e2e_big_number)"
  if ((burst < bursts)); then
    e2e_click_control '继续！'
    e2e_wait "the button to read 停止！" "$E2E_TIMEOUT" e2e_control '停止！'
  fi
done
((whole > 0)) || e2e_fail "no burst of three clicks came through whole"

mapfile -t drawn < <(history_numbers)
e2e_log "history: ${drawn[*]}"
e2e_log "ok: $whole of $bursts bursts came through whole; ${#drawn[@]} numbers committed"
e2e_expect_eq "distinct numbers in the history" "${#drawn[@]}" "$(printf '%s\n' "${drawn[@]}" | sort -u | wc -l)"
for n in "${drawn[@]}"; do
  ((10#$n >= 1 && 10#$n <= 60)) || e2e_fail "committed $n, outside 1..60"
done

e2e_set_limit 40000
e2e_wait "the refusal of 40000" "$E2E_TIMEOUT" message_is '你输入的 随机数上限 不当，请重新输入一个'
e2e_dialog_click Kestrix '确定'
e2e_wait "the message to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
e2e_wait "the stored limit 60 to come back" "$E2E_TIMEOUT" limit_is 60
e2e_never 2 "a second message after the restore" e2e_dialog Kestrix

e2e_close_kestrix "$KX"
for i in "${!drawn[@]}"; do
  E2E_RING[i]=$((10#${drawn[i]}))
done
E2E_COUNT=$((1 + ${#drawn[@]}))
e2e_expect_store
