#!/usr/bin/env bash
# Runs every benchmark against its baseline and prints the figures as ratios. Each pair is
# measured side by side in this one run, interleaved, since absolute times drift on a
# shared machine; instruction counts under callgrind back the timed figures where noise
# would hide a regression.
#   bench/run.sh BUILD_DIR     a Release build with the benchmarks (scripts/dev bench)
set -euo pipefail

build=$(cd "${1:?usage: bench/run.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
rounds=15
program=$build/app/qingyou-duben
bare=$build/bench/bare-window
probe=$build/bench/first-frame
reader_bench=$build/bench/reader-bench
switch_bench=$build/bench/switch-bench

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# FeatherPad starts from its defaults, and keeps nothing from one run to the next.
mkdir -p "$work/home/.config"

median() {
    sort -g | awk '{ value[NR] = $1 } END {
        if (NR == 0) exit 1
        print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# "key=value" out of a line of the probe's output.
field() {
    sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" <<<"$2"
}

# The counted instructions of one callgrind run; the program marks what it counts.
instructions() {
    local out=$work/callgrind.out
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" "$@" >/dev/null 2>"$work/valgrind.log" \
        || { cat "$work/valgrind.log" >&2; return 1; }
    sed -n 's/^summary: *//p' "$out"
}

figures=()
# One row of the closing table: name, ours, baseline, unit, goal (a ratio, or a difference
# in the unit when it starts with "+").
figure() {
    figures+=("$1|$2|$3|$4|$5")
}

section() {
    printf '\n== %s\n' "$1"
}

echo "Machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores," \
     "Debian $(cat /etc/debian_version), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[-+].*//')"

section "Reading a topic: ReadTopicText against a bare decode of the same bytes"
"$reader_bench" --benchmark_repetitions=9 --benchmark_min_time=0.05 >"$work/reader.txt"
grep -v '^result ' "$work/reader.txt"
read -r _ _ reader_ns decode_ns < <(grep '^result read-largest ' "$work/reader.txt")
figure "Read the largest topic, CPU time" "$reader_ns" "$decode_ns" ns 1.5
read -r _ _ search_ns read_all_ns < <(grep '^result search-book ' "$work/reader.txt")
figure "Search the whole book, against reading all 34 topics" "$search_ns" "$read_all_ns" ns 1.5

section "Instructions (callgrind)"
reader_ir=$(instructions "$reader_bench" --instructions reader 20)
decode_ir=$(instructions "$reader_bench" --instructions bare 20)
figure "Read the largest topic, instructions" "$((reader_ir / 20))" "$((decode_ir / 20))" Ir 1.5
switch_reader_ir=$(QT_QPA_PLATFORM=offscreen instructions "$switch_bench" --instructions reader 5)
layout=$(QT_QPA_PLATFORM=offscreen "$switch_bench" --layout 2>/dev/null)
read -r _ entry_x entry_y < <(grep '^entry ' <<<"$layout")
read -r _ memo_size < <(grep '^memo ' <<<"$layout")
switch_bare_ir=$(QT_QPA_PLATFORM=offscreen instructions "$switch_bench" --instructions bare 5 --size "$memo_size")
figure "Switch to the largest topic, instructions" "$((switch_reader_ir / 5))" "$((switch_bare_ir / 5))" Ir 1.2
switch_edition_ir=$(QT_QPA_PLATFORM=offscreen instructions "$switch_bench" --instructions edition 5)
figure "Switch its edition, against choosing it, instructions" "$((switch_edition_ir / 5))" "$((switch_reader_ir / 5))" Ir 1.0
echo "done"

section "Switching to the largest topic: the list and the window against a bare text view ($rounds runs each)"
switch() {
    QT_QPA_PLATFORM=offscreen "$switch_bench" "$@" 2>>"$work/programs.log" | awk '/^result/ { print $3 }'
}
reader_times=() bare_times=() edition_times=()
for ((run = 0; run < rounds; run++)); do
    if ((run % 2)); then
        bare_times+=("$(switch bare --size "$memo_size")")
        edition_times+=("$(switch edition)")
        reader_times+=("$(switch reader)")
    else
        reader_times+=("$(switch reader)")
        edition_times+=("$(switch edition)")
        bare_times+=("$(switch bare --size "$memo_size")")
    fi
done
figure "Switch to the largest topic, CPU time" "$(printf '%s\n' "${reader_times[@]}" | median)" \
    "$(printf '%s\n' "${bare_times[@]}" | median)" ns 1.2
figure "Switch its edition, against choosing it, CPU time" "$(printf '%s\n' "${edition_times[@]}" | median)" \
    "$(printf '%s\n' "${reader_times[@]}" | median)" ns 1.0
echo "done"

section "Start-up to the first painted frame, under Xvfb ($rounds runs each, interleaved)"
Xvfb -displayfd 3 -screen 0 1600x1240x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM

topic=$work/topic-6.txt
"$reader_bench" --export-topic 5 "$topic"
featherpad=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" featherpad "$topic")

# The programs' own messages go to a log, shown when a run fails.
frame() {
    "$probe" "$@" 2>>"$work/programs.log" || {
        echo "first-frame failed: $*" >&2
        tail -n 20 "$work/programs.log" >&2
        return 1
    }
}
# The first start of each fills the disk cache; it is not counted.
frame -- "$program" >/dev/null
frame -- "$bare" >/dev/null
frame -- "${featherpad[@]}" >/dev/null
declare -A wall cpu
orders=("reader bare featherpad" "bare featherpad reader" "featherpad reader bare")
for ((run = 0; run < rounds; run++)); do
    # The order turns every round, so that none always follows the same neighbour.
    for which in ${orders[run % 3]}; do
        case $which in
            reader) line=$(frame -- "$program") ;;
            bare) line=$(frame -- "$bare") ;;
            featherpad) line=$(frame -- "${featherpad[@]}") ;;
        esac
        wall[$which]+="$(field frame_ms "$line") "
        cpu[$which]+="$(field cpu_ms "$line") "
    done
done
for which in reader bare featherpad; do
    printf '%-10s first frame, ms: %s\n' "$which" "${wall[$which]}"
done
med() { tr ' ' '\n' <<<"$1" | grep . | median; }
figure "Start-up to first frame, against bare Qt" "$(med "${wall[reader]}")" "$(med "${wall[bare]}")" ms 1.15
figure "  processor time until then" "$(med "${cpu[reader]}")" "$(med "${cpu[bare]}")" ms 1.15
figure "Start-up to first frame, against FeatherPad" "$(med "${wall[reader]}")" "$(med "${wall[featherpad]}")" ms 0.6

section "Peak memory with the largest topic shown (5 runs each)"
reader_kib=() bare_kib=()
for ((run = 0; run < 5; run++)); do
    # The program shows its introduction first; the largest topic is chosen in its list.
    line=$(frame --click "$entry_x" "$entry_y" --memory -- "$program")
    reader_kib+=("$(field hwm_kib "$line")")
    line=$(frame --memory -- "$bare" "$topic")
    bare_kib+=("$(field hwm_kib "$line")")
done
echo "reader VmHWM, KiB: ${reader_kib[*]}"
echo "bare   VmHWM, KiB: ${bare_kib[*]}"
figure "Peak memory, largest topic shown" "$(printf '%s\n' "${reader_kib[@]}" | median)" \
    "$(printf '%s\n' "${bare_kib[@]}" | median)" KiB +5120

section "Figures (medians; ratio = ours / baseline)"
printf '%s\n' "${figures[@]}" | awk -F'|' '
function show(value, unit) {
    if (unit == "ns") return value >= 1e6 ? sprintf("%.2f ms", value / 1e6) : sprintf("%.1f µs", value / 1e3)
    if (unit == "Ir") return sprintf("%.2f M Ir", value / 1e6)
    if (unit == "KiB") return sprintf("%.1f MiB", value / 1024)
    return sprintf("%.1f %s", value, unit)
}
BEGIN { printf "%-44s %12s %12s %10s %10s  %s\n", "figure", "ours", "baseline", "ratio", "goal", "" }
{
    if ($5 ~ /^\+/) {
        limit = substr($5, 2)
        difference = $2 - $3
        printf "%-44s %12s %12s %10s %10s  %s\n", $1, show($2, $4), show($3, $4),
               sprintf("+%.1f MiB", difference / 1024), sprintf("< %.0f MiB", limit / 1024),
               difference < limit ? "met" : "MISSED"
    } else {
        ratio = $2 / $3
        printf "%-44s %12s %12s %9.3fx %9s  %s\n", $1, show($2, $4), show($3, $4), ratio,
               sprintf("<= %.2fx", $5), ratio <= $5 ? "met" : "MISSED"
    }
}'
