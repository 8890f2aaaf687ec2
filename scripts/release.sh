#!/usr/bin/env bash
# Makes the release a school is given: dist/kestrix-<version>-win32.zip holding kestrix.exe, the teacher's
# guide 使用说明.txt (release/, UTF-8 with a byte order mark and CR LF) and SHA256SUMS of the two. The
# same commit gives the same zip, byte for byte, wherever and whenever it is built: the program links
# without a time stamp, and every file in the zip carries the commit's time. Prints the zip's SHA-256.
# Installs what is missing first (Debian 12, as root). Usage: scripts/release.sh
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"

kx_setup_machine
kx_build_cross

cd "$KX_ROOT"
version="$(sed -n 's/^project(kestrix VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"
[[ -n "$version" ]] || kx_die "no version in CMakeLists.txt"
python3 scripts/check_guide.py "$KX_ROOT" >/dev/null || kx_die "the guide does not match the program: $(python3 scripts/check_guide.py "$KX_ROOT")"
epoch="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct HEAD 2>/dev/null)}" ||
  kx_die "not a git checkout: set SOURCE_DATE_EPOCH to the time the files in the zip should carry"
if [[ -n "$(git status --porcelain --untracked-files=no 2>/dev/null)" ]]; then
  kx_log "warning: the working tree has changes that are not committed; this zip is not the commit's"
fi

name="kestrix-$version-win32"
stage="$KX_BUILD/release/$name"
rm -rf "$stage"
mkdir -p "$stage" dist
cp "$KX_EXE" "$stage/kestrix.exe"
cp release/使用说明.txt "$stage/使用说明.txt"
(cd "$stage" && sha256sum kestrix.exe 使用说明.txt >SHA256SUMS)
zip="dist/$name.zip"
rm -f "$zip"
python3 scripts/lib/reproducible_zip.py "$zip" "$epoch" "$stage/kestrix.exe" "$stage/使用说明.txt" "$stage/SHA256SUMS"
kx_log "made $zip ($(stat -c %s "$zip") bytes) from $(git rev-parse --short HEAD 2>/dev/null || echo 'no commit')"
sed 's/^/[kestrix]   /' "$stage/SHA256SUMS" >&2
sha256sum "$zip"
