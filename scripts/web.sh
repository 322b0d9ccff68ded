#!/usr/bin/env bash
# Builds the web page and serves its folder, build/web/zackenstern/, on this machine only at
# http://127.0.0.1:8080/ (Ctrl+C stops the server). Served so, the browser offers to install the
# page as an app, and after the first visit it opens without the server. The single file
# build/web/zackenstern.html also works opened directly, or copied to any web server or USB stick.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
echo "Zackenstern im Browser: http://127.0.0.1:8080/"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web/zackenstern 8080
