#!/usr/bin/env bash
# Builds the web page and prints its figures (measure.py says how each is taken): the file's
# size; in Chromium, Firefox ESR and WebKit the start-up to the first painted ready state
# against a bare page of the same size, each page the first of a fresh browser, and where that
# start goes; one click in the page; and in Chromium the page's memory after 20,000 actions
# against after the first 1,000. Benchmarks only: the test command does not run it.
# usage: bench/web/run.sh [RUNS]   (start-up runs of each page in each engine, 21 by default;
#                                   about 10 minutes on two cores)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
modules=$root/build/web/tests/web/node_modules

bash "$root/scripts/deps.sh" web
(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web >/dev/null)
# puppeteer-core, which drives Firefox, as the page's tests install it
[ -d "$modules/puppeteer-core" ] || (cd "$root" && ctest --preset web -R web.npm >/dev/null)
# WebKit's MiniBrowser needs a display; Chromium and Firefox run headless.
xvfb-run --auto-servernum --server-args='-screen 0 1600x1200x24' \
  /usr/bin/python3 "$root/bench/web/measure.py" "$root/build/web/zackenstern.html" "$modules" "${1:-21}"
