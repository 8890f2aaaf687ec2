#!/usr/bin/env bash
# A class whose folder refuses every write for a while (the stick's class folder read-only), then takes them
# again, with a class list that names its students. The first draw in the class shows its name but cannot be
# saved: the hint line says "数据无法保存". The folder writable again, the next draw is saved, and with it what
# the first could not store: the class's count, both slots, and the record's two lines in order (the header
# with 姓名 first, each line with its own draw's name); the usual hint comes back. The data folder's own store
# is never touched, and the close shows no message.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin class_writable_again

own_ring=(3 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_RING=("${own_ring[@]}")
E2E_COUNT=3 E2E_MAX=60 E2E_KEY=0
e2e_store_write
class="$(e2e_class_store_write 四年一班 7)" # 7 students: a draw avoids the last 2
names=("" 王小明 李华 张伟 刘洋 陈静 杨帆 赵磊)
{
  printf '\xef\xbb\xbf学号\t姓名\r\n'
  for n in 1 2 3 4 5 6 7; do printf '%d\t%s\r\n' "$n" "${names[n]}"; done
} >"$class/名单.txt"
E2E_EXPANDED_PX=240 # 3600 twips at 96 DPI: the name's row under the digits
e2e_mount_readonly "$class"

strip_is() { e2e_control "$1" >/dev/null; }
warning_shown() { e2e_control '数据无法保存.*' >/dev/null; }
usual_hint_shown() { e2e_control '拖动空白处可移动窗体\\r\\n鼠标移开可隐藏界面' >/dev/null; }
name_shown() { # NAME: a visible label of the panel reads NAME
  local rec
  rec="$(e2e_control "$1")" && [[ "$(e2e_field "$rec" visible)" == 1 ]]
}

e2e_start_kestrix KX
e2e_wait "the strip to show the class" "$E2E_TIMEOUT" strip_is '四年一班'
first="$(e2e_draw)"
e2e_wait "the name of $first under the digits" "$E2E_TIMEOUT" name_shown "${names[first]}"
e2e_wait "the hint line to say that the data cannot be saved" "$E2E_TIMEOUT" warning_shown
e2e_expect_bytes "the class's count, not saved" "$class/count" $' 1 \r\n'
[[ ! -e "$class/抽取记录.csv" ]] || e2e_fail "a record was written into the read-only class folder"
e2e_log "ok: $first (${names[first]}) drawn, not saved, and the hint says so"

umount "$class" || umount -l "$class"
touch "$class/.kx-write-test" && rm "$class/.kx-write-test" || e2e_fail "the class folder is still read-only"
second="$(e2e_draw)"
((second != first)) || e2e_fail "the second draw repeats $first"
e2e_wait "the name of $second under the digits" "$E2E_TIMEOUT" name_shown "${names[second]}"
e2e_wait "the usual hint to come back" "$E2E_TIMEOUT" usual_hint_shown
e2e_expect_bytes "the class's count, with both draws" "$class/count" $' 3 \r\n'
e2e_expect_bytes "slot 1: the draw that could not be saved" "$class/1" "$(e2e_number_form "$first")"$'\n'
e2e_expect_bytes "slot 2: the draw that was" "$class/2" "$(e2e_number_form "$second")"$'\n'
e2e_expect_no_leftovers "$class"
time_re='[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
today="$(date +%F)"
record="$(cat "$class/抽取记录.csv"; printf x)"
[[ "${record%x}" =~ ^$'\xef\xbb\xbf'日期,时间,号码,上限,姓名$'\r\n'$today,$time_re,$first,7,${names[first]}$'\r\n'$today,$time_re,$second,7,${names[second]}$'\r\n'$ ]] ||
  e2e_fail "the class's record: [$(printf '%s' "${record%x}" | tr -d '\r')]"
e2e_log "ok: the class's record holds both draws, the one that could not be written first"

e2e_close_kestrix "$KX"
e2e_expect_eq "message boxes at the close" 0 "$(e2e_dialog_count Kestrix)"
E2E_RING=("${own_ring[@]}") E2E_COUNT=3
e2e_expect_store
[[ ! -e "$E2E_DATA/抽取记录.csv" ]] || e2e_fail "the data folder's own store got a record"
