#!/usr/bin/env bash
# Runs the driver of another target (software arithmetic, WebAssembly under node, 64-bit ARM
# under qemu) and the hardware build's driver on the same scripts, each in an empty folder, and
# requires the same standard output, standard error, exit status and written files, byte for
# byte.
# usage: compare.sh CASES_DIR REFERENCE_DRIVER CANDIDATE_COMMAND...
set -uo pipefail
cases=$1 reference=$2
shift 2
candidate=("$@")

if [[ ! -x $reference ]]; then
  echo "compare.sh: the hardware build's driver $reference is missing; build the preset 'test' first" >&2
  exit 1
fi

# Without a locale line the separators are the user's; the C library of WebAssembly knows no
# locales, so every run uses the C locale's separators and the scripts set their own.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The figures of every step 0 to 512 under four separator settings, and the end of stepping.
{
  for setting in '"." ","' '"," "."' '"" "."' '"\u202F" ","'; do
    # \u202F is the narrow no-break space, three bytes in UTF-8.
    printf 'locale %b\nnew\nstate\n' "$setting"
    for ((n = 1; n <= 513; n++)); do
      ((n > 36)) && printf 'auto\nauto\n'
      printf 'step\nstate\n'
    done
  done
  printf 'corners\n'
} >"$work/figures.script"
# The magnifier's views, thousands of corners each, from the whole figure to the largest factor.
{
  i=0
  for view in '252 252 0' '252 12 1' '460 372 10' '44 372 31' '321.333333333333333333 132 20' \
    '302.8 100 5' '150.123456789 190.987654321 7' '252.000000178961452225448337951308851 12.0000003097409750055836618388037810 31'; do
    printf 'lupe %s grenzfigur grenze-%d.svg\n' "$view" $((++i))
  done
  for ((s = 1; s <= 6; s++)); do
    printf 'step\nlupe 252 252 0 schritt schritt-%d.svg\nlupe 302.8 100 %d schritt schritt-%d-nah.svg\n' $s $((3 * s)) $s
  done
} >"$work/lupe-views.script"
# Bytes that are no text, and a line too long to show in full.
head -c 600 "$reference" >"$work/binary.script"
printf 'step\n%s\n' "$(printf 'x%.0s' {1..200})" >"$work/long-word.script"
# The picture as PNG after every step that draws, and after the next, each to its own file.
{
  printf 'new\n'
  for ((n = 0; n <= 7; n++)); do
    printf 'picture schritt-%d.png\nstep\n' "$n"
  done
} >"$work/pictures.script"

scripts=("$work/figures.script" "$work/lupe-views.script" "$work/binary.script" "$work/long-word.script"
         "$work/pictures.script" "$cases"/*.script)

failed=0
run() { # PREFIX COMMAND... ; runs in the new empty folder PREFIX, its output beside it
  local prefix=$1
  shift
  mkdir "$prefix"
  (cd "$prefix" && "$@" >"$prefix.out" 2>"$prefix.err")
  echo $? >"$prefix.status"
}
# Compares the reference's output, errors, exit status and files under NAME with the candidate's;
# shows at most LINES lines of each difference.
# usage: same NAME LINES
same() {
  local part
  for part in out err status; do
    if ! cmp -s "$work/$1.want.$part" "$work/$1.got.$part"; then
      echo "FAIL $1: $part differs" >&2
      diff "$work/$1.want.$part" "$work/$1.got.$part" | head -"$2" >&2
      failed=1
    fi
  done
  if ! diff -r "$work/$1.want" "$work/$1.got" >/dev/null; then
    echo "FAIL $1: the files written differ" >&2
    diff -r "$work/$1.want" "$work/$1.got" | head -"$2" >&2
    failed=1
  fi
}
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  run "$work/$name.want" "$reference" "$script"
  run "$work/$name.got" "${candidate[@]}" "$script"
  same "$name" 20
  [[ $failed -eq 0 ]] && echo "same: $name ($(wc -l <"$work/$name.want.out") lines, exit $(cat "$work/$name.want.status"))"
done
# Wrong use: no such file, a folder, too many arguments, an unknown option; and the options.
run "$work/missing.want" "$reference" /nonexistent/worksheet.script
run "$work/missing.got" "${candidate[@]}" /nonexistent/worksheet.script
run "$work/folder.want" "$reference" /
run "$work/folder.got" "${candidate[@]}" /
run "$work/usage.want" "$reference" one two
run "$work/usage.got" "${candidate[@]}" one two
run "$work/option.want" "$reference" --verbose
run "$work/option.got" "${candidate[@]}" --verbose
run "$work/help.want" "$reference" --help
run "$work/help.got" "${candidate[@]}" --help
run "$work/version.want" "$reference" --version
run "$work/version.got" "${candidate[@]}" --version
for name in missing folder usage option help version; do
  same "$name" 5
done
exit $failed
