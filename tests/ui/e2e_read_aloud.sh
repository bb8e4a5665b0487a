#!/usr/bin/env bash
# The real program reading aloud under Xvfb, heard through a speech service of the test's
# own that plays into a file. 感冒食疗方 read from its start with F8 sounds until Esc, and
# then falls silent; its first paragraph, selected alone and read with F8, lasts about as
# long as espeak-ng's own reading of that paragraph. Each run is closed as a user would,
# ending with exit code 0.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/speech_service.sh"
xsession_start
trap 'speech_service_end; xsession_end' EXIT
window_manager

# The topic's first paragraph is its second line; the spoken form reads its figures as
# words, which espeak-ng does too, so the two readings differ by little.
paragraph=$(sed -n 2p "$here/../../content/book/15.txt")
espeak-ng -v cmn -w "$work/paragraph.wav" "$paragraph"
alone=$(soxi -D "$work/paragraph.wav")

# The program, with 感冒食疗方 (the fifteenth entry) shown and the caret in its text.
open_topic() {
    "$program" &
    pid=$!
    window=$(window_of "$pid")
    xdotool windowmove --sync "$window" 0 0
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" 60 46 click 1
    xdotool key --window "$window" --repeat 14 Down
    xdotool mousemove --window "$window" 450 300 click 1
}

at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }

# A card four times as fast as real time keeps the paragraph's reading short.
speech_service_start 4
open_topic
xdotool key --window "$window" ctrl+Home F8
wait_for_sound
xdotool key --window "$window" Escape
# The sentence being read is heard to its end; read on, the topic would sound for minutes.
wait_for_silence
stopped=$(speech_seconds)
echo "ok: F8 reads, Esc stops after ${stopped} s of sound"
xdotool key alt+F4
expect_exit "$pid" 0 "closed with Alt+F4 after reading"

# A service of its own for the paragraph, so that nothing of the first reading is heard.
speech_service_end
speech_service_start 4
open_topic
xdotool key --window "$window" ctrl+Home
# Three clicks select the paragraph under the pointer: the first, below the title, fills
# the view's first lines.
xdotool mousemove --window "$window" 450 150 click --repeat 3 --delay 80 1
xdotool key --window "$window" F8
wait_for_sound
wait_for_silence
read_aloud=$(speech_seconds)
echo "the first paragraph: ${read_aloud} s read aloud, ${alone} s from espeak-ng alone"
if ! at_most "$(awk -v a="$alone" 'BEGIN { print 0.6 * a }')" "$read_aloud" \
    || ! at_most "$read_aloud" "$(awk -v a="$alone" 'BEGIN { print 1.6 * a }')"; then
    echo "FAIL: the selected paragraph read aloud lasts ${read_aloud} s, espeak-ng's ${alone} s" >&2
    exit 1
fi
echo "ok: the selection alone is read"
xdotool mousemove --window "$window" 715 562 click 1
expect_exit "$pid" 0 "closed with 退出 after reading"
