#!/usr/bin/env bash
# Every way a user ends the program, under Xvfb with a window manager: the exit button,
# the close box (the window manager's close), Alt+F4, and Enter or Space straight after
# start. Each ends the process with exit code 0.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done

run() {
    local what=$1
    shift
    "$program" &
    local pid=$!
    local window
    window=$(window_of "$pid")
    # Wait until the window manager has the window and has given it focus.
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$window" ] && break
        xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.1
    done
    sleep 0.3
    "$@" "$window"
    expect_exit "$pid" 0 "$what"
}

click_exit() { xdotool mousemove --window "$1" 715 562 click 1; }
close_box() { wmctrl -i -c "$1"; }
alt_f4() { xdotool key alt+F4; }
enter() { xdotool key Return; }
space() { xdotool key space; }

run "the exit button" click_exit
run "the close box" close_box
run "Alt+F4" alt_f4
run "Enter at start" enter
run "Space at start" space
