#!/usr/bin/env bash
# Builds the Debian package build/package/zackenstern_VERSION_ARCH.deb.
# Install it with: sudo apt install ./build/package/zackenstern_*.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh package
cmake --workflow --preset package >/dev/null
ls build/package/zackenstern_*.deb
