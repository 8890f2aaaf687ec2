#!/usr/bin/env bash
# 抽取统计 from the tray: the data folder's own store (limit 45, in use) and a class 三年二班 (limit 30), each
# with a record as the program writes it: the own store's draws leave 41..45 never drawn, the class's record
# has a number above its limit today, a foreign line and a torn last line, and the class has a class list
# (名单.txt in Notepad's ANSI) that names every student but 7. The page is written into the data folder and
# opened with the program Windows associates with .html (a stand-in that logs how it was started); headless
# Chromium then reads it: its DOM holds the counts and the never-drawn numbers, the class's with the students'
# names beside them, and a screenshot shows the bars (kept in the artifacts for a look).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin draw_stats

command -v chromium >/dev/null || e2e_fail "chromium is not installed (scripts/test.sh installs it)"
log="$E2E_ASSOCIATED_LOG"
page="$E2E_DATA/抽取统计.html"

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=45 E2E_KEY=0
e2e_store_write
mark=$'\xef\xbb\xbf'
header="${mark}日期,时间,号码,上限"$'\r\n'
today="$(date +%F)"
{
  printf '%s' "$header"
  for n in $(seq 1 40); do printf '%s,08:%02d:00,%d,45\r\n' "$today" $((n % 60)) "$n"; done
  printf '%s,09:00:00,7,45\r\n' "$today"
} >"$E2E_DATA/抽取记录.csv"
class="$E2E_DATA/班级/三年二班"
mkdir -p "$class"
printf '30\r\n' >"$class/max"
{
  printf '%s' "$header"
  for n in 1 2 3 5 8 13 21; do printf '%s,10:00:00,%d,30\r\n' "$today" "$n"; done
  printf '%s,10:05:00,33,35\r\n' "$today" # drawn when the limit was 35
  printf 'a line another program added\r\n'
  printf '%s,10:1' "$today" # a cut tore the last line
} >"$class/抽取记录.csv"
# The class list: a name for each of the 30 numbers but 7 (a student who left), as Notepad saves it in ANSI.
surnames=(王 李 张 刘 陈 杨 黄 赵 吴 周)
given=(子涵 一诺 浩然)
names=("")
list=$'学号\t姓名\r\n'
for n in $(seq 1 30); do
  names[n]="${surnames[(n - 1) % 10]}${given[(n - 1) / 10]}"
  ((n == 7)) && names[n]=""
  list+="$n"$'\t'"${names[n]}"$'\r\n'
done
printf '%s' "$list" | iconv -f UTF-8 -t GBK >"$class/名单.txt"
before="$(cd "$E2E_DATA" && find . -type f -exec md5sum {} + | sort)"

e2e_associate html browser.exe

e2e_start_kestrix KX
e2e_tray_pick 抽取统计
e2e_wait "the program associated with .html to start" "$E2E_TIMEOUT" test -s "$log"
e2e_expect_match "the page opened" 'browser\.exe.*DAreri\\抽取统计\.html' "$(tr -d '\r' <"$log")"
e2e_no_dialog Kestrix || e2e_fail "a message was shown although the page opened"
[[ -s "$page" ]] || e2e_fail "no page at $page"
after="$(cd "$E2E_DATA" && find . -type f ! -name '抽取统计.html' -exec md5sum {} + | sort)"
e2e_expect_eq "no store file and no record changed" "$before" "$after"
e2e_log "ok: 抽取统计 wrote the page and opened it: $(tr -d '\r' <"$log")"

# The page as a browser reads it (the page has no script and fetches nothing).
browse() {
  timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run \
    --user-data-dir="$E2E_WORK/chromium" "$@" "file://$page" 2>/dev/null
}
dom="$(browse --dump-dom)"
printf '%s\n' "$dom" >"$E2E_ARTIFACTS/dom.html"
term="$(printf '%s\n' "$dom" | sed -n '/<section id="term">/,/<\/section>/p')"
expect_in_term() {
  grep -qF -- "$2" <<<"$term" || e2e_fail "$1: the page's term has no \"$2\" (DOM in $E2E_ARTIFACTS/dom.html)"
}
expect_in_term "the own store first" '<h3>（默认）</h3>'
expect_in_term "the own store's draws" "抽取 41 次"
expect_in_term "the own store's never drawn" "还没有抽到：41、42、43、44、45"
expect_in_term "number 7 drawn twice" "<title>7：抽到 2 次，最后一次 $today</title>"
expect_in_term "the class" '<h3>三年二班</h3>'
expect_in_term "the class's draws" "抽取 8 次"
expect_in_term "the class's never drawn, with their names" \
  "还没有抽到：4 ${names[4]}、6 ${names[6]}、7、9 ${names[9]}、10 ${names[10]}、11 ${names[11]}、12 ${names[12]}、14 ${names[14]}"
expect_in_term "the bar of 5 with its name" "<title>5 ${names[5]}：抽到 1 次，最后一次 $today</title>"
expect_in_term "the name beside 21" ">21 ${names[21]}</text>"
expect_in_term "the class's table with the names" "<td>13</td><td>${names[13]}</td><td>1</td>"
expect_in_term "the number above the limit" "有 1 次抽到的号码大于现在的上限 30"
expect_in_term "the foreign line" "记录里有 1 行不是抽取"
expect_in_term "the torn line" "记录的最后一行没有写完"
(($(grep -o '<h3>' <<<"$term" | wc -l) == 2)) || e2e_fail "the term shows two stores"
[[ "$(grep -o '<h3>[^<]*</h3>' <<<"$term" | head -1)" == '<h3>（默认）</h3>' ]] ||
  e2e_fail "the store in use is not first"
e2e_log "ok: the DOM holds the counts, the never-drawn numbers and what could not be counted"
# The own store has no list: no name stands beside its numbers.
own="$(printf '%s\n' "$term" | sed -n '/<h3>（默认）<\/h3>/,/<\/article>/p')"
grep -qF '<th>姓名</th>' <<<"$own" && e2e_fail "the own store's table has a column of names"
e2e_log "ok: the class's numbers stand with its students' names, the own store's alone"

# Tall enough for both stores of the term, the class's names beside its bars included.
browse --screenshot="$E2E_ARTIFACTS/page.png" --window-size=1100,3600 --hide-scrollbars >/dev/null
[[ -s "$E2E_ARTIFACTS/page.png" ]] || e2e_fail "chromium made no screenshot"
# The bars are drawn: the page's blue (#1e88e5) and the never-drawn red (#c62828) are on the screenshot.
colours="$(convert "$E2E_ARTIFACTS/page.png" -format %c histogram:info:- 2>/dev/null)"
grep -qi '#1E88E5' <<<"$colours" || e2e_fail "no bar on the screenshot ($E2E_ARTIFACTS/page.png)"
grep -qi '#C62828' <<<"$colours" || e2e_fail "no never-drawn number marked on the screenshot"
e2e_log "ok: the screenshot shows the bars and the marked numbers: $E2E_ARTIFACTS/page.png"
e2e_close_kestrix "$KX"
