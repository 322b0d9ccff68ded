#!/usr/bin/env bash
# The window program's answers to its command line, where no desktop runs: each is given before
# Qt starts.
# usage: command-line.sh ZACKENSTERN VERSION
set -uo pipefail
program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# usage: expect STATUS STDOUT-PATTERN STDERR-PATTERN -- ARG...
# The patterns are bash patterns; each output must match its pattern whole.
expect() {
  local status=$1 out=$2 err=$3
  shift 4
  "$program" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local o e
  o=$(cat "$work/out")
  e=$(cat "$work/err")
  # shellcheck disable=SC2053
  if [ "$got" -ne "$status" ] || [[ $o != $out ]] || [[ $e != $err ]]; then
    printf 'FAILED: zackenstern%s\n  status %s (expected %s)\n  stdout: %s\n  stderr: %s\n' \
      "$(printf ' %q' "$@")" "$got" "$status" "$o" "$e"
    failed=1
  fi
}

expect 0 "Aufruf: zackenstern *--zoom=PROZENT*--vollbild*--help*--version*-platform NAME*" "" -- --help
expect 0 "Zackenstern $version" "" -- --version
# Qt's own options pass on the way to the answer.
expect 0 "Zackenstern $version" "" -- -platform offscreen --reverse --version
expect 2 "" "zackenstern: unbekannte Option '--zoomen'. Welche Optionen es gibt, zeigt zackenstern --help." -- --zoomen
expect 2 "" "zackenstern: unerwartetes Argument 'bild.png'*" -- bild.png
# An escape sequence reaches the terminal only escaped; 100,000 digits only as 40.
expect 2 "" 'zackenstern: --zoom=\\x1b[2J\\x1b[31m geht nicht:*' -- $'--zoom=\e[2J\e[31m'
expect 2 "" "zackenstern: --zoom=$(printf '9%.0s' {1..40})... geht nicht:*" -- "--zoom=$(printf '9%.0s' {1..100000})"

# A full disk is told with its reason, not taken for success.
"$program" --help >/dev/full 2>"$work/err"
status=$?
if [ "$status" -ne 1 ] || ! grep -q "No space left on device" "$work/err"; then
  echo "FAILED: zackenstern --help >/dev/full: status $status, stderr: $(cat "$work/err")"
  failed=1
fi
exit "$failed"
