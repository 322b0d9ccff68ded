#!/usr/bin/env bash
# Builds the web page and prints its figures: the file's size, start-up to the first painted
# ready state against a bare page of the same size, and one step in the page (headless Chromium).
# usage: bench/web/run.sh [RUNS]   (start-up runs of each page, 11 by default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

bash "$root/scripts/deps.sh" web
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web >/dev/null)
/usr/bin/python3 "$root/bench/web/measure.py" "$root/build/web/zackenstern.html" "${1:-11}"
