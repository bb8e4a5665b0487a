#!/usr/bin/env bash
# Where the window opens, frame and all, under a window manager: centred on an ordinary
# screen; on a screen smaller than the window (640x480, or 1280x1024 at three times the
# scale), never off its top or its right, so that the title bar and its buttons can be
# reached.
set -euo pipefail
program=$1
here=$(dirname "$0")

# Prints the frame's left, top, right and bottom edges (exclusive) in screen pixels.
frame_of() {
    local window=$1 left right top bottom x y width height
    read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    read -r x y width height <<<"$(xwininfo -id "$window" \
        | sed -n 's/.*Absolute upper-left [XY]: *//p; s/.*Width: *//p; s/.*Height: *//p' | tr '\n' ' ')"
    echo $((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))
}

place() {
    local size=$1 scale=$2
    (
        . "$here/xsession.sh"
        xsession_start "$size"
        window_manager
        QT_SCALE_FACTOR=$scale "$program" &
        pid=$!
        window=$(window_of "$pid")
        framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; }
        wait_for "the frame" framed
        # The window is placed again once its frame is known; wait for it to settle.
        settled() {
            local now
            now=$(frame_of "$window")
            [ "$now" = "${last:-}" ] && return 0
            last=$now
            return 1
        }
        last=
        wait_for "the window to settle" settled
        echo "$size $scale $(frame_of "$window")"
        kill "$pid"
    )
}

read -r _ _ left top right bottom <<<"$(place 1600x1240 1)"
if [ $((left + right - 1600)) -lt -1 ] || [ $((left + right - 1600)) -gt 1 ] \
    || [ $((top + bottom - 1240)) -lt -1 ] || [ $((top + bottom - 1240)) -gt 1 ]; then
    echo "FAIL: on 1600x1240 the frame spans $left,$top to $right,$bottom, not centred" >&2
    exit 1
fi
echo "ok: centred, frame included: $left,$top to $right,$bottom"

for case in "640x480 1" "1280x1024 3"; do
    read -r size scale left top right bottom <<<"$(place $case)"
    width=${size%x*}
    # Frame borders thinner than a scaled pixel may round off: a pixel per scale step.
    if [ "$top" -lt 0 ] || [ "$right" -gt $((width + scale)) ]; then
        echo "FAIL: on $size at scale $scale the frame spans $left,$top to $right,$bottom" >&2
        exit 1
    fi
    echo "ok: $size at scale $scale keeps the title bar and its buttons on the screen"
done
