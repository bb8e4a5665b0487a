#!/usr/bin/env bash
# Every way a user ends the program, under Xvfb with a window manager: the exit button,
# the close box (the window manager's close), Alt+F4, and Enter or Space straight after
# start. Each ends the process with exit code 0.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start
window_manager

run() {
    local what=$1
    shift
    "$program" &
    local pid=$!
    local window
    window=$(window_of "$pid")
    # The window manager has the window and has given it focus.
    focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || { xdotool windowactivate "$window"; false; }; }
    wait_for "focus on the window" focused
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
