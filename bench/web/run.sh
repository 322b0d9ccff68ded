#!/usr/bin/env bash
# Builds the web page and prints its figures (measure.py says how each is taken): the file's
# size; in Chromium, Firefox ESR and WebKit the start-up to the first painted ready state
# against a bare page of the same size, each page the first of a fresh browser, and where that
# start goes; one click in the page; and in Chromium the page's memory after 20,000 actions
# against after the first 1,000. Benchmarks only: the test command does not run it.
# usage: bench/web/run.sh [RUNS]   (start-up runs of each page in each engine, 21 by default;
#                                   about 7 minutes on two cores)
#
# What it printed on this machine, two cores shared with other builds (the README has both runs
# and why the goals are missed):
#   size of zackenstern.html             240.4 KB  goal <= 250 KB
#   engine                     viewport       page  bare page  ratio  goal
#   Chromium 156.0.8078.149   900 x 557   184.0 ms    88.0 ms   2.09  <= 1.5  missed
#   Firefox 153.9.0           900 x 557   202.0 ms   137.0 ms   1.47  <= 1.5
#   WebKitGTK 2.50.6          900 x 557   122.0 ms    25.0 ms   4.88  <= 1.5  missed
#   engine     HTML parsed engine loaded compiling engine calls ready painted  static HTML painted bare page painted
#   Chromium           100    103 .. 110       2.7          8.9   153     188                  116                88
#   Firefox            143    143 .. 155       8.0          3.0   185     223                  143               137
#   WebKit              26      31 .. 43       4.0         14.0   116     121                   32                25
#                                       after 1,000  after 20,000     growth  goal
#   JS heap                                 1.28 MB       1.31 MB   +0.04 MB  within 2 MB
#   Blink's heap                            0.78 MB       0.95 MB   +0.17 MB
#   the page's renderer, private           36.44 MB      53.62 MB  +17.17 MB  within 2 MB  missed
#   DOM nodes, event listeners             624 / 58      624 / 58
#   load average (1 minute) on 2 cores while measuring: 2.1 .. 5.6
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
