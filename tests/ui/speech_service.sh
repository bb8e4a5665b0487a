# Shared by the checks that hear the program: a speech service of the test's own, with
# espeak-ng as its only voice and a sound card that writes what it plays into a WAV file.
# Nothing of the machine's or the user's own speech service is used, started or stopped.
#
#   speech_service_start [pace]    start it; clients started afterwards speak to it
#   speech_service_end             from the EXIT trap: end it and remove its folder
#   speech_seconds                 seconds of sound played so far
#   wait_for_sound                 until some sound has been played
#   wait_for_silence               until the service has nothing more to say
#   speech_service_state           what a failure needs said
#
# The card plays at the rate of the sound, or that many times faster (the pace), so that
# a client is busy speaking for as long as its sound lasts. With no sound hardware the
# service's ALSA device takes any amount at once and hands a message's sound to the card
# when the message is complete: the card plays message by message, and a stop lets the
# message being played finish. A client that reads sentence by sentence is heard to stop
# after the sentence it was reading.

. "$(dirname "${BASH_SOURCE[0]}")/../app/xsession.sh"

speech_service_start() {
    local pace=${1:-1}
    speech=$(mktemp -d)
    speech_server=
    mkdir -p "$speech/conf/modules" "$speech/home" "$speech/log"
    mkdir -m 700 "$speech/run"

    cat >"$speech/conf/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$speech/socket"
Timeout 0
LogLevel 4
LogDir "$speech/log"
AudioOutputMethod "alsa"
AudioALSADevice "default"
DefaultVolume 100
# Symbols are said as Debian's service says them on a desktop.
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
    # The module's own settings as Debian ships them, with its sound icons left out.
    cat >"$speech/conf/modules/espeak-ng.conf" <<CONF
EspeakPunctuationList "@+_"
EspeakCapitalPitchRise 0
EspeakMinRate 80
EspeakNormalRate 170
EspeakMaxRate 449
EspeakAudioChunkSize 300
EspeakAudioQueueMaxSize 441000
EspeakIndexing 1
EspeakMbrola 0
CONF

    # ALSA reads this file alone: no card of the machine and no user's settings take part.
    # Its file plugin hands the stream, a WAV header first, to the card below.
    cat >"$speech/asound.conf" <<CONF
pcm.!default {
    type file
    slave { pcm { type null } }
    file "| exec /usr/bin/python3 $speech/card.py $speech/speech.wav $pace $speech/cards"
    format wav
}
CONF
    # The card: plays the stream at its rate (times the pace) into a WAV file whose header
    # is kept true after every write, so that the sound can be measured while it plays. A
    # card that has run dry starts again from the moment the next sound comes, as a real
    # one does after an underrun. Each card that runs is a file in cards/ named by its id.
    cat >"$speech/card.py" <<'CARD'
import fcntl, os, struct, sys, time

out_path, pace, cards = sys.argv[1], float(sys.argv[2]), sys.argv[3]
os.makedirs(cards, exist_ok=True)
me = os.path.join(cards, str(os.getpid()))
open(me, "w").close()
try:
    # The smallest pipe: the player waits on the card, as it would on a real one.
    fcntl.fcntl(0, fcntl.F_SETPIPE_SZ, 4096)

    def read_exact(count):
        data = b""
        while len(data) < count:
            more = os.read(0, count - len(data))
            if not more:
                sys.exit(0)
            data += more
        return data

    if read_exact(12)[8:] != b"WAVE":
        sys.exit("card: the stream is not WAV")
    while True:
        kind, size = struct.unpack("<4sI", read_exact(8))
        if kind == b"data":
            break
        chunk = read_exact(size)
        if kind == b"fmt ":
            fmt = chunk[:16]
    channels, rate, align, bits = struct.unpack("<xxHIxxxxHH", fmt)

    # A card opened again goes on writing into the same recording.
    with open(out_path, "ab") as out:
        fcntl.flock(out, fcntl.LOCK_EX)
    out = open(out_path, "r+b")
    fcntl.flock(out, fcntl.LOCK_EX)
    if out.seek(0, os.SEEK_END) == 0:
        out.write(b"RIFF" + struct.pack("<I", 36) + b"WAVE" + b"fmt " + struct.pack("<I", 16)
                  + struct.pack("<HHIIHH", 1, channels, rate, rate * align, align, bits)
                  + b"data" + struct.pack("<I", 0))
    else:
        out.seek(22)
        if struct.unpack("<HI", out.read(6)) != (channels, rate):
            sys.exit("card: opened again with another format")
    played = out.seek(0, os.SEEK_END) - 44

    per_second = rate * align * pace
    clock = time.monotonic()
    while True:
        data = os.read(0, max(align, int(per_second / 20)))
        if not data:
            break
        clock = max(clock, time.monotonic())
        out.seek(0, os.SEEK_END)
        out.write(data)
        played += len(data)
        out.seek(4)
        out.write(struct.pack("<I", 36 + played))
        out.seek(40)
        out.write(struct.pack("<I", played))
        out.flush()
        clock += len(data) / per_second
        time.sleep(max(0, clock - time.monotonic()))
finally:
    os.unlink(me)
CARD

    # Clients find the service by its socket alone; should it be gone, they must not start
    # the machine's own in its place.
    SPEECHD_ADDRESS="unix_socket:$speech/socket"
    SPEECHD_CMD=/bin/false
    export SPEECHD_ADDRESS SPEECHD_CMD

    # In the foreground of a process of ours, so that it is ended by its id. Its output
    # goes to a file: a service left behind must not hold the test's output open.
    env HOME="$speech/home" XDG_CONFIG_HOME="$speech/home/.config" XDG_RUNTIME_DIR="$speech/run" \
        ALSA_CONFIG_PATH="$speech/asound.conf" \
        speech-dispatcher --run-single --timeout 0 --config-dir "$speech/conf" \
        --communication-method unix_socket --socket-path "$speech/socket" \
        --pid-file "$speech/pid" --log-dir "$speech/log" >"$speech/server.log" 2>&1 &
    speech_server=$!
    speech_service_answers() {
        kill -0 "$speech_server" 2>/dev/null || return 2
        spd-say --list-output-modules 2>/dev/null | grep -qx espeak-ng
    }
    if ! wait_for "the speech service" speech_service_answers; then
        speech_service_state >&2
        return 1
    fi
}

# Runs from EXIT traps, where errexit still holds. The service ends its module itself; the
# cards end once their stream closes.
speech_service_end() {
    [ -n "${speech:-}" ] || return 0
    if [ -n "${speech_server:-}" ]; then
        kill "$speech_server" 2>/dev/null || true
        wait "$speech_server" 2>/dev/null || true
    fi
    cards_closed() { ! compgen -G "$speech/cards/*" >/dev/null; }
    if ! wait_for 10 "the sound card to close" cards_closed; then
        local card
        for card in "$speech"/cards/*; do
            kill "${card##*/}" 2>/dev/null || true
        done
    fi
    rm -rf "$speech"
}

speech_seconds() {
    if [ -s "$speech/speech.wav" ]; then
        soxi -D "$speech/speech.wav"
    else
        echo 0
    fi
}

# Until the card has played some sound: a client may first ask the service for every voice.
wait_for_sound() {
    sounding() { [ "$(stat -c %s "$speech/speech.wav" 2>/dev/null || echo 0)" -gt 44 ]; }
    if ! wait_for 60 "sound from the speech service" sounding; then
        speech_service_state >&2
        return 1
    fi
}

# Silence: no message in the service (its log, at level 4, says "Module speak!" as it
# takes one and "reporting end" or "detected stop" as it is done with it) and neither a
# message taken or done nor a byte more of sound for two seconds. A client reading on
# asks for its next sentence within a moment of the last one's end, but the sound of a
# message may come seconds after it was taken, while it is made: hence the log. Each poll
# reads only the log's new lines, and the bound is on the clock, since a poll on a loaded
# machine takes a while.
wait_for_silence() {
    local log=$speech/log/speech-dispatcher.log seen=0 lines event busy=0 size last=-1
    local since=${EPOCHREALTIME//[!0-9]/} now deadline=$((SECONDS + 120))
    while [ "$SECONDS" -lt "$deadline" ]; do
        now=${EPOCHREALTIME//[!0-9]/}
        lines=$(wc -l <"$log")
        if [ "$lines" -gt "$seen" ]; then
            event=$(sed -n "$((seen + 1)),${lines}p;${lines}q" "$log" \
                | grep -E 'Module speak!|reporting end|detected stop' | tail -n 1 || true)
            seen=$lines
            if [ -n "$event" ]; then
                [[ $event == *'Module speak!'* ]] && busy=1 || busy=0
                since=$now
            fi
        fi
        size=$(stat -c %s "$speech/speech.wav" 2>/dev/null || echo 0)
        if [ "$size" != "$last" ] || [ "$busy" = 1 ]; then
            last=$size
            since=$now
        elif [ $((now - since)) -ge 2000000 ]; then
            return 0
        fi
        sleep 0.05
    done
    echo "FAIL: timed out waiting for silence from the speech service" >&2
    speech_service_state >&2
    return 1
}

speech_service_state() {
    if kill -0 "$speech_server" 2>/dev/null; then
        echo "the speech service (process $speech_server) runs"
    else
        echo "the speech service (process $speech_server) has ended"
    fi
    echo "sound played: $(speech_seconds) s"
    cat "$speech/server.log"
    # Every client's voice list is logged too, a line a voice, and every chunk of sound.
    grep -hvE 'LINE here|samples to audio|Sent to audio' "$speech"/log/*.log 2>/dev/null \
        | tail -n 30
}
