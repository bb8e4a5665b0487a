#!/usr/bin/env bash
# A bus address that is not a local socket is no bus: given a session or accessibility bus
# over TCP, alone, with a nonce or after a local address that leads nowhere, the program opens
# no network socket; a local address in the same list is still used. The same for the speech
# service that reading aloud speaks to.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
in_session_bus "$@"
bus=$DBUS_SESSION_BUS_ADDRESS
xsession_start
stand_in_launcher

# Nothing listens there: an attempt shows in the trace all the same.
tcp=tcp:host=127.0.0.1,port=9
echo nonce >"$work/nonce"

# Each row: its name, the session bus's address, the accessibility bus's address ("-" for
# unset), and whether the program should reach the session bus.
rows=(
    "tcp|$tcp|-|no"
    "nonce-tcp|nonce-$tcp,noncefile=$work/nonce|-|no"
    "tcp after a local address that leads nowhere|unix:path=$work/no-bus;$tcp|-|no"
    "tcp after the local bus|$bus;$tcp|-|yes"
    "accessibility bus over tcp|$bus|$tcp|yes"
    "speech service over tcp|$bus|-|yes|inet_socket:127.0.0.1:9"
)
for row in "${rows[@]}"; do
    IFS='|' read -r what session accessibility reaches speech <<<"$row"
    name=${what// /-}
    (
        export DBUS_SESSION_BUS_ADDRESS=$session
        if [ "$accessibility" = - ]; then unset AT_SPI_BUS_ADDRESS; else export AT_SPI_BUS_ADDRESS=$accessibility; fi
        if [ -n "$speech" ]; then export SPEECHD_ADDRESS=$speech TRACED_READ_ALOUD=1; fi
        traced_use "$name"
    )
    /usr/bin/python3 "$here/check_trace.py" "$work/$name.trace" "$program" "" "" "$bus" \
        || { echo "FAIL: $what: see above" >&2; exit 1; }
    if [ "$reaches" = yes ]; then
        path=$(sed -E 's/.*(path|abstract)=([^,;]*).*/\2/' <<<"$bus")
        grep -qF "$path" "$work/$name.trace"/t.* \
            || { echo "FAIL: $what: the program did not reach its session bus" >&2; exit 1; }
    fi
    echo "ok: $what: no network socket"
done
