#!/usr/bin/env bash
# The real program under Xvfb with a stand-in browser launcher first on PATH: a click on
# 软件更新, 四时膳养录 and 百味汤羹谱 hands each exact address to the desktop, once per click.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start
stand_in_launcher

"$program" &
pid=$!
window=$(window_of "$pid")
xdotool windowmove --sync "$window" 0 0

clicks=0
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    clicks=$((clicks + 1))
    wait_for_opened "$clicks"
}
click 625 562   # Button2: 588, 550, 75 x 25
click 30 570    # Label1, near its corner: 24, 554, 91 x 19
click 205 563   # Label3: 168, 553, 75 x 20
click 205 563

expected="http://qingyou.example/?qq=QingYouDuBen1.0.20131129
http://qingyou.example/Links/Go.asp?ID=MTE&qq=QingYouDuBen1.0.20131129
http://qingyou.example/Links/Go.asp?ID=MTI&qq=QingYouDuBen1.0.20131129
http://qingyou.example/Links/Go.asp?ID=MTI&qq=QingYouDuBen1.0.20131129"
opened=$(cat "$work/opened")
if [ "$opened" != "$expected" ]; then
    printf 'FAIL: the launcher received:\n%s\nexpected:\n%s\n' "$opened" "$expected" >&2
    exit 1
fi
echo "ok: three exact addresses, one per click"

xdotool mousemove --window "$window" 715 562 click 1
expect_exit "$pid" 0 "closed after the links"
