# Shared by the Windows checks: the program under Wine, on a private Xvfb display, in the
# Wine prefix the build prepared.
. "$(dirname "${BASH_SOURCE[0]}")/../app/xsession.sh"

wine_start() {
    xsession_start "${1:-1600x1240}"
    export WINEPREFIX=${QYDB_WINEPREFIX:?the Wine prefix of the build}
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# The window with this exact caption, once it is shown.
window_named() {
    local caption=$1 id=
    find_named() { id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; }
    wait_for "the window “$caption”" find_named || return 1
    echo "$id"
}
