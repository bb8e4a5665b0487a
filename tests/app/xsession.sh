# Shared by the end-to-end checks: a private Xvfb display and small helpers to drive the
# real program on it as a user would.

# Runs the calling script again inside a session bus of its own, as a desktop has one;
# call it first, with the script's arguments.
in_session_bus() {
    if [ "${XSESSION_BUS:-}" != 1 ]; then
        exec env XSESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
    fi
}

xsession_start() {
    work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1600x1240x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    # The program must find the display by itself, as it would on a desktop.
    unset QT_QPA_PLATFORM
}

# The window of a process, once it is shown.
window_of() {
    local pid=$1
    for _ in $(seq 200); do
        local id
        id=$(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    echo "no window for process $pid" >&2
    return 1
}

# Waits for a process to end and checks its exit code.
expect_exit() {
    local pid=$1 expected=$2 what=$3
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: $what: the program did not end" >&2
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
