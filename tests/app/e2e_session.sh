#!/usr/bin/env bash
# A session without a bus and without a runtime folder: the program starts no bus of its
# own (no dbus-launch or dbus-daemon outlives it), makes no folder, prints no warning,
# and still opens links.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start
stand_in_launcher

unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
# dbus-launch is what libdbus would start a bus with; a desktop has it installed.
command -v dbus-launch >/dev/null || { echo "FAIL: dbus-launch is not installed" >&2; exit 1; }
# A bus started for this display carries the display in its environment; other tests may
# run buses of their own meanwhile.
buses_for_this_display() {
    local pid count=0
    for pid in $(pgrep -x 'dbus-launch' || true) $(pgrep -x 'dbus-daemon' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && count=$((count + 1))
    done
    echo "$count"
}

"$program" 2>"$work/errors" &
pid=$!
window=$(window_of "$pid")
xdotool windowmove --sync "$window" 0 0
xdotool mousemove --window "$window" 625 562 click 1   # 软件更新
wait_for_opened 1
xdotool mousemove --window "$window" 715 562 click 1   # 退出
expect_exit "$pid" 0 "a use without a session bus or runtime folder"

[ "$(buses_for_this_display)" -eq 0 ] || { echo "FAIL: a session bus was started and left running" >&2; exit 1; }
echo "ok: no bus left behind"
[ -z "$(ls -A "$work/tmp")" ] || { echo "FAIL: made in the temporary folder: $(ls -A "$work/tmp")" >&2; exit 1; }
echo "ok: no folder made"
[ ! -s "$work/errors" ] || { echo "FAIL: the program warned:" >&2; cat "$work/errors" >&2; exit 1; }
echo "ok: no warning"
[ "$(cat "$work/opened")" = "http://qingyou.example/?qq=QingYouDuBen1.0.20131129" ] \
    || { echo "FAIL: the launcher received $(cat "$work/opened")" >&2; exit 1; }
echo "ok: the link opened"
