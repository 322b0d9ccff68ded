#!/usr/bin/env bash
# Builds everything (program, driver, tests, benchmarks) and runs the whole test suite.
# Needs no display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/deps.sh" test
bash "$root/scripts/build.sh" test RelWithDebInfo \
  -DZACKENSTERN_BUILD_TESTS=ON -DZACKENSTERN_BUILD_BENCHMARKS=ON
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
