#!/usr/bin/env bash
# The headless driver where its surroundings fail or are unusual, which a golden case cannot
# set up: standard output on a full disk, a script it may not read, Qt started without
# XDG_RUNTIME_DIR. Each runs in an empty folder.
# usage: faults.sh DRIVER CASE   (CASE: full-output, help-full-output, unreadable-script, qt-notes)
set -u
driver=$1 case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# expect WHAT WANTED GOT
expect() {
  if [ "$2" != "$3" ]; then
    printf '%s: expected\n  %s\ngot\n  %s\n' "$1" "$2" "$3"
    failed=1
  fi
}

case $case in
full-output)
  # The first output that cannot be written stops the run at its line, with the reason; the
  # table written before stays whole, and the picture after it is never written.
  printf 'step\ntable verlauf.csv\nstate\npicture bild.svg\n' >script
  "$driver" script >out 2>/dev/null && mv verlauf.csv whole.csv && rm bild.svg # the bytes of a whole table
  "$driver" script >/dev/full 2>err
  expect "exit status" 1 $?
  expect "standard error" "zackenstern-headless: line 3: cannot write the output: No space left on device" "$(cat err)"
  cmp -s verlauf.csv whole.csv || { echo "the table written before the failure is not whole"; failed=1; }
  [ -e bild.svg ] && { echo "the picture after the failed output was written"; failed=1; }
  ;;
help-full-output)
  for option in --help --version; do
    "$driver" $option >/dev/full 2>err
    expect "exit status of $option" 1 $?
    expect "standard error of $option" "zackenstern-headless: cannot write the output: No space left on device" "$(cat err)"
  done
  ;;
unreadable-script)
  # Root may read any file, so the driver then runs as nobody.
  printf 'step\n' >script
  chmod 000 script
  chmod 777 .
  as=()
  [ "$(id -u)" -eq 0 ] && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  "${as[@]}" "$driver" script >out 2>err
  expect "exit status" 2 $?
  expect "standard error" "zackenstern-headless: cannot open 'script': Permission denied" "$(cat err)"
  expect "standard output" "" "$(cat out)"
  # Standard input that is a folder fails at its first read, with the same status.
  "$driver" <. >out 2>err
  expect "exit status (standard input a folder)" 2 $?
  expect "standard error (standard input a folder)" "zackenstern-headless: cannot read standard input: Is a directory" \
    "$(cat err)"
  ;;
qt-notes)
  # Without XDG_RUNTIME_DIR, or with one Qt finds wrong, Qt would write a note of its own.
  printf 'step\npdf blatt.pdf\nstate\n' >script
  for runtime in unset / "$work/missing"; do
    rm -f blatt.pdf
    if [ "$runtime" = unset ]; then
      env -u XDG_RUNTIME_DIR "$driver" script >out 2>err
    else
      XDG_RUNTIME_DIR=$runtime "$driver" script >out 2>err
    fi
    expect "exit status (XDG_RUNTIME_DIR $runtime)" 0 $?
    expect "standard error (XDG_RUNTIME_DIR $runtime)" "" "$(cat err)"
    expect "the worksheet (XDG_RUNTIME_DIR $runtime)" "%PDF" "$(head -c 4 blatt.pdf)"
    expect "standard output (XDG_RUNTIME_DIR $runtime)" "AnzahlSchritte 1" "$(head -1 out)"
  done
  ;;
*)
  echo "faults.sh: no case $case"
  exit 1
  ;;
esac
exit $failed
