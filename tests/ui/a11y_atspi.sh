#!/usr/bin/env bash
# The real program under Xvfb with the accessibility bus running, read by a11y_read.py as
# a screen reader would.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ "${A11Y_SESSION:-}" != 1 ]; then
    exec env A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
. "$here/../app/xsession.sh"
xsession_start

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Desktops turn the bridge on through the bus's settings; here it is asked for directly.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window_of "$pid" >/dev/null
/usr/bin/python3 "$here/a11y_read.py"
kill "$pid"
