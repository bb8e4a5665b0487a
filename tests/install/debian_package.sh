#!/usr/bin/env bash
# Builds the Debian package, installs it with apt as a user would, starts the installed
# program on a private display and closes it with 退出, then removes the package. It
# changes the system, so only root runs it; for anyone else it is skipped.
set -euo pipefail
build=$1
id=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit 77
fi

# Runs from other build directories on this machine would install and remove the same
# package under each other: one at a time.
exec 9>/run/lock/qingyou-duben-package-test
flock 9

fail() { echo "FAIL: $*" >&2; exit 1; }
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"; }
installed() { dpkg-query -W -f='${Status}' qingyou-duben 2>/dev/null | grep -q "ok installed"; }

scratch=$(mktemp -d)
cleanup() {
    if installed; then apt remove qingyou-duben >/dev/null; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
packages=("$scratch"/qingyou-duben_*.deb)
[ ${#packages[@]} -eq 1 ] || fail "cpack made ${#packages[@]} packages"
deb=${packages[0]}
[ -f "$deb" ] || fail "cpack made no package"

# The libraries' packages come from the executable; the font and Qt's platform plugin
# are added by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in 'libc6 (>=' 'libqt6core6 (>=' 'libqt6widgets6 (>=' 'qt6-qpa-plugins' \
              'fonts-noto-cjk | fonts-wqy-microhei'; do
    grep -qF -- "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
[ "$(dpkg-deb -f "$deb" Package)" = qingyou-duben ] || fail "the package's name"
# Reading aloud needs the speech service and its voices, which a reader may do without.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
if [ -n "$(dpkg-deb -f "$deb" Depends | grep -o libqt6texttospeech6)" ]; then
    for needed in qt6-speech-speechd-plugin speech-dispatcher espeak-ng; do
        grep -qw -- "$needed" <<<"$recommends" || fail "Recommends lacks $needed"
    done
fi

apt install "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt-get install"; }
[ "$(dpkg-query -S /usr/bin/qingyou-duben)" = "qingyou-duben: /usr/bin/qingyou-duben" ] \
    || fail "/usr/bin/qingyou-duben does not come from the package"
entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "$entry is not installed"
echo "ok: installed"

(
    . "$(dirname "$0")/../app/xsession.sh"
    xsession_start
    /usr/bin/qingyou-duben &
    pid=$!
    window=$(window_of "$pid")
    xdotool windowmove --sync "$window" 0 0

    # The desktop ties the window to its entry through the first half of WM_CLASS.
    instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
    expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ "$instance" = "$expected" ] || fail "WM_CLASS instance $instance, the entry expects $expected"
    echo "ok: the window belongs to the desktop entry"

    # A click in the middle of 退出 (678, 550, 75 x 25).
    xdotool mousemove --window "$window" 715 562 click 1
    expect_exit "$pid" 0 "the installed program closed with 退出"
)

apt remove qingyou-duben >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt-get remove"; }
! installed || fail "the package is still installed"
[ ! -e /usr/bin/qingyou-duben ] || fail "/usr/bin/qingyou-duben is still there"
echo "ok: removed"
