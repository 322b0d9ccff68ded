#!/usr/bin/env bash
# Builds the program and starts it. Until the window exists, this runs the headless driver on
# a short demonstration: it prints the figures and writes pictures to build/app/demo/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/app

bash "$root/scripts/deps.sh" build
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZACKENSTERN_BUILD_TESTS=OFF -DZACKENSTERN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

mkdir -p "$build/demo"
cd "$build/demo"
"$build/headless/zackenstern-headless" "$root/headless/demo.script"
echo "Pictures: $build/demo/schritt-1.png ... schritt-6.png"
