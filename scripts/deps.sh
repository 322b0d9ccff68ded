#!/usr/bin/env bash
# Installs the Debian packages that a task needs, when they are missing.
# usage: scripts/deps.sh build|test|bench|package|web
#   build: what the program needs to build and run
#   test:  that, plus the tests, the sanitizers, the fuzzers and the package's checks
#   bench: that, plus what the benchmarks need (Xvfb for the window's start-up)
#   package: what building the Debian package and the web page's folder need
#   web:   the web page (emscripten, which runs on Node.js) and its tests in Chromium, Firefox
#          and WebKit (WebKitWebDriver runs WebKitGTK's MiniBrowser, from libwebkit2gtk-4.1-0,
#          under xvfb-run; npm installs puppeteer-core, which drives Firefox)
set -euo pipefail

build_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev fonts-liberation2
                qt6-translations-l10n)
test_packages=(libgtest-dev libbenchmark-dev locales-all clang libclang-rt-14-dev valgrind
               dpkg-dev file lintian appstream desktop-file-utils man-db groff-base xvfb openbox
               emscripten nodejs g++-aarch64-linux-gnu qemu-user qt6-svg-dev
               chromium chromium-driver python3-selenium poppler-utils
               firefox-esr webkit2gtk-driver xauth npm)

case "${1:-}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  bench) wanted=("${build_packages[@]}" "${test_packages[@]}" xvfb xauth) ;;
  package) wanted=("${build_packages[@]}" dpkg-dev file emscripten) ;;
  web) wanted=(cmake ninja-build emscripten nodejs npm chromium chromium-driver python3-selenium
              firefox-esr webkit2gtk-driver xvfb xauth) ;;
  *) echo "usage: $0 build|test|bench|package|web" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  # NodeSource's nodejs brings its own npm and conflicts with Debian's; Debian's nodejs needs it.
  [ "$package" = npm ] && command -v npm >/dev/null && continue
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Please run as root, or install sudo, or run: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
