#!/usr/bin/env bash
# Builds the program and starts it. Until the window exists, this runs the headless driver on
# a short demonstration: it prints the figures and writes pictures to build/app/demo/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/deps.sh" build
bash "$root/scripts/build.sh" app RelWithDebInfo \
  -DZACKENSTERN_BUILD_TESTS=OFF -DZACKENSTERN_BUILD_BENCHMARKS=OFF

mkdir -p "$root/build/app/demo"
cd "$root/build/app/demo"
"$root/build/app/headless/zackenstern-headless" "$root/headless/demo.script"
echo "Pictures: $root/build/app/demo/schritt-1.png ... schritt-6.png"
