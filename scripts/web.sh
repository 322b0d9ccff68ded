#!/usr/bin/env bash
# Builds the web page, one self-contained file build/web/zackenstern.html, and serves it on this
# machine only at http://127.0.0.1:8080/zackenstern.html (Ctrl+C stops the server). The file also
# works opened directly, or copied to any web server or USB stick.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
echo "Zackenstern im Browser: http://127.0.0.1:8080/zackenstern.html"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web 8080
