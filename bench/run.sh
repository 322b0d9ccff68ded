#!/usr/bin/env bash
# Builds and runs the benchmarks and prints each figure with the ratios that matter.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench

bash "$root/scripts/deps.sh" test
bash "$root/scripts/build.sh" bench Release \
  -DZACKENSTERN_BUILD_TESTS=OFF -DZACKENSTERN_BUILD_BENCHMARKS=ON >/dev/null

"$build/bench/zackenstern-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | awk -F, '
  /_median"?,/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    t[name] = $4; unit[name] = $5
  }
  END {
    printf "%-20s %12s\n", "benchmark", "median"
    for (n in t) printf "%-20s %9.1f %s\n", n, t[n], unit[n]
    if (t["BM_BareParts"] > 0)
      printf "\nwhole animation / bare parts: %.2f (goal: at most 1.5)\n", t["BM_WholeAnimation"] / t["BM_BareParts"]
    if ("BM_FigureSteps/36" in t)
      printf "one figure step (7..36): %.3f us (goal: under 2 us)\n", (t["BM_FigureSteps/36"] - t["BM_FigureSteps/6"]) / 30
  }'
