#!/usr/bin/env bash
# Runs one libFuzzer target for a while from its committed corpus, which it only reads.
# usage: fuzz/run.sh FUZZER CORPUS_DIR SECONDS
# A failing input is kept beside the fuzzer as FUZZER-crash-...; the exit status is the fuzzer's.
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3

found=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$found" "$log"' EXIT
status=0
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$fuzzer-" \
  "$found" "$corpus" >"$log" 2>&1 || status=$?
grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
if [ "$status" -ne 0 ]; then
  tail -40 "$log" >&2
  echo "$(basename "$fuzzer") found a failure (exit $status); the input is in $fuzzer-*" >&2
fi
exit "$status"
