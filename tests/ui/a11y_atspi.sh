#!/usr/bin/env bash
# The real program under Xvfb with the accessibility bus running, read by a11y_read.py as
# a screen reader would.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../app/xsession.sh"
in_session_bus "$@"
xsession_start

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# The program looks for the bus once, at start: it must be up by then.
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

# Desktops turn the bridge on through the bus's settings; here it is asked for directly.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window_of "$pid" >/dev/null
/usr/bin/python3 "$here/a11y_read.py"
kill "$pid"
