#!/usr/bin/env bash
# Makes the release a school is given: dist/kestrix-<version>-win32.zip holding kestrix.exe, the teacher's
# guide 使用说明.txt (release/) and SHA256SUMS.txt of the two, both text files UTF-8 with a byte order mark
# and CR LF so that Notepad opens them on a double click. Beside the zip, dist/<zip>.sha256 holds the zip's
# own hash, to be published apart from the zip: a list inside the zip only shows that its files agree with
# each other. The same commit gives the same zip, byte for byte, wherever and whenever it is built: the
# program links without a time stamp, and every file in the zip carries the commit's time. Prints the hash.
# Installs what is missing first (Debian 12, as root). Usage: scripts/release.sh
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"

kx_setup_machine
kx_build_cross

cd "$KX_ROOT"
version="$(sed -n 's/^project(kestrix VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"
[[ -n "$version" ]] || kx_die "no version in CMakeLists.txt"
python3 scripts/check_guide.py "$KX_ROOT" >/dev/null || kx_die "the guide does not match the program: $(python3 scripts/check_guide.py "$KX_ROOT")"
python3 scripts/check_exe_resources.py "$KX_EXE" "$KX_ROOT" >/dev/null ||
  kx_die "the exe's resources are not right: $(python3 scripts/check_exe_resources.py "$KX_EXE" "$KX_ROOT" | grep -v '^  ')"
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
# The list in Notepad's form, as the guide: the byte order mark, then sha256sum's lines ended by CR LF.
(cd "$stage" && { printf '\xef\xbb\xbf' && sha256sum kestrix.exe 使用说明.txt | sed 's/$/\r/'; } >SHA256SUMS.txt)
zip="dist/$name.zip"
rm -f "$zip" "$zip.sha256"
python3 scripts/lib/reproducible_zip.py "$zip" "$epoch" "$stage/kestrix.exe" "$stage/使用说明.txt" "$stage/SHA256SUMS.txt"
# The name without dist/, so that `cd dist && sha256sum -c kestrix-<version>-win32.zip.sha256` checks it.
(cd dist && sha256sum "$name.zip" >"$name.zip.sha256")
python3 scripts/check_release.py "$zip" >&2 || kx_die "the zip is not what a school should get"
kx_log "made $zip ($(stat -c %s "$zip") bytes) from $(git rev-parse --short HEAD 2>/dev/null || echo 'no commit')"
LC_ALL=C sed '1s/^\xef\xbb\xbf//; s/\r$//; s/^/[kestrix]   /' "$stage/SHA256SUMS.txt" >&2
kx_log "publish the zip's hash apart from the zip (it is in $zip.sha256):"
cat "$zip.sha256"
