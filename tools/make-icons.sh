#!/usr/bin/env bash
# Regenerates the icon: icons/zackenstern.svg and its PNG sizes under icons/hicolor/.
# Needs python3 and ImageMagick (Debian: imagemagick); the results are committed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python3 "$root/tools/make-icon.py"
while read -r size; do
  dir=$root/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  convert -background none -density 384 "$root/icons/zackenstern.svg" -resize "${size}x${size}" \
    -strip "PNG32:$dir/zackenstern.png"
done <"$root/icons/sizes.txt"
