#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test through ctest: the unit and scenario tests
# on the simulated platform, once under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan) and once
# as built for use (preset native), with the checks and the end-to-end tests of kestrix.exe under Wine + Xvfb
# (which need the cross build, so it is built first). Installs what is missing first (Debian 12, as root).
# The exit code is 0 when both ctest runs pass; the native run's summary comes last.
# Usage: scripts/test.sh [extra ctest arguments for the native run, e.g. -R e2e]
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"

kx_setup_machine
kx_build_native -DKX_WERROR=ON
kx_build_asan # its warnings are the native build's, checked there
kx_build_cross -DKX_WERROR=ON

cd "$KX_ROOT"
set +e
kx_log "the unit and scenario tests under the sanitizers (build/asan)"
ctest --preset asan -j"$KX_JOBS"
sanitized=$?
if ((sanitized != 0)); then
  kx_log "the sanitizer run failed (above); the exit code will say so"
fi
ctest --preset native -j"$KX_JOBS" "$@"
status=$?
if ((status == 0)); then
  status=$sanitized
fi
exit "$status"
