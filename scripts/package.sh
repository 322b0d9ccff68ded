#!/usr/bin/env bash
# Builds the release and the Debian package build/package/zackenstern_VERSION_ARCH.deb.
# Install it with: sudo apt install ./build/package/zackenstern_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/deps.sh" package
bash "$root/scripts/build.sh" package Release \
  -DZACKENSTERN_BUILD_TESTS=OFF -DZACKENSTERN_BUILD_BENCHMARKS=OFF
(cd "$root/build/package" && cpack -G DEB)
ls "$root"/build/package/zackenstern_*.deb
