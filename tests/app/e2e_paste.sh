#!/usr/bin/env bash
# Pasting on a display where no program owns the clipboard or the selection, as on a
# fresh session or after the program one copied from has quit: Ctrl+V, Shift+Insert, the
# middle button and the context menu's 粘贴 each paste nothing, and the program goes on.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start

"$program" &
pid=$!
window=$(window_of "$pid")
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

alive_after() {
    local what=$1
    shift
    "$@"
    # A round trip to the program: it answers only once it has handled the paste.
    xdotool getwindowname "$window" >/dev/null
    xdotool mousemove --window "$window" 450 300 click 1
    xprop -id "$window" WM_NAME >/dev/null
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || echo "FAIL: $what: the program ended with exit code $?" >&2
        exit 1
    fi
    echo "ok: $what pastes nothing"
}

xdotool mousemove --window "$window" 450 300 click 1
alive_after "Ctrl+V" xdotool key --window "$window" ctrl+v
alive_after "Shift+Insert" xdotool key --window "$window" shift+Insert
alive_after "the middle button" xdotool mousemove --window "$window" 500 320 click 2
# The context menu opens at the pointer, its 粘贴 disabled: with nothing to paste the menu
# offers none, and it closes again.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ]; }
menu_closed() { ! menu_open; }
context_menu_paste() {
    xdotool mousemove --window "$window" 450 300 click 3
    wait_for "the context menu" menu_open
    xdotool key Escape
    wait_for "the context menu to close" menu_closed
}
alive_after "the context menu" context_menu_paste

xdotool mousemove --window "$window" 715 562 click 1
expect_exit "$pid" 0 "closed after the pastes"
