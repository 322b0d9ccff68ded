#!/usr/bin/env bash
# Runs the window's tests (offscreen) under valgrind's memcheck: any invalid access, use of
# uninitialised memory or definite leak fails. Uses the build of scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tests=$root/build/test/tests/window/MainWindowTest

command -v valgrind >/dev/null || bash "$root/scripts/deps.sh" test
QT_QPA_PLATFORM=offscreen valgrind --error-exitcode=1 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite "$tests" "$@"
