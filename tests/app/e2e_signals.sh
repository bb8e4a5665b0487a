#!/usr/bin/env bash
# A desktop's log-out, Ctrl+C in a terminal and kill: SIGTERM, SIGINT and SIGHUP close the
# window as its close box does, and the program ends with exit code 0, whatever it is doing:
# showing its window, holding a menu open, waiting on a display that no longer answers, or
# still starting.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
xsession_start

menu_open() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ]; }

for signal in TERM INT HUP; do
    "$program" &
    pid=$!
    window_of "$pid" >/dev/null
    kill -s "$signal" "$pid"
    expect_exit "$pid" 0 "SIG$signal"

    "$program" &
    pid=$!
    window=$(window_of "$pid")
    xdotool mousemove --window "$window" 450 300 click 3
    wait_for "the context menu" menu_open
    kill -s "$signal" "$pid"
    expect_exit "$pid" 0 "SIG$signal with the context menu open"

    # The display's server stopped: the program's next request to it waits for good.
    "$program" &
    pid=$!
    window_of "$pid" >/dev/null
    kill -STOP "$xvfb"
    kill -s "$signal" "$pid"
    expect_exit "$pid" 0 "SIG$signal while the display does not answer"
    kill -CONT "$xvfb"
done

/usr/bin/python3 "$here/early_signals.py" "$program"
