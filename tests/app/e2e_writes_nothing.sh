#!/usr/bin/env bash
# A whole use of the real program under strace: start, every topic, the About page,
# typing in the text view, the three links (with a stand-in browser launcher), close.
# The program must create or write no file outside the toolkit's own caches and runtime
# folder, and connect to nothing but the display and the session bus.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
# Without a session bus the toolkit would try to start one.
in_session_bus "$@"
xsession_start

stand_in_launcher

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/trace"

# The leak checker of a sanitizer build cannot run under ptrace.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -ff -qq -s 256 -o "$work/trace/t" \
    -e trace="$traced_calls" \
    "$program" &
pid=$!
traced=
wait_for "the traced program" traced_child "$pid"
# Should the window not come, the last calls the program made say where it stands.
window=$(window_of "$traced") || { tail -n 15 "$work"/trace/t.* >&2; exit 1; }
xdotool windowmove --sync "$window" 0 0
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

click 60 46                          # the first topic
xdotool key --window "$window" --repeat 33 Down   # and every other one
click 150 17                         # the About page
click 50 17                          # back to the text
click 450 300
xdotool type --window "$window" --delay 20 "note"
click 625 562                        # 软件更新
wait_for_opened 1
click 60 563                         # 四时膳养录
wait_for_opened 2
click 205 563                        # 百味汤羹谱
wait_for_opened 3
click 715 562                        # 退出
expect_exit "$pid" 0 "a whole use"
[ "$(wc -l <"$work/opened")" -eq 3 ] || { echo "FAIL: the launcher was not asked three times" >&2; exit 1; }

/usr/bin/python3 "$here/check_trace.py" "$work/trace" "$program" "$HOME/.cache" "$XDG_RUNTIME_DIR" \
    "${DBUS_SESSION_BUS_ADDRESS:-}"
