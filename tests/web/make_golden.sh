#!/usr/bin/env bash
# Writes the states that the page must show, as the native driver prints them, into golden/:
#   steps-LANG.out  after each of nine steps, with the separators that the browser's Intl gives
#                   for LANG (de-DE "." ",", en-US "," ".", fr-FR U+202F ",")
#   automatic.out   two steps, automatic mode on, a tick, and a second tick with a click on the
#                   automatic-mode label waiting
#   no-timer.out    a click on "Automatik ein" when no timer is free
#   long-run.out    de-DE, after the steps where the texts change form, up to the last exact
#                   step 512 and one attempt beyond it; from step 36 on each step is made as a
#                   user makes it: "Automatik" twice shows the step label again, then a click
#   verlauf-de-DE.csv  de-DE, the history after nine steps as "Als CSV speichern …" writes it
#   schritt-3.svg   the picture after three steps as "Bild speichern …" writes the SVG
#   schritt-4.png   the picture after four steps as "Bild speichern …" writes the first kind,
#                   the PNG of 504 x 504 pixels in the window's colours
#   lupe-grenzfigur.svg, lupe-schritt-4.svg
#                   the magnifier's view centred on (252, 6) at 3^3, of the limit figure and,
#                   after four steps, of step 4: what the page saves after a click there
# usage: tests/web/make_golden.sh DRIVER   (build/test/headless/zackenstern-headless)
set -euo pipefail
driver=$1
golden=$(dirname "${BASH_SOURCE[0]}")/golden

steps() {
  printf 'locale "%s" "%s"\n' "$1" "$2"
  for _ in 1 2 3 4 5 6 7 8 9; do printf 'step\nstate\n'; done
}
steps . , | "$driver" >"$golden/steps-de-DE.out"
steps , . | "$driver" >"$golden/steps-en-US.out"
steps $'\u202f' , | "$driver" >"$golden/steps-fr-FR.out"
printf 'locale "." ","\nstep\nstep\nauto\ntick\ntick auto\nstate\n' | "$driver" >"$golden/automatic.out"
printf 'locale "." ","\nno-timers\nauto\nstate\n' | "$driver" >"$golden/no-timer.out"

long_run() {
  printf 'locale "." ","\n'
  local attempts=0
  for until in 11 12 14 16 17 18 21 22 26 27 36 37 46 47 100 161 200 300 400 511 512 513; do
    while [ $attempts -lt "$until" ]; do
      if [ $attempts -lt 36 ]; then printf 'step\n'; else printf 'auto\nauto\nstep\n'; fi
      attempts=$((attempts + 1))
    done
    printf 'state\n'
  done
}
long_run | "$driver" >"$golden/long-run.out"

{ steps . ,; printf 'table %s\n' "$golden/verlauf-de-DE.csv"; } | "$driver" >/dev/null
printf 'locale "." ","\nstep\nstep\nstep\npicture %s\n' "$golden/schritt-3.svg" | "$driver"
printf 'step\nstep\nstep\nstep\npicture %s\n' "$golden/schritt-4.png" | "$driver"
printf 'lupe 252 6 3 grenzfigur %s\nstep\nstep\nstep\nstep\nlupe 252 6 3 schritt %s\n' \
  "$golden/lupe-grenzfigur.svg" "$golden/lupe-schritt-4.svg" | "$driver" >/dev/null
