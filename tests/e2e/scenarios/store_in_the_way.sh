#!/usr/bin/env bash
# Real folders where store files should be. (1) A folder `5` and the .new files of a save cut during its
# replaces: the start finishes what it can (slot 6, the limit and count take their new values), leaves no .new
# behind, and a lesson whose draws all land closes without a word although slot 5 can never be written.
# (2) Empty folders named count.new and 3.new: the start removes them and the draws are kept. (3) A folder
# named count.new that holds a file: the hint line says at once that the data cannot be saved; a lesson with
# no draw closes without a word.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin store_in_the_way

default_hint="$(e2e_escaped $'拖动空白处可移动窗体\r\n鼠标移开可隐藏界面')"

# (1)
E2E_RING=(1 2 3 4 0 6 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=8 E2E_MAX=45 E2E_KEY=0
e2e_store_write
rm "$E2E_DATA/5"
mkdir "$E2E_DATA/5"
printf 'a file of the teacher\r\n' >"$E2E_DATA/5/note.txt"
printf ' 50 \r\n' >"$E2E_DATA/5.new"
printf ' 60 \r\n' >"$E2E_DATA/6.new"
printf '99\r\n' >"$E2E_DATA/max.new"
printf ' 9 \r\n' >"$E2E_DATA/count.new"
e2e_start_kestrix KX
e2e_expect_eq "limit finished from max.new" 99 "$(e2e_field "$(e2e_edit_box limit)" text)"
e2e_expect_eq "hint line" "$default_hint" "$(e2e_control_text '拖动空白处.*')"
e2e_expect_no_leftovers "$E2E_DATA"
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_close_kestrix "$KX" # a message box would keep the program from ending
[[ -d "$E2E_DATA/5" ]] || e2e_fail "the folder 5 of the teacher is gone"
E2E_RING[5]=60 E2E_RING[8]=$((10#$n)) E2E_COUNT=10 E2E_MAX=99
rm -r "$E2E_DATA/5" && e2e_number_form 0 >"$E2E_DATA/5" # slot 5 as the store would hold it, for the comparison
e2e_expect_store
e2e_expect_no_leftovers "$E2E_DATA"

# (2)
mkdir "$E2E_DATA/count.new" "$E2E_DATA/3.new"
e2e_start_kestrix KX
e2e_expect_eq "hint line" "$default_hint" "$(e2e_control_text '拖动空白处.*')"
[[ ! -e "$E2E_DATA/count.new" && ! -e "$E2E_DATA/3.new" ]] || e2e_fail "the empty folders named like .new files are still there"
e2e_log "ok: the empty folders count.new and 3.new are gone"
e2e_expand
e2e_stop_digits
n="$(e2e_big_number)"
e2e_close_kestrix "$KX"
E2E_RING[9]=$((10#$n)) E2E_COUNT=11
e2e_expect_store
e2e_expect_no_leftovers "$E2E_DATA"

# (3)
mkdir "$E2E_DATA/count.new"
printf 'x\r\n' >"$E2E_DATA/count.new/note.txt"
e2e_start_kestrix KX
e2e_expect_match "hint line at once" '^数据无法保存\\r\\nC:\\\\.*DAreri$' "$(e2e_control_text '数据无法保存.*')"
e2e_close_kestrix "$KX"
e2e_expect_store
