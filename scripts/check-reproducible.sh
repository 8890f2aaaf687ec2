#!/usr/bin/env bash
# Checks that a commit builds to the same bytes everywhere: clones it twice into fresh folders at different
# paths, makes the release in each (scripts/release.sh: the cross build and the zip), one after the other and
# the second under another time zone and umask, and compares kestrix.exe and the zip byte for byte. Not part of
# the test command (two full cross builds take a few minutes). The exit code is 0 when both are identical.
# Installs what is missing first (Debian 12, as root). Usage: scripts/check-reproducible.sh [COMMIT (HEAD)]
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"

kx_setup_machine
commit="$(git -C "$KX_ROOT" rev-parse --verify "${1:-HEAD}^{commit}")" || kx_die "no commit ${1:-HEAD}"
work="$(mktemp -d /tmp/kestrix-reproducible.XXXXXX)"
trap 'rm -rf "$work"' EXIT
first="$work/a"
second="$work/second/clone/at/a/longer/path"

# build_in DIR: a clean clone of the commit in DIR, and its release.
build_in() {
  git clone --quiet --no-hardlinks "$KX_ROOT" "$1"
  git -C "$1" checkout --quiet --detach "$commit"
  "$1/scripts/release.sh" >"$1.log" 2>&1 || kx_die "the release failed in $1: $(tail -5 "$1.log")"
}

kx_log "building $(git -C "$KX_ROOT" log -1 --format='%h %s' "$commit") in $first"
build_in "$first"
kx_log "building it again in $second (time zone UTC+14, umask 077)"
(umask 077 && TZ=Pacific/Kiritimati build_in "$second")

same=1
compare() { # WHAT PATH_IN_CLONE
  local a="$first/$2" b="$second/$2"
  if cmp -s "$a" "$b"; then
    printf 'identical  %-40s %s  %d bytes\n' "$1" "$(sha256sum <"$a" | cut -d' ' -f1)" "$(stat -c %s "$a")"
  else
    same=0
    printf 'DIFFERENT  %s: %s bytes differ, the first at offsets (from 1):\n' "$1" "$(cmp -l "$a" "$b" | wc -l)"
    cmp -l "$a" "$b" | head -8 | sed 's/^/  /'
  fi
}
version="$(sed -n 's/^project(kestrix VERSION \([0-9.]*\) .*/\1/p' "$first/CMakeLists.txt")"
echo "commit $commit, built at $first and at $second"
compare kestrix.exe build/cross/src/app/kestrix.exe
compare "kestrix-$version-win32.zip" "dist/kestrix-$version-win32.zip"
((same))
