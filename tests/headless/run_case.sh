#!/usr/bin/env bash
# Runs the headless driver on one case and compares standard output, standard error and the
# exit status with what is expected.
# usage: run_case.sh DRIVER CASE_DIR NAME STATUS [ARGUMENTS...]
#   Without ARGUMENTS the script CASE_DIR/NAME.script is fed on standard input.
#   CASE_DIR/NAME.out and CASE_DIR/NAME.err hold the expected output (a missing .err: empty).
#   The driver runs in an empty folder; each further CASE_DIR/NAME.FILE holds what the script
#   must have written to FILE there, and the script writes no other file.
set -u
driver=$1 dir=$2 name=$3 expected_status=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/files"
if [ $# -gt 0 ]; then
  (cd "$work/files" && "$driver" "$@" </dev/null >"$work/out" 2>"$work/err")
else
  (cd "$work/files" && "$driver" <"$dir/$name.script" >"$work/out" 2>"$work/err")
fi
status=$?

failed=0
if [ "$status" -ne "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
if ! diff -u "$dir/$name.out" "$work/out"; then
  echo "standard output differs (above)"
  failed=1
fi
expected_err=/dev/null
[ -f "$dir/$name.err" ] && expected_err=$dir/$name.err
if ! diff -u "$expected_err" "$work/err"; then
  echo "standard error differs (above)"
  failed=1
fi
for expected in "$dir/$name".*; do
  file=${expected#"$dir/$name".}
  case $file in script | out | err) continue ;; esac
  if ! cmp -s "$expected" "$work/files/$file"; then
    echo "$file differs from $expected (or is missing)"
    failed=1
  fi
done
for written in "$work/files"/*; do
  [ -e "$written" ] || continue
  file=${written#"$work/files/"}
  if [ ! -e "$dir/$name.$file" ]; then
    echo "the script wrote $file, which it must not"
    failed=1
  fi
done
exit $failed
