#!/usr/bin/env bash
# Builds and runs the benchmarks and prints each figure with the ratios that matter:
# the animation against the bare cost of its parts, one figure step, the engine's picture and
# PNG against Qt's drawing and PNG writer, the window against a bare Qt window (start-up to the
# first painted frame, peak memory, click to repaint), the window at 300 % (a step, a zoom
# change) and the worksheet PDF against their goals, and the magnifier's window.
# Needs no display: the window figures run under Xvfb (start-up) and offscreen (repaint).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench
runs=${STARTUP_RUNS:-41}

bash "$root/scripts/deps.sh" bench
(cd "$root" && cmake --workflow --preset bench >/dev/null)

medians() {
  # Google Benchmark CSV -> "name median unit" lines, and "name:counter median" for each counter
  awk -F, '
    NR == 1 { for (i = 11; i <= NF; i++) { counter[i] = $i; gsub(/"/, "", counter[i]) }; next }
    /_median"?,/ {
      name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); print name, $4, $5
      for (i in counter) if ($i != "") print name ":" counter[i], $i, counter[i]
    }'
}
# The window benchmarks offscreen on one 3840 x 2160 screen at the scale 1, which holds the whole
# window at 300 %, so that a repaint at that zoom paints all of it (a smaller screen would clip
# the window to its size and show scroll bars).
screen=$(mktemp --suffix=.json)
trap 'rm -f "$screen"' EXIT
echo '{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 3840, "height": 2160,
  "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1 } ] }' >"$screen"
window_bench() {
  QT_QPA_PLATFORM=offscreen:configfile=$screen "$build/bench/zackenstern-window-bench" "$@" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null
}
{
  "$build/bench/zackenstern-bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | medians
  # Google Benchmark's CSV takes its columns from the first benchmark it runs, so the PDF, which
  # counts its size, runs on its own.
  window_bench --benchmark_filter=-Pdf | medians
  window_bench --benchmark_filter=Pdf | medians
  "$build/bench/zackenstern-extended-bench" --benchmark_filter=FigureSteps --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | medians
  QT_QPA_PLATFORM=offscreen "$build/bench/zackenstern-verlauf-bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | medians
  QT_QPA_PLATFORM=offscreen:configfile=$screen "$build/bench/zackenstern-lupe-window-bench" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | medians
} >"$build/figures.txt"

# Start-up: alternate the two programs, each in a fresh process under one Xvfb server.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  for ((i = 0; i < $2; i++)); do
    for kind in zackenstern bare; do
      echo "$kind $("$1" "$kind" 2>/dev/null)"
    done
  done' probe "$build/bench/zackenstern-startup-probe" "$runs" >"$build/startup.txt"

awk '
  FNR == NR { t[$1] = $2; unit[$1] = $3; next }
  { ms[$1, ++n[$1]] = $2; kib[$1, n[$1]] = $3 }
  function median(a, kind, count,   i, j, v, tmp) {
    for (i = 1; i <= count; i++) v[i] = a[kind, i]
    for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { tmp = v[i]; v[i] = v[j]; v[j] = tmp }
    return v[int((count + 1) / 2)]
  }
  function millis(name) { return t[name] * (unit[name] == "us" ? 0.001 : unit[name] == "ns" ? 0.000001 : 1) }
  END {
    printf "%-38s %12s %12s %7s  %s\n", "figure", "zackenstern", "yardstick", "ratio", "goal"
    printf "%-38s %9.1f us %9.1f us %7.2f  %s\n", "whole animation vs bare parts", t["BM_WholeAnimation"], t["BM_BareParts"], t["BM_WholeAnimation"] / t["BM_BareParts"], "<= 1.5"
    printf "%-38s %9.3f us %12s %7s  %s\n", "one figure step (7..36)", (t["BM_FigureSteps/36"] - t["BM_FigureSteps/6"]) / 30, "", "", "< 2 us"
    zs = median(ms, "zackenstern", n["zackenstern"]); bs = median(ms, "bare", n["bare"])
    printf "%-38s %9.1f ms %9.1f ms %7.2f  %s\n", "start-up to first painted frame", zs, bs, zs / bs, "<= 1.10"
    zm = median(kib, "zackenstern", n["zackenstern"]); bm = median(kib, "bare", n["bare"])
    printf "%-38s %8.1f MiB %8.1f MiB %7.2f  %s\n", "peak resident memory", zm / 1024, bm / 1024, zm / bm, "<= 1.2"
    printf "%-38s %9.1f us %9.1f us %7.2f  %s\n", "512 figure steps, soft vs hardware", t["BM_FigureSteps<Soft>"], t["BM_FigureSteps<Hardware>"], t["BM_FigureSteps<Soft>"] / t["BM_FigureSteps<Hardware>"], "<= 5"
    click = "BM_ClickToRepaintAtStep6/zoom:100"
    printf "%-38s %9.1f us %9.1f us %7.2f  %s\n", "click to repaint at step 6", t[click], t["BM_BareLabelRepaint"], t[click] / t["BM_BareLabelRepaint"], "(reported)"
    printf "%-38s %9.1f ms %12s %7s  %s\n", "click to repaint at step 6, at 300 %", millis("BM_ClickToRepaintAtStep6/zoom:300"), "", "", "<= 16 ms"
    printf "%-38s %9.1f ms %12s %7s  %s\n", "zoom 250 -> 300 % to repaint, step 6", millis("BM_ZoomTo300AtStep6"), "", "", "<= 50 ms"
    e = "BM_Step6Polygon/ratio%:400"; q = "BM_Step6PolygonQt/ratio%:400"
    printf "%-38s %9.1f us %9.1f us %7.2f  %s\n", "step-6 polygon at 4x, engine vs Qt", t[e], t[q], t[e] / t[q], "< 3000 us"
    printf "%-38s %9.1f ms %12s %7s  %s\n", "picture after step 6 at 3x", millis("BM_PictureAfterStep6/ratio%:300"), "", "", "(reported)"
    e = "BM_PngAfterStep6/ratio%:400"; q = "BM_PngAfterStep6Qt/ratio%:400"
    printf "%-38s %9.1f ms %9.1f ms %7.2f  %s\n", "PNG at 4x, step 6, engine vs Qt", millis(e), millis(q), millis(e) / millis(q), "(reported)"
    printf "%-38s %9.1f KB %9.1f KB %7.2f  %s\n", "PNG at 4x, step 6, its size", t[e ":KB"], t[q ":KB"], t[e ":KB"] / t[q ":KB"], "(reported)"
    printf "%-38s %9.1f ms %12s %7s  %s\n", "worksheet PDF at step 36", millis("BM_WorksheetPdfAtStep36"), "", "", "<= 300 ms"
    printf "%-38s %9.1f KB %12s %7s  %s\n", "worksheet PDF at step 36, its size", t["BM_WorksheetPdfAtStep36:KB"], "", "", "<= 300 KB"
    printf "%-38s %9.1f ms %12s %7s  %s\n", "opening the window Verlauf at step 512", t["BM_OpenVerlaufAtStep512"], "", "", "(reported)"
    for (range = 0; range < 2; range++) {
      key = range ? "from:480/to:512" : "from:0/to:36"
      with = t["BM_Step/" key "/verlauf:1"]; without = t["BM_Step/" key "/verlauf:0"]
      printf "%-38s %9.1f us %9.1f us %7.2f  %s\n", "step with Verlauf open, " key, with, without, with / without, "added < the step itself"
    }
    printf "%-38s %9.1f ms %12s %7s  %s\n", "opening the magnifier (F4)", millis("BM_OpenLupe"), "", "", "(reported)"
    for (zoom = 100; zoom <= 300; zoom += 200) {
      printf "%-38s %9.1f ms %12s %7s  %s\n", "magnifier x 3 to repaint, at " zoom " %", millis("BM_Vergroessern/zoom:" zoom), "", "", "(reported)"
    }
    with = t["BM_StepMitLupe/lupe:1"]; without = t["BM_StepMitLupe/lupe:0"]
    printf "%-38s %9.1f us %9.1f us %7.2f  %s\n", "step with magnifier on Schritt N, 1..36", with, without, with / without, "(reported)"
    printf "(medians: benchmarks of 5 repetitions, start-up of %d runs each)\n", n["bare"]
  }' "$build/figures.txt" "$build/startup.txt"

# The magnifier: each view computed (BM_LupenBild), and computed and drawn (BM_LupeGezeichnet,
# glatt:1 antialiased), with its points; a drawn view's goal is one frame.
"$build/bench/zackenstern-lupe-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | medians | awk '
  $3 == "points" { sub(/:points$/, "", $1); points[$1] = $2; next }
  $3 == "pieces" { next }
  { t[$1] = $2 * ($3 == "us" ? 0.001 : $3 == "ns" ? 0.000001 : 1); order[++n] = $1 }
  END {
    printf "%-56s %9s %8s  %s\n", "magnifier view", "time", "points", "goal"
    for (i = 1; i <= n; i++) {
      name = order[i]
      printf "%-56s %6.2f ms %8d  %s\n", name, t[name], points[name], name ~ /Gezeichnet/ ? "<= 16 ms" : ""
    }
  }'

# The driver as WebAssembly under node beside the native driver: 512 steps with their figures,
# each program started afresh, alternating, medians of 5.
(cd "$root" && cmake --preset wasm >/dev/null && cmake --build --preset wasm >/dev/null)
script=$(mktemp)
trap 'rm -f "$screen" "$script"' EXIT
{
  printf 'locale "." ","\n'
  for ((n = 1; n <= 512; n++)); do
    ((n > 36)) && printf 'auto\nauto\n'
    printf 'step\nstate\n'
  done
} >"$script"
elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$@" "$script" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
for ((i = 0; i < 5; i++)); do
  echo "native $(elapsed_ms "$build/headless/zackenstern-headless")"
  echo "wasm $(elapsed_ms node "$root/build/wasm/headless/zackenstern-headless.js")"
done | awk '
  { v[$1, ++n[$1]] = $2 }
  function median(kind,   i, j, a, tmp, c) {
    c = n[kind]; for (i = 1; i <= c; i++) a[i] = v[kind, i]
    for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (a[j] < a[i]) { tmp = a[i]; a[i] = a[j]; a[j] = tmp }
    return a[int((c + 1) / 2)]
  }
  END {
    w = median("wasm"); d = median("native")
    printf "%-38s %9d ms %9d ms %7.2f  %s\n", "512-step script: wasm (node) vs native", w, d, w / d, "(reported)"
  }'
