#!/usr/bin/env bash
# Checks a built Debian package as Debian and software centres would:
#   packaging/lint.sh build/package/zackenstern_VERSION_ARCH.deb
# - lintian: errors and warnings fail; informational and pedantic tags are shown only;
# - the AppStream metainfo file: appstreamcli validate without network, where informational
#   notes fail too (a missing content rating or a screenshot over http is only a note there);
# - the desktop files: desktop-file-validate;
# - every manual page renders with man without a single warning;
# - the package, its Debian changelog, the metainfo's newest release and the manual pages name
#   the same version.
# Prints a line per check and exits 1 if any of them fails. Needs the Debian packages lintian,
# appstream, desktop-file-utils, man-db and groff-base; it installs nothing itself.
set -uo pipefail

if [[ $# -ne 1 || ! -f $1 ]]; then
  echo "usage: packaging/lint.sh DEB_FILE" >&2
  exit 2
fi
deb=$1

missing=()
for tool in lintian:lintian appstreamcli:appstream desktop-file-validate:desktop-file-utils \
            man:man-db groff:groff-base dpkg-deb:dpkg; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if ((${#missing[@]})); then
  echo "lint.sh: missing Debian packages: ${missing[*]}" >&2
  exit 2
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

failed=0
summary=()
# report NAME STATUS [DETAIL]: one line of the summary; a STATUS other than "ok" fails the run.
report() {
  summary+=("$(printf '  %-16s %s' "$1" "$2${3:+ ($3)}")")
  [[ $2 == ok ]] || failed=1
}

echo "== lintian"
# lintian warns on stderr when run as root; that says nothing about the package.
if lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" \
     2> >(grep -v 'running with root privileges' >&2); then
  report lintian ok
else
  report lintian FAILED
fi

echo "== appstream"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
if [[ ! -f ${metainfo[0]} ]]; then
  report appstream FAILED "no file in /usr/share/metainfo"
elif appstreamcli validate --no-net --strict --pedantic "${metainfo[@]}"; then
  report appstream ok "${metainfo[*]##*/}"
else
  report appstream FAILED
fi

echo "== desktop entries"
desktop=("$root"/usr/share/applications/*.desktop)
problems=0
for file in "${desktop[@]}"; do
  [[ -f $file ]] || { echo "no file in /usr/share/applications"; problems=1; continue; }
  # It exits 0 after warnings; anything it prints counts as a problem here.
  out=$(desktop-file-validate "$file" 2>&1)
  [[ $? -eq 0 && -z $out ]] || { printf '%s\n' "${out//"$root"/}"; problems=1; }
done
if ((problems)); then report desktop FAILED; else report desktop ok "${desktop[*]##*/}"; fi

echo "== manual pages"
pages=()
while IFS= read -r -d '' page; do pages+=("$page"); done \
  < <(find "$root/usr/share/man" -type f -name '*.gz' -print0 2>/dev/null | sort -z)
problems=0
for page in "${pages[@]}"; do
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ $? -eq 0 && -z $out ]] || { printf '%s: %s\n' "${page#"$root"}" "$out"; problems=1; }
done
if ((${#pages[@]} == 0)); then
  report "manual pages" FAILED "none in /usr/share/man"
elif ((problems)); then
  report "manual pages" FAILED
else
  report "manual pages" ok "${#pages[@]} rendered without warnings"
fi

echo "== versions"
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/$package/changelog.gz" 2>/dev/null \
              | sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p')
release=$(grep -o -m1 '<release [^>]*version="[^"]*"' "${metainfo[0]}" 2>/dev/null \
            | sed 's/.*version="\([^"]*\)"/\1/')
echo "package $version, changelog ${changelog:-none}, newest metainfo release ${release:-none}"
stale=()
for page in "${pages[@]}"; do
  zcat "$page" | grep -q "^\.TH .*\"Zackenstern $version\"" || stale+=("${page#"$root"}")
done
((${#stale[@]} == 0)) || echo "manual pages whose .TH line names another version: ${stale[*]}"
if [[ $changelog == "$version" && $release == "$version" && ${#stale[@]} -eq 0 ]]; then
  report versions ok "$version"
else
  report versions FAILED "name the release in packaging/changelog, the metainfo and the .TH lines"
fi

echo "== summary of ${deb##*/}"
printf '%s\n' "${summary[@]}"
exit $failed
