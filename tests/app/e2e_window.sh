#!/usr/bin/env bash
# The real program under Xvfb: two copies side by side, the command line ignored (Qt's own
# options included), the exact caption, and each copy closed as a user would, ending with
# exit code 0.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start

# Were these options obeyed, the window would not reach this display (-platform), would
# be mirrored (-reverse) or would only print help.
"$program" -platform offscreen -reverse --help &
first=$!
"$program" &
second=$!
first_window=$(window_of "$first")
second_window=$(window_of "$second")

# Both open centred; set apart, each can be reached on its own.
xdotool windowmove --sync "$first_window" 0 0
xdotool windowmove --sync "$second_window" 800 620

title=$(xprop -id "$first_window" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "青柚读本1.0.20131129"' ] || { echo "FAIL: caption: $title" >&2; exit 1; }
echo "ok: caption"

# A click in the middle of 退出 (678, 550, 75 x 25) closes one copy; the other goes on.
xdotool mousemove --window "$first_window" 715 562 click 1
expect_exit "$first" 0 "a click on 退出"
xprop -id "$second_window" WM_NAME >/dev/null && kill -0 "$second" \
    || { echo "FAIL: the second copy ended with the first" >&2; exit 1; }

# Focus starts on the exit button: Enter closes. The key's release finds the window gone,
# which xdotool reports as an error.
xdotool windowfocus --sync "$second_window"
xdotool key --window "$second_window" Return 2>/dev/null || true
expect_exit "$second" 0 "Enter on the exit button"
