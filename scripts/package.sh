#!/usr/bin/env bash
# Builds what a release hands out, into build/dist/: the Debian package
# zackenstern_VERSION_ARCH.deb, the web page's folder for a school's server as
# zackenstern-web-VERSION.zip, and SHA256SUMS over both.
# Install the package with: sudo apt install ./build/dist/zackenstern_*.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh package
cmake --workflow --preset package >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null

version=$(sed -n 's/^project(Zackenstern VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
rm -rf build/dist
mkdir -p build/dist
cp build/package/zackenstern_"$version"_*.deb "build/web/zackenstern-web-$version.zip" build/dist/
(cd build/dist && sha256sum -- *.deb *.zip >SHA256SUMS)
ls build/dist/*
