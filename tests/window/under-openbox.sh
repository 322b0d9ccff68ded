#!/usr/bin/env bash
# Runs a command on an X display of its own, Xvfb with openbox as the window manager, on Qt's X11
# platform; ends both afterwards and exits with the command's status.
#
# usage: under-openbox.sh [--title-points N] [--screen WxH] -- COMMAND [ARG...]
#   --title-points N  title font of N points instead of the theme's 8 (22 gives a title bar
#                     about 40 px high, as today's desktops draw it)
#   --screen WxH      screen size, 1280x1024 unless given
# Exits with 77, which CTest counts as skipped, when Xvfb or openbox is not installed.
set -euo pipefail

points=""
screen=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --title-points) points=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--title-points N] [--screen WxH] -- COMMAND [ARG...]" >&2; exit 2 ;;
  esac
done

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (Debian packages xvfb, openbox): skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
wm=""
finish() {
  for pid in $wm $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

# Waits up to five seconds until `test FLAG FILE` holds while process PID runs; where it ended
# or never got there, shows its LOG and stops.
# usage: ready FLAG FILE PID LOG NAME
ready() {
  for _ in $(seq 250); do
    [ "$1" "$2" ] && return 0
    kill -0 "$3" 2>/dev/null || { cat "$4" >&2; exit 1; }
    sleep 0.02
  done
  echo "$5 did not start" >&2
  exit 1
}

# The server picks a free display number and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
ready -s "$work/display" "$xvfb" "$work/xvfb.log" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"

# The theme Debian's openbox starts with, and nothing of the user's own settings.
font=""
if [ -n "$points" ]; then
  for place in ActiveWindow InactiveWindow; do
    font+="<font place=\"$place\"><name>sans</name><size>$points</size><weight>bold</weight></font>"
  done
fi
cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout>$font</theme>
</openbox_config>
EOF
# A window mapped while openbox is still starting may stay unmanaged: wait until it runs its
# start-up command, which it does once it manages windows.
HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable --config-file "$work/rc.xml" --startup "touch $work/ready" 2>"$work/openbox.log" &
wm=$!
ready -e "$work/ready" "$wm" "$work/openbox.log" openbox

# Without a session bus: the command reaches none of the caller's desktop services, and libdbus
# does not look for a bus on the new display (where it leaks memory that LeakSanitizer reports).
status=0
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
