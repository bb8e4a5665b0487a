#!/usr/bin/env bash
# When the window cannot be opened the program says why in one line, in the terminal's
# own encoding, and exits with code 1, rather than leaving a crash dump; a platform that
# would serve the window over the network is refused before it starts.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with the given environment; its one line of output is in $line.
fails() {
    local what=$1 expected=$2
    shift 2
    local code=0
    env "$@" "$program" 2>"$work/err" >/dev/null || code=$?
    line=$(cat "$work/err")
    if [ "$code" -ne 1 ]; then
        echo "FAIL: $what: exit code $code, expected 1" >&2
        exit 1
    fi
    if [ "$(wc -l <"$work/err")" -ne 1 ] || ! LC_ALL=C grep -qF -- "$expected" "$work/err"; then
        printf 'FAIL: %s: expected one line naming "%s", got:\n%s\n' "$what" "$expected" "$line" >&2
        exit 1
    fi
    echo "ok: $what"
}

utf8=(LC_ALL=C.UTF-8)
fails "no display at all" "check DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${utf8[@]}"
fails "a display that is not there" "could not connect to display" -u WAYLAND_DISPLAY \
    -u QT_QPA_PLATFORM "${utf8[@]}" DISPLAY=:987
fails "a framebuffer that is not there" "linuxfb" "${utf8[@]}" QT_QPA_PLATFORM=linuxfb:fb=/dev/no-framebuffer
fails "a platform plugin that is not there" "Could not find the Qt platform plugin \"nosuch\"" \
    "${utf8[@]}" QT_QPA_PLATFORM=nosuch
fails "the VNC platform" "would serve the window over the network" "${utf8[@]}" QT_QPA_PLATFORM=vnc
fails "VNC among other platforms" "vnc" "${utf8[@]}" "QT_QPA_PLATFORM=xcb;vnc:size=800x600" DISPLAY=:987
[[ "$line" == 青柚读本：无法打开窗口* ]] || { echo "FAIL: the line is not in Chinese: $line" >&2; exit 1; }

# A GB18030 terminal gets the line in GB18030; the C locale, which holds no Chinese, gets
# it in English.
mkdir "$work/locales"
localedef -i zh_CN -f GB18030 "$work/locales/zh_CN.GB18030" 2>/dev/null || true
fails "a GB18030 terminal" "$(printf '青柚读本' | iconv -f UTF-8 -t GB18030)" LOCPATH="$work/locales" LC_ALL=zh_CN.GB18030 \
    QT_QPA_PLATFORM=nosuch
[[ "$(iconv -f GB18030 -t UTF-8 <"$work/err")" == 青柚读本：无法打开窗口* ]] \
    || { echo "FAIL: the line is not GB18030" >&2; exit 1; }
fails "the C locale" "QingYouDuBen: cannot open the window" LC_ALL=C QT_QPA_PLATFORM=nosuch
LC_ALL=C grep -q '[^ -~]' "$work/err" && { echo "FAIL: the C locale got more than ASCII" >&2; exit 1; }
echo "ok: every line in its terminal's encoding"
