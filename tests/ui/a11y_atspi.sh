#!/usr/bin/env bash
# The real program under Xvfb with the accessibility bus running, read by a11y_read.py as
# a screen reader would.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../app/xsession.sh"
in_session_bus "$@"
xsession_start
# The accessibility bus's socket in a runtime folder of this check's own: another check's
# bus, starting or ending beside this one, must not be this one's.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; xsession_end' EXIT
# The program looks for the bus once, at start: it must be up by then.
wait_for "the accessibility bus" dbus-send --session --dest=org.a11y.Bus --print-reply \
    /org/a11y/bus org.a11y.Bus.GetAddress

# Desktops turn the bridge on through the bus's settings; here it is asked for directly.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(window_of "$pid")
/usr/bin/python3 "$here/a11y_read.py" "$window"
kill "$pid"
