#!/usr/bin/env bash
# Configures and builds one build folder under build/.
# usage: scripts/build.sh NAME BUILD_TYPE [CMAKE_OPTION ...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=$1 type=$2
shift 2
cmake -S "$root" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$root/build/$name" --parallel "$(nproc)"
