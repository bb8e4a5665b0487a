#!/usr/bin/env bash
# Every control can be reached on every screen, from a netbook's to a large one, at the
# scales desktops use: the real program under a window manager, read through the
# accessibility bus and driven by keyboard and mouse (screens_atspi.py says what is checked).
# Each screen on a display of its own, one after another. Given a size and a scale after the
# program, checks that screen alone.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ $# -eq 1 ]; then
    failed=()
    for size in 640x480 800x600 1024x600 1366x768 1920x1080; do
        for scale in 1 1.5 2; do
            bash "$0" "$program" "$size" "$scale" || failed+=("$size at $scale")
        done
    done
    if [ ${#failed[@]} -gt 0 ]; then
        printf 'FAIL: %s\n' "${failed[@]}" >&2
        exit 1
    fi
    exit 0
fi

size=$2
scale=$3
row="$size at $scale"
. "$here/../app/xsession.sh"
in_session_bus "$@"
xsession_start "$size"
# The accessibility bus's socket in a runtime folder of this check's own: another check's
# bus, starting or ending beside this one, must not be this one's.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
window_manager

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
pid=
stop() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    kill "$launcher" 2>/dev/null || true
    xsession_end
}
trap stop EXIT
# The program looks for the bus once, at start: it must be up by then.
wait_for "the accessibility bus" dbus-send --session --dest=org.a11y.Bus --print-reply \
    /org/a11y/bus org.a11y.Bus.GetAddress

QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(window_of "$pid")
summary=$(/usr/bin/python3 "$here/screens_atspi.py" "$row" "$window" "$scale")
if ! wait_for "the end of the program after a click on 退出 ($row)" not_running "$pid"; then
    exit 1
fi
code=0
wait "$pid" || code=$?
pid=
if [ "$code" -ne 0 ]; then
    echo "FAIL: $row: a click on 退出 ended the program with exit code $code" >&2
    exit 1
fi
echo "ok: $row: $summary; 退出 clicked, exit code 0"
