#!/usr/bin/env bash
# Whatever runtime folder the session hands over (none, one open to others, another user's,
# one that is not there, the login's own under /run/user, a right one), the program makes no
# folder and writes no file, prints nothing about it, and still opens links. Traced, as root
# and as an ordinary user made for the check.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
xsession_start
stand_in_launcher

# Ordinary users must reach the launcher and the folders made below.
chmod 755 "$work" "$work/bin"
# Qt's own fallback goes into the temporary folder: a fresh one, so that nothing made there
# can hide behind a folder left over from elsewhere.
mkdir -m 1777 "$work/tmp"
export TMPDIR="$work/tmp"
unset DBUS_SESSION_BUS_ADDRESS

user=
login_folder=
# The user is the check's own: a run that failed may leave the program running as it, which
# would keep the user from being removed.
no_processes_of() { ! pgrep -u "$1" >/dev/null; }
cleanup() {
    [ -z "$login_folder" ] || rm -rf "$login_folder"
    if [ -n "$user" ]; then
        pkill -KILL -u "$user" || true
        wait_for "the end of the processes of $user" no_processes_of "$user" || true
        userdel "$user" || true
    fi
    xsession_end
}
trap cleanup EXIT

runners=("$(id -un)")
if [ "$(id -u)" -eq 0 ]; then
    user=qydb-check-$$
    useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    runners+=("$user")
else
    echo "skipped: the runs as an ordinary user made for the check, which needs root"
fi

# Runs the program as the given user with XDG_RUNTIME_DIR as given ("-" for unset) and checks
# what it did. The last argument names the folder the program should take as its runtime
# folder, if any.
use_with() {
    local runner=$1 what=$2 runtime=$3 accepted=${4:-} name
    name=$runner-${what// /-}
    local as=()
    [ "$runner" = "$(id -un)" ] || as=(-u "$runner")
    local home=$work/home-$runner
    mkdir -p "$home" && chown "$runner" "$home"
    if [ "$runtime" = - ]; then
        (unset XDG_RUNTIME_DIR && HOME=$home traced_use "$name" "${as[@]}")
    else
        (HOME=$home XDG_RUNTIME_DIR=$runtime traced_use "$name" "${as[@]}")
    fi
    /usr/bin/python3 "$here/check_trace.py" "$work/$name.trace" "$program" "" "" \
        || { echo "FAIL: $runner, runtime folder $what: see above" >&2; exit 1; }
    if grep -E "XDG_RUNTIME_DIR|runtime directory" "$work/$name.err" >&2; then
        echo "FAIL: $runner, runtime folder $what: Qt spoke of the runtime folder" >&2
        exit 1
    fi
    [ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: $runner, runtime folder $what: made $(ls -A "$TMPDIR")" >&2; exit 1; }
    # A folder left over from elsewhere would hide an attempt to make it: every attempt counts,
    # but a look at the runtime folder taken and a try in /proc, where nothing can be made.
    local attempts
    attempts=$(grep -h '^mkdir' "$work/$name.trace"/t.* \
        | grep -v -e '^mkdir("/proc/' ${accepted:+-e "^mkdir(\"$accepted\","} || true)
    [ -z "$attempts" ] || { printf 'FAIL: %s, runtime folder %s: tried to make\n%s\n' "$runner" "$what" "$attempts" >&2; exit 1; }
    echo "ok: $runner, runtime folder $what: nothing made, nothing said"
}

for runner in "${runners[@]}"; do
    # Folders of every kind, each made by the check for this user.
    own=$work/own-$runner
    mkdir -m 755 "$own" && chown "$runner" "$own"
    mkdir -m 755 "$own/open" && chown "$runner" "$own/open"
    mkdir -m 700 "$own/right" && chown "$runner" "$own/right"
    # Made by this shell's user, the folder is another user's for the user made for the check;
    # for root it is given to nobody. Without root, a system folder is someone else's.
    foreign=$own/foreign
    mkdir -m 700 "$foreign"
    if [ "$runner" = "$(id -un)" ]; then
        if [ "$(id -u)" -eq 0 ]; then chown nobody "$foreign"; else foreign=/usr/share; fi
    fi
    use_with "$runner" "unset" -
    use_with "$runner" "open to others" "$own/open"
    use_with "$runner" "of another user" "$foreign"
    use_with "$runner" "missing" "$own/missing"
    use_with "$runner" "right" "$own/right" "$own/right"
done

# The login's folder, as the login manager makes it, is found when it was not passed on.
if [ -n "$user" ]; then
    login_folder=/run/user/$(id -u "$user")
    mkdir -p /run/user && mkdir -m 700 "$login_folder" && chown "$user" "$login_folder"
    use_with "$user" "unset, the login's own present" - "$login_folder"
fi
