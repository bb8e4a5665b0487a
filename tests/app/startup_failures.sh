#!/usr/bin/env bash
# When the window cannot be opened the program says why in one line, in the terminal's
# own encoding, and exits with code 1, rather than leaving a crash dump; a platform that
# would serve the window over the network, or show it on no screen, is refused before it
# starts. Nothing is left running.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Started under a name of its own, whatever the program leaves running can be found.
program=$work/qingyou-duben
ln -s "$1" "$program"
# The program's own command line, which it ignores.
arguments=()

# Runs the program with the given environment; its one line of output is in $line.
fails() {
    local what=$1 expected=$2
    shift 2
    local code=0
    # A program that runs on is a failure too: the bound ends it.
    timeout --kill-after=5 30 env "$@" "$program" "${arguments[@]}" 2>"$work/err" >/dev/null || code=$?
    line=$(cat "$work/err")
    if [ "$code" -ne 1 ]; then
        echo "FAIL: $what: exit code $code, expected 1" >&2
        exit 1
    fi
    if pgrep -f "$program" >/dev/null; then
        echo "FAIL: $what: left running: $(pgrep -a -f "$program")" >&2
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
# The line is the program's own: neither Qt's advice to reinstall nor its list of platforms,
# which names the refused ones.
[[ "$line" == 青柚读本：无法打开窗口，连不上图形显示，请检查\ DISPLAY\ 或\ WAYLAND_DISPLAY（* ]] \
    || { echo "FAIL: the line is not in Chinese: $line" >&2; exit 1; }
grep -qiE "reinstall|available|vnc" "$work/err" && { echo "FAIL: Qt's advice in the line: $line" >&2; exit 1; }
echo "ok: the program's own line"
fails "a display that is not there" "could not connect to display" -u WAYLAND_DISPLAY \
    -u QT_QPA_PLATFORM "${utf8[@]}" DISPLAY=:987
grep -qiE "reinstall|available|vnc" "$work/err" && { echo "FAIL: Qt's advice in the line: $line" >&2; exit 1; }
fails "a framebuffer that is not there" "linuxfb" "${utf8[@]}" QT_QPA_PLATFORM=linuxfb:fb=/dev/no-framebuffer
fails "a platform plugin that is not there" "Could not find the Qt platform plugin \"nosuch\"" \
    "${utf8[@]}" QT_QPA_PLATFORM=nosuch
fails "the VNC platform" "would serve the window over the network" "${utf8[@]}" QT_QPA_PLATFORM=vnc
fails "VNC among other platforms" "vnc" "${utf8[@]}" "QT_QPA_PLATFORM=xcb;vnc:size=800x600" DISPLAY=:987
[[ "$line" == 青柚读本：无法打开窗口，*会经网络提供窗口* ]] || { echo "FAIL: the line is not in Chinese: $line" >&2; exit 1; }

# Platforms that show the window nowhere: asked for in the environment, alone or after
# another, they are refused; on the command line, which the program ignores, they change
# nothing, and without a display the program says so.
for platform in offscreen minimal vkkhrdisplay; do
    fails "the $platform platform" "the platform “$platform” set in QT_QPA_PLATFORM shows the window on no screen" \
        "${utf8[@]}" QT_QPA_PLATFORM=$platform
    [[ "$line" == 青柚读本：无法打开窗口，*不在任何屏幕上显示窗口* ]] \
        || { echo "FAIL: the line is not in Chinese: $line" >&2; exit 1; }
    fails "$platform among other platforms" "“$platform”" "${utf8[@]}" "QT_QPA_PLATFORM=xcb;$platform:size=800x600" DISPLAY=:987
    arguments=(-platform "$platform")
    fails "-platform $platform without a display" "check DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${utf8[@]}"
    arguments=()
done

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
