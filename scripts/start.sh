#!/usr/bin/env bash
# Builds the program and starts it. Needs a desktop; without one, run it as
# 'xvfb-run build/app/window/zackenstern' (Debian package xvfb).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh build
cmake --workflow --preset app >/dev/null
exec build/app/window/zackenstern "$@"
