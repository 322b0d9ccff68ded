#!/usr/bin/env bash
# Builds the program and starts it. Needs a desktop; without one, run it as
# 'xvfb-run build/app/window/zackenstern' (Debian package xvfb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/deps.sh" build
bash "$root/scripts/build.sh" app RelWithDebInfo \
  -DZACKENSTERN_BUILD_TESTS=OFF -DZACKENSTERN_BUILD_BENCHMARKS=OFF
exec "$root/build/app/window/zackenstern"
