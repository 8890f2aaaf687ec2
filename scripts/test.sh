#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test through ctest: the unit and scenario tests
# on the simulated platform and the end-to-end tests of kestrix.exe under Wine + Xvfb (which need the cross
# build, so it is built first). Installs what is missing first (Debian 12, as root). The exit code is ctest's.
# Usage: scripts/test.sh [extra ctest arguments, e.g. -R e2e]
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"

kx_setup_machine
kx_build_native -DKX_WERROR=ON
kx_build_cross -DKX_WERROR=ON

cd "$KX_ROOT"
set +e
ctest --preset native -j"$KX_JOBS" "$@"
status=$?
exit "$status"
