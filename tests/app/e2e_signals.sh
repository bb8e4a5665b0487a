#!/usr/bin/env bash
# A desktop's log-out, Ctrl+C in a terminal and kill: SIGTERM, SIGINT and SIGHUP close the
# window as its close box does, and the program ends with exit code 0.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
xsession_start

for signal in TERM INT HUP; do
    "$program" &
    pid=$!
    window_of "$pid" >/dev/null
    kill -s "$signal" "$pid"
    expect_exit "$pid" 0 "SIG$signal"
done
