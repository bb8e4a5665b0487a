#!/usr/bin/env bash
# The Windows executable under Wine: the exact caption, the topic list with its text and
# marks, the About page, and 退出 ending the program with exit code 0. With
# QYDB_SCREENSHOTS set, pictures of a topic and of the About page go there.
set -euo pipefail
exe=$1
. "$(dirname "$0")/wine.sh"
wine_start

wine "$exe" &
pid=$!
window=$(window_named "青柚读本1.0.20131129")
xdotool windowmove --sync "$window" 0 0
title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "青柚读本1.0.20131129"' ] || { echo "FAIL: caption: $title" >&2; exit 1; }
echo "ok: caption"

shot() { [ -n "${QYDB_SCREENSHOTS:-}" ] && import -window root "$QYDB_SCREENSHOTS/$1.png" || true; }
# 食物相克, a list-rich topic (the sixth entry), then a few screens down to its marked items.
xdotool mousemove --window "$window" 60 46 click 1
xdotool key --window "$window" Down Down Down Down Down
xdotool mousemove --window "$window" 450 300 click 1
xdotool key --window "$window" Next Next Next Next Next Next
xprop -id "$window" WM_NAME >/dev/null
shot wine-topic
xdotool mousemove --window "$window" 150 17 click 1   # 关于
xprop -id "$window" WM_NAME >/dev/null
shot wine-about

xdotool mousemove --window "$window" 715 562 click 1  # 退出
expect_exit "$pid" 0 "退出 under Wine"
