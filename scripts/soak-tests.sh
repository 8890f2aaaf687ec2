#!/usr/bin/env bash
# Runs the end-to-end suite (scripts/test.sh -L e2e) N times in a row and prints each run's time and result
# and a summary; with --hogs K, K processes that keep a CPU busy (sha256sum /dev/zero) run all along, as on
# a loaded classroom PC or a busy build machine. Not part of the test command: it proves that the suite is
# green every time, whatever the machine is doing.
# Each run's full output is kept in build/soak/run-<i>.log, and the artifacts of a scenario that failed in
# build/soak/run-<i>-<scenario>/. The exit code is 0 when every run passed.
# Usage: scripts/soak-tests.sh N [--hogs K] [extra ctest arguments]
set -euo pipefail
source "$(dirname "$0")/lib/setup.sh"

usage() { kx_die "usage: scripts/soak-tests.sh N [--hogs K] [extra ctest arguments]"; }
[[ "${1:-}" =~ ^[1-9][0-9]*$ ]] || usage
RUNS="$1"
shift
HOGS=0
if [[ "${1:-}" == --hogs ]]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || usage
  HOGS="$2"
  shift 2
fi

SOAK="$KX_BUILD/soak"
mkdir -p "$SOAK"
HOG_PIDS=()
stop_hogs() {
  local pid
  for pid in "${HOG_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  HOG_PIDS=()
}
trap stop_hogs EXIT

# The first build and the set-up of the machine are not part of any run's time.
kx_setup_machine
(kx_build_native -DKX_WERROR=ON && kx_build_cross -DKX_WERROR=ON) >"$SOAK/build.log" 2>&1 ||
  kx_die "the build failed (see $SOAK/build.log)"

for ((i = 0; i < HOGS; i++)); do
  sha256sum /dev/zero >/dev/null 2>&1 &
  HOG_PIDS+=($!)
done
kx_log "soak: $RUNS runs of 'scripts/test.sh -L e2e $*' on $(git -C "$KX_ROOT" rev-parse --short HEAD)," \
  "$HOGS CPU hogs, $(nproc) CPUs; logs in $SOAK"

passed=0
times=()
failures=()
for ((run = 1; run <= RUNS; run++)); do
  log="$SOAK/run-$run.log"
  start=$SECONDS
  if "$KX_ROOT/scripts/test.sh" -L e2e "$@" >"$log" 2>&1; then
    result=PASS
    passed=$((passed + 1))
  else
    failed="$(sed -n 's/^[[:space:]]*[0-9]* - \(e2e\.[^ ]*\) .*/\1/p' "$log" | paste -sd' ')"
    result="FAIL ${failed:-(see the log)}"
    # The next run starts each scenario's artifacts afresh: keep the failed ones' screenshot and window list.
    for name in $failed; do
      cp -r "$KX_BUILD/e2e/artifacts/${name#e2e.}" "$SOAK/run-$run-${name#e2e.}" 2>/dev/null || true
    done
    failures+=("run $run: ${failed:-(see $log)}")
  fi
  took=$((SECONDS - start))
  times+=("$took")
  tests="$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\)/\2 tests, \1 failed/p' "$log")"
  printf 'run %2d/%d  %4d s  %s  (%s)\n' "$run" "$RUNS" "$took" "$result" "${tests:-no ctest summary}"
done
stop_hogs

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
printf 'summary: %d of %d runs passed, %d failed; with %d CPU hogs; run time min %d s, median %d s, max %d s\n' \
  "$passed" "$RUNS" $((RUNS - passed)) "$HOGS" "${sorted[0]}" "${sorted[$((RUNS / 2))]}" "${sorted[$((RUNS - 1))]}"
for failure in "${failures[@]}"; do
  printf '  failed: %s\n' "$failure"
done
((passed == RUNS))
