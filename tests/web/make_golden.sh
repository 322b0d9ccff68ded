#!/usr/bin/env bash
# Writes the states that the page must show, as the native driver prints them, into golden/:
#   steps-LANG.out  after each of nine steps, with the separators that the browser's Intl gives
#                   for LANG (de-DE "." ",", en-US "," ".", fr-FR U+202F ",")
#   automatic.out   two steps, automatic mode on, a tick, and a second tick with a click on the
#                   automatic-mode label waiting
#   no-timer.out    a click on "Automatik ein" when no timer is free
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
