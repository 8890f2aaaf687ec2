#!/usr/bin/env bash
# Shared set-up for scripts/run.sh and scripts/test.sh: packages, locale, builds and the Wine prefix.
# Source it; every function is idempotent and quick when the work is already done.

KX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KX_BUILD="$KX_ROOT/build"
KX_PREFIX="${KX_PREFIX:-$KX_BUILD/wineprefix}"
KX_EXE="$KX_BUILD/cross/src/app/kestrix.exe"
# One user at a time of this clone's build folder, Wine prefix and end-to-end state; each run has a display
# of its own (scripts/lib/display.sh), so clones of the repository on one machine do not wait for each other.
KX_LOCK="$KX_BUILD/e2e.lock"
KX_JOBS="${KX_JOBS:-2}"

kx_log() { printf '[kestrix] %s\n' "$*" >&2; }
kx_die() { printf '[kestrix] error: %s\n' "$*" >&2; exit 1; }

# Debian packages the build, the tests and the Wine harness need (wine32 is the i386 one; chromium reads the
# page of 抽取统计 in the end-to-end tests).
KX_PACKAGES=(
  ca-certificates cmake ninja-build g++ g++-mingw-w64-i686-posix googletest libgtest-dev libgmock-dev
  libbenchmark-dev clang-format wine wine64 wine32:i386 libxinerama1:i386 xvfb xdotool x11-utils
  x11-xserver-utils openbox imagemagick locales fonts-wqy-microhei python3 procps util-linux
  chromium
)

kx_missing_packages() {
  local p status
  for p in "${KX_PACKAGES[@]}"; do
    status="$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)"
    [[ "$status" == installed ]] || printf '%s\n' "$p"
  done
}

kx_install_packages() {
  local missing
  mapfile -t missing < <(kx_missing_packages)
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  [[ $(id -u) -eq 0 ]] || kx_die "missing packages (${missing[*]}); run as root to install them"
  kx_log "installing ${#missing[@]} packages and what they need (on a fresh Debian 12: about 200 packages,"
  kx_log "  370 MB to download, a few minutes): ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  kx_log "reading the package lists"
  apt-get update -qq
  if ! apt-get install -y --no-install-recommends "${missing[@]}" 2>&1 | kx_apt_progress; then
    kx_die "apt-get install failed"
  fi
}

# Shows how the installation goes: what apt will download, then a line every 20 packages fetched or set up.
kx_apt_progress() {
  awk '/^Need to get/ { print "[kestrix]   " $0; fflush() }
       /^Get:/ { if (++got % 20 == 0) { print "[kestrix]   downloaded " got " packages"; fflush() } }
       /^Setting up / { if (++set % 20 == 0) { print "[kestrix]   set up " set " packages"; fflush() } }
       /^E: / { print; fflush() }
       END { print "[kestrix]   done: " got + 0 " downloaded, " set + 0 " set up"; fflush() }' >&2
}

# zh_CN.UTF-8 gives Wine processes the ANSI code page 936, like a Chinese Windows.
kx_ensure_locale() {
  if locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
    return 0
  fi
  [[ $(id -u) -eq 0 ]] || kx_die "locale zh_CN.UTF-8 missing; run as root to generate it"
  kx_log "generating locale zh_CN.UTF-8"
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
}

# kx_take_lock: takes the lock shared by every user of this clone's prefix on fd 9, waiting up to 30
# minutes for a run that holds it.
kx_take_lock() {
  mkdir -p "$KX_BUILD"
  exec 9>"$KX_LOCK"
  if ! flock -n 9; then
    kx_log "waiting for another end-to-end run to finish (lock $KX_LOCK)"
    flock -w 1800 9 || kx_die "could not take $KX_LOCK within 30 minutes"
  fi
}

kx_setup_machine() {
  kx_install_packages
  kx_ensure_locale
}

kx_build_cross() {
  (cd "$KX_ROOT" && cmake --preset cross "$@" >/dev/null && cmake --build --preset cross -j"$KX_JOBS") ||
    kx_die "cross build failed"
  [[ -f "$KX_EXE" ]] || kx_die "cross build did not produce $KX_EXE"
}

# The native tests built once more under AddressSanitizer and UndefinedBehaviorSanitizer (build/asan).
kx_build_asan() {
  (cd "$KX_ROOT" && cmake --preset asan "$@" >/dev/null && cmake --build --preset asan -j"$KX_JOBS") ||
    kx_die "sanitizer build failed"
}

kx_build_native() {
  (cd "$KX_ROOT" && cmake --preset native "$@" >/dev/null && cmake --build --preset native -j"$KX_JOBS") ||
    kx_die "native build failed"
}

# Environment of every Wine call: our own prefix, quiet, no Mono/Gecko install dialogs.
kx_wine_env() {
  export WINEPREFIX="$KX_PREFIX"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  export USER="${USER:-$(id -un)}"
}

# Creates the Wine prefix once; a prefix is ready when wineboot has finished writing its registry.
kx_ensure_prefix() {
  kx_wine_env
  if [[ ! -f "$WINEPREFIX/system.reg" || ! -f "$WINEPREFIX/.kx-ready" ]]; then
    kx_log "creating the Wine prefix $WINEPREFIX (about 30 s, once)"
    mkdir -p "$(dirname "$WINEPREFIX")"
    DISPLAY='' wineboot -i >/dev/null 2>&1 || kx_die "wineboot failed"
    wineserver -w
    touch "$WINEPREFIX/.kx-ready"
  fi
  kx_prefix_monitors
}

# Wine reads the monitors through Xinerama rather than XRandR, so that a display cut into heads with
# `xrandr --setmonitor` shows Windows programs one monitor per head (a plain display is one monitor either
# way). Set once in the prefix, also in one made before this setting existed.
kx_prefix_monitors() {
  grep -q '^"UseXRandR"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  DISPLAY='' wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f >/dev/null 2>&1 ||
    kx_die "could not set UseXRandR in the Wine prefix"
  wineserver -w
}
