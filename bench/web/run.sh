#!/usr/bin/env bash
# Builds the web page and prints its figures (measure.py says how each is taken): the file's
# size; in Chromium, Firefox ESR and WebKit the start-up to the first painted ready state
# against a bare page of the same size, each page the first of a fresh browser, and where that
# start goes; one click in the page; and in Chromium the page's memory after 20,000 actions
# against after the first 1,000. Benchmarks only: the test command does not run it.
# usage: bench/web/run.sh [RUNS]   (start-up runs of each page in each engine, 21 by default;
#                                   about 7 minutes on two cores)
#
# What it printed on this machine, two cores shared with other builds (the README has all three runs
# and why the start-up goals are missed):
#   size of zackenstern.html             182.6 KB  goal <= 250 KB
#   engine                     viewport       page  bare page  ratio  goal
#   Chromium 156.0.8078.149   900 x 557   196.0 ms   100.0 ms   1.96  <= 1.5  missed
#   Firefox 153.9.0           900 x 557   209.0 ms   130.0 ms   1.61  <= 1.5  missed
#   WebKitGTK 2.50.6          900 x 557   118.0 ms    28.0 ms   4.21  <= 1.5  missed
#   engine     HTML parsed engine loaded compiling engine calls ready painted  static HTML painted bare page painted
#   Chromium            91     94 .. 104       2.1         11.8   150     180                  128               100
#   Firefox            157    161 .. 180      13.0          4.0   223     230                  154               130
#   WebKit              18      26 .. 34       5.0         13.0   107     111                   24                28
#                                       after 1,000  after 20,000     growth  goal
#   JS heap                                 1.10 MB       1.14 MB   +0.04 MB  within 2 MB
#   Blink's heap                            0.66 MB       0.66 MB   -0.00 MB
#   the page's renderer, private           33.74 MB      35.57 MB   +1.83 MB  within 2 MB
#   DOM nodes, event listeners             694 / 72      694 / 72
#   load average (1 minute) on 2 cores while measuring: 1.2 .. 3.7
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
