#!/usr/bin/env bash
# Builds everything (program, driver, tests, benchmarks) and runs the whole test suite.
# Needs no display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/test

bash "$root/scripts/deps.sh" test
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZACKENSTERN_BUILD_TESTS=ON -DZACKENSTERN_BUILD_BENCHMARKS=ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
