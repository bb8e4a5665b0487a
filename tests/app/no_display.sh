#!/usr/bin/env bash
# Without a display the program says so in one line and exits with code 1, rather than
# leaving a crash dump.
set -euo pipefail
program=$1
check() {
    local what=$1
    shift
    local out code=0
    out=$(env "$@" "$program" 2>&1 >/dev/null) || code=$?
    if [ "$code" -ne 1 ]; then
        echo "FAIL: $what: exit code $code, expected 1" >&2
        exit 1
    fi
    if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [[ "$out" != *display* ]]; then
        printf 'FAIL: %s: expected one line about the display, got:\n%s\n' "$what" "$out" >&2
        exit 1
    fi
    echo "ok: $what: $out"
}
check "no display at all" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display that is not there" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987
