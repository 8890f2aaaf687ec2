#!/usr/bin/env bash
# ctest fixture of the end-to-end tests: "setup" takes the lock and starts the display and the Wine server,
# "cleanup" stops exactly what setup started and gives the lock back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
case "${1:-}" in
  setup) e2e_fixture_setup "$PPID" ;; # the lock lives as long as ctest
  cleanup) e2e_fixture_cleanup ;;
  *) echo "usage: $0 setup|cleanup" >&2; exit 2 ;;
esac
