#!/usr/bin/env bash
# The Windows executable's start-up under Wine against a bare Qt window built by the same
# toolchain from the same static Qt: each timed from outside, from Wine's start to the first
# window mapped, on a private Xvfb display, interleaved, and printed as the ratio of the
# medians. Wine's own start dwarfs a program's, so the prefix is warmed first and its server
# kept running between the starts; the first start of each is not counted.
#   bench/wine_startup.sh BUILD_DIR [RUNS]     a Windows build (scripts/dev windows)
set -euo pipefail

build=$(cd "${1:?usage: bench/wine_startup.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/qingyou-duben.exe
bare=$build/wine-bare-window.exe
prefix=$(sed -n 's/^QYDB_WINEPREFIX:PATH=//p' "$build/CMakeCache.txt")
[ -n "$prefix" ] && [ -f "$prefix/system.reg" ] || { echo "wine_startup: $build has no Wine prefix" >&2; exit 1; }

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
xvfb=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1240x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "wine_startup: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=:$(cat "$work/display")

median() {
    sort -g | awk '{ value[NR] = $1 } END {
        print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}
start() {
    python3 "$here/wine_first_window.py" "$1" | sed -n 's/^window_ms=//p'
}

# The server stays up between the starts, with the prefix's services, as on a desktop; one
# left from the tests goes first, as it soon does by itself.
wineserver -w
wineserver -p
start "$program" >/dev/null
start "$bare" >/dev/null
reader=() baseline=()
for ((run = 0; run < runs; run++)); do
    # Each goes first in turn, so that neither always follows the other.
    if ((run % 2)); then
        baseline+=("$(start "$bare")")
        reader+=("$(start "$program")")
    else
        reader+=("$(start "$program")")
        baseline+=("$(start "$bare")")
    fi
done
echo "qingyou-duben.exe to its window under Wine, ms: ${reader[*]}"
echo "bare Qt window to its window under Wine, ms:   ${baseline[*]}"
reader_ms=$(printf '%s\n' "${reader[@]}" | median)
baseline_ms=$(printf '%s\n' "${baseline[@]}" | median)
awk -v ours="$reader_ms" -v bare="$baseline_ms" -v runs="$runs" 'BEGIN {
    ratio = ours / bare
    printf "Start-up under Wine, medians of %d: %.0f ms against a bare Qt window'"'"'s %.0f ms: %.2f× (goal ≤ 1.15×%s)\n",
        runs, ours, bare, ratio, ratio <= 1.15 ? "" : ", missed"
}'
