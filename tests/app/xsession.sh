# Shared by the end-to-end checks: a private Xvfb display and small helpers to drive the
# real program on it as a user would. Every wait polls for a state, with a bound.

# No check may start the machine's own speech service (a stray 朗读 would): one that hears
# the program starts a private service and points these at it.
SPEECHD_ADDRESS=unix_socket:/nonexistent/qingyou-duben-tests/speechd.sock
SPEECHD_CMD=/bin/false
export SPEECHD_ADDRESS SPEECHD_CMD

# Runs the calling script again inside a session bus of its own, as a desktop has one;
# call it first, with the script's arguments.
in_session_bus() {
    if [ "${XSESSION_BUS:-}" != 1 ]; then
        exec env XSESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
    fi
}

# Waits until the command succeeds, polling for up to thirty seconds (or the number of
# seconds given first): a loaded machine is slow, and only a failure waits the whole time.
wait_for() {
    local seconds=30
    if [[ $1 =~ ^[0-9]+$ ]]; then
        seconds=$1
        shift
    fi
    local what=$1
    shift
    for _ in $(seq $((seconds * 20))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "FAIL: timed out waiting for $what" >&2
    return 1
}

# A private display of the given size (1600x1240 unless told). Its number is this shell's
# process id, which no other live test holds, so that no server of another test, running
# or still shutting down, is ever taken for ours. Should a server left over from elsewhere
# hold that number, ours fails, and a number above every process id is tried.
xsession_start() {
    local size=${1:-1600x1240} number
    work=$(mktemp -d)
    xvfb=
    trap 'xsession_end' EXIT
    # Our server writes its number once it is ready, and only then.
    server_ready() { test -s "$work/display" || ! kill -0 "$xvfb" 2>/dev/null; }
    for number in "$BASHPID" $((BASHPID + 4194304)) $((BASHPID + 2 * 4194304)); do
        # Its output goes to a file: a server left behind must not hold the test's output open.
        # Without -noreset the server starts over whenever its last client leaves, as each
        # poll of xdotool does, and forgets what was set on the root window meanwhile.
        Xvfb ":$number" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
            3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        wait_for "the display" server_ready || return 1
        test -s "$work/display" && break
    done
    if ! test -s "$work/display"; then
        cat "$work/xvfb.log" >&2
        echo "FAIL: no display could be started" >&2
        return 1
    fi
    DISPLAY=:$number
    export DISPLAY
    # The program must find the display by itself, as it would on a desktop.
    unset QT_QPA_PLATFORM
}

# Runs from EXIT traps, where errexit still holds: a process that has already ended must
# not stop the rest of the cleanup. The server is waited for, so that none outlives its test;
# a server a test stopped must be let go on to end.
xsession_end() {
    [ -z "${manager:-}" ] || kill "$manager" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    kill -CONT "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}

# What a failure to reach the display needs said: whether the server still runs and
# answers, and what it wrote.
display_state() {
    if kill -0 "$xvfb" 2>/dev/null; then
        echo "the display's server ($DISPLAY) runs"
    else
        echo "the display's server ($DISPLAY) has ended"
    fi
    xdpyinfo >/dev/null 2>&1 && echo "it answers a client" || echo "it answers no client"
    cat "$work/xvfb.log"
}

# What a program that shows no window is doing: each thread's state and where in the
# kernel it waits, and the windows it made, if any.
process_state() {
    local pid=$1 thread
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "process $pid has ended"
        return
    fi
    ps -L -o lwp,stat,wchan:32,time,comm -p "$pid"
    for thread in /proc/"$pid"/task/*; do
        echo "thread ${thread##*/}:"
        head -n 8 "$thread/stack" 2>/dev/null || true
    done
    echo "its windows, shown or not: $(xdotool search --all --pid "$pid" 2>/dev/null | xargs)"
}

# A window manager, for frames, focus and the close box.
window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    # Its first start on a machine may wait for the font cache.
    wait_for 120 "the window manager" wmctrl -m || { display_state >&2; return 1; }
}

# A stand-in browser launcher first on PATH: every address it is asked to open is a line of
# $work/opened.
stand_in_launcher() {
    mkdir -p "$work/bin"
    cat >"$work/bin/xdg-open" <<LAUNCHER
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
LAUNCHER
    chmod +x "$work/bin/xdg-open"
    PATH="$work/bin:$PATH"
    export PATH
}

# Waits until the launcher has been asked this many times.
wait_for_opened() {
    local count=$1
    opened_at_least() { [ "$(cat "$work/opened" 2>/dev/null | wc -l)" -ge "$count" ]; }
    wait_for "$count addresses at the launcher" opened_at_least
}

# The window of a process, once it is shown.
window_of() {
    local pid=$1 id=
    find_window() { id=$(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$id" ]; }
    if ! wait_for "a window of process $pid" find_window; then
        display_state >&2
        process_state "$pid" >&2
        return 1
    fi
    echo "$id"
}

# Waits for a process to end and checks its exit code.
expect_exit() {
    local pid=$1 expected=$2 what=$3
    if ! wait_for "the end of the program ($what)" not_running "$pid"; then
        kill "$pid"
        return 1
    fi
    local code=0
    wait "$pid" || code=$?
    if [ "$code" -ne "$expected" ]; then
        echo "FAIL: $what: exit code $code, expected $expected" >&2
        return 1
    fi
    echo "ok: $what"
}

not_running() { ! kill -0 "$1" 2>/dev/null; }

# The calls a traced run records: every way to make, change or write a file, and every socket
# and connection.
traced_calls=execve,creat,open,openat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,truncate,socket,connect,sendto,sendmsg

# Sets $traced to strace's child that runs the program: strace starts with a short-lived
# child of its own, to learn what the kernel can trace.
traced_child() {
    local child
    for child in $(pgrep -P "$1"); do
        [ "/proc/$child/exe" -ef "$program" ] && traced=$child && return 0
    done
    return 1
}

# One short use of the program under strace: start, 软件更新 handed to the stand-in launcher,
# 退出. Options for strace come first (-u and a user name runs the program as that user). The
# trace is left in $work/<name>.trace/, standard error in $work/<name>.err.
traced_use() {
    local name=$1 traced= window strace_pid
    shift
    mkdir "$work/$name.trace"
    # The launcher, run as whichever user runs the program, appends to a file made beforehand.
    rm -f "$work/opened" && touch "$work/opened" && chmod 666 "$work/opened"
    # The leak checker of a sanitizer build cannot run under ptrace.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -ff -qq -s 256 \
        -o "$work/$name.trace/t" -e trace="$traced_calls" "$@" "$program" 2>"$work/$name.err" &
    strace_pid=$!
    wait_for "the traced program ($name)" traced_child "$strace_pid"
    window=$(window_of "$traced") || { tail -n 15 "$work/$name.trace"/t.* >&2; cat "$work/$name.err" >&2; return 1; }
    xdotool mousemove --window "$window" 625 562 click 1   # 软件更新
    wait_for_opened 1
    # 朗读, which reaches for the speech service before the next click is taken.
    [ "${TRACED_READ_ALOUD:-}" = 1 ] && xdotool key --window "$window" F8
    xdotool mousemove --window "$window" 715 562 click 1   # 退出
    expect_exit "$strace_pid" 0 "$name"
}
