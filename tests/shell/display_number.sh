#!/usr/bin/env bash
# kx_xvfb_number is polled from the moment Xvfb is started until the server has written its display number:
# each look before that (no file yet, an empty file, half a line) must fail without a word on stderr, which
# scripts/run.sh and the end-to-end runs would otherwise show; a whole line gives the number.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/setup.sh"
source "$(dirname "$0")/../../scripts/lib/display.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0

# expect NAME STATUS OUTPUT: kx_xvfb_number on $dir gives STATUS, prints OUTPUT and nothing on stderr.
expect() {
  local out status
  out="$(kx_xvfb_number "$dir" 2>"$dir.err")"
  status=$?
  if [[ "$status" != "$2" || "$out" != "$3" || -s "$dir.err" ]]; then
    printf 'FAIL %s: status %s (want %s), output %q (want %q), stderr %q\n' "$1" "$status" "$2" "$out" "$3" \
      "$(cat "$dir.err")"
    failures=$((failures + 1))
  else
    printf 'ok   %s\n' "$1"
  fi
}

expect "no file yet" 1 ""
: >"$dir/display-number"
expect "empty file" 1 ""
printf '1' >"$dir/display-number"
expect "part of the line" 1 ""
printf 'x\n' >"$dir/display-number"
expect "not a number" 1 ""
printf '12\n' >"$dir/display-number"
expect "whole line" 0 "12"
rm -f "$dir.err"
((failures == 0))
