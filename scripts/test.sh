#!/usr/bin/env bash
# Builds everything and runs the whole test suite twice: as built for use, and again with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails. Then runs the window's
# tests under valgrind and each fuzz target for a minute. Needs no display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/deps.sh" test

passed=0
run_suite() {
  local name=$1
  shift
  echo "== $name: build"
  bash "$root/scripts/build.sh" "$name" RelWithDebInfo -DZACKENSTERN_BUILD_TESTS=ON "$@"
  echo "== $name: tests"
  (cd "$root/build/$name" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs") |
    tee "$root/build/$name/ctest.log"
  local count
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$root/build/$name/ctest.log")
  passed=$((passed + count))
}

run_suite test -DZACKENSTERN_BUILD_BENCHMARKS=ON -DZACKENSTERN_SANITIZE=OFF

export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite sanitize -DZACKENSTERN_BUILD_BENCHMARKS=OFF -DZACKENSTERN_SANITIZE=ON

echo "== the window's tests under valgrind"
bash "$root/scripts/valgrind.sh" 2>&1 | grep -E "ERROR SUMMARY|definitely lost|PASSED|FAILED"

echo "== fuzzing"
bash "$root/fuzz/run.sh" 60

echo "all suites: $passed passed, 0 failed"
