#!/usr/bin/env bash
# Builds every configuration once and runs its tests: the suite as built for use (the window's
# tests also under valgrind), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzz target for a minute, the engine and the driver with the
# extended format in software, for 64-bit ARM (under qemu) and for WebAssembly (under node),
# each printing byte for byte what the hardware build prints, the web page in Chromium, Firefox
# ESR and WebKit, and the Debian package through lintian and the other checks a software centre
# makes. Needs no display (WebKit gets a virtual one from xvfb-run).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh test
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

passed=0
workflow() {
  echo "== $1"
  mkdir -p build
  cmake --workflow --preset "$1" | tee "build/$1.log"
  local count
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/$1.log")
  passed=$((passed + ${count:-0}))
}

workflow test
workflow sanitize
workflow fuzz
# The same figures on other processors: each driver against the hardware build's (test).
workflow soft
workflow aarch64
workflow wasm
# The web page in Chromium, Firefox ESR and WebKit (under xvfb-run).
workflow web
workflow package
echo "== the package's checks"
bash packaging/lint.sh build/package/zackenstern_*.deb

echo "all suites: $passed passed, 0 failed"
