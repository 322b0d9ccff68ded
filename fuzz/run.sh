#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while from the committed corpus.
# usage: fuzz/run.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}

CC=clang CXX=clang++ bash "$root/scripts/build.sh" fuzz RelWithDebInfo \
  -DZACKENSTERN_FUZZ=ON -DZACKENSTERN_BUILD_TESTS=OFF -DZACKENSTERN_BUILD_BENCHMARKS=OFF

for target in ScriptFuzz ZahltextFuzz; do
  corpus=$(echo "$target" | sed 's/Fuzz$//' | tr '[:upper:]' '[:lower:]')
  found=$(mktemp -d)
  echo "== fuzzing $target for ${seconds}s"
  log=$root/build/fuzz/$target.log
  # New inputs go to a scratch folder; the committed corpus is only read.
  status=0
  "$root/build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$root/build/fuzz/$target-" "$found" "$root/fuzz/corpus/$corpus" >"$log" 2>&1 ||
    status=$?
  rm -rf "$found"
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a failure (exit $status); the input is in build/fuzz/$target-*" >&2
    exit 1
  fi
done
