#!/usr/bin/env bash
# The data folder is there but refuses every write (here a read-only mount of it): at start the hint line says
# that the data cannot be saved and where; the teacher still draws a number; on 关闭 a message box says that
# this lesson's numbers were not saved and names the folder; after it is answered the program ends, and the
# files in the folder are as they were, byte for byte.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin store_unwritable

E2E_RING=(9 14 52 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=4 E2E_MAX=60 E2E_KEY=0
e2e_store_write
before="$E2E_ARTIFACTS/store-before"
cp -a "$E2E_DATA" "$before"
e2e_mount_readonly "$E2E_DATA"

# What the hint line shows of a folder (ASCII path): the whole path when it fits in 20 columns, else the drive,
# "\..." and as many whole trailing folders as fit.
hint_path() {
  local path="$1" drive="${1%%\\*}" tail="" rest="$1" last
  if ((${#path} <= 20)); then
    printf '%s' "$path"
    return
  fi
  while [[ "$rest" == *\\* ]]; do
    last="\\${rest##*\\}"
    ((${#last} + ${#tail} <= 20 - ${#drive} - 4)) || break
    tail="$last$tail"
    rest="${rest%\\*}"
  done
  printf '%s\\...%s' "$drive" "$tail"
}

folder="$(e2e_windows_path "$E2E_DATA")"
e2e_start_kestrix KX
e2e_expect_eq "hint line" "$(e2e_escaped "数据无法保存"$'\r\n'"$(hint_path "$folder")")" \
  "$(e2e_control_text '数据无法保存.*')"
e2e_expect_eq "upper limit loaded from the read-only folder" 60 "$(e2e_field "$(e2e_edit_box limit)" text)"

# Drawing works as always.
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_expect_match "number drawn" '^[0-9]{2}$' "$n"
e2e_expect_eq "history" "\\r\\n$n" "$(e2e_history)"
for v in 9 14 52; do
  ((10#$n != v)) || e2e_fail "drew $v, which is in the ring"
done
e2e_expect_eq "hint line after the draw" "$(e2e_escaped "数据无法保存"$'\r\n'"$(hint_path "$folder")")" \
  "$(e2e_control_text '数据无法保存.*')"

# 关闭: the save fails, and the teacher is told so before the program ends.
e2e_expand
e2e_click_control '关闭'
e2e_wait "the message box about the lost numbers" "$E2E_TIMEOUT" e2e_dialog Kestrix
e2e_screenshot save-failed >/dev/null
e2e_expect_eq "message box text" "$(e2e_escaped "本节课抽取的号码未能保存，数据文件夹无法写入："$'\r\n'"$folder")" \
  "$(e2e_message_box_text Kestrix)"
e2e_message_box_has_icon Kestrix || e2e_fail "the message box shows no icon"
e2e_log "ok: the message box shows an icon"
kill -0 "$KX" 2>/dev/null || e2e_fail "kestrix.exe ended before the message box was answered"
e2e_dialog_click Kestrix '(确定|OK)'
e2e_wait_exit "$KX" "kestrix.exe to end after the message box is answered"
e2e_expect_eq "message boxes left" 0 "$(e2e_dialog_count Kestrix)"

# Nothing in the folder changed, and nothing was added.
e2e_expect_eq "files in the data folder" "$(ls -A "$before" | sort | paste -sd' ')" \
  "$(ls -A "$E2E_DATA" | sort | paste -sd' ')"
for file in "$before"/*; do
  cmp -s "$file" "$E2E_DATA/$(basename "$file")" || e2e_fail "$(basename "$file") changed in the read-only folder"
done
e2e_log "ok: every store file is unchanged byte for byte"
e2e_expect_store
