# The read-aloud tests that hear a voice, against a speech service of their own that plays
# four times faster than real time.
#   read_aloud_voice.sh <tst_readaloud>
set -euo pipefail
tests=$1
. "$(dirname "$0")/speech_service.sh"
trap speech_service_end EXIT
speech_service_start 4
QYDB_SPEECH_SERVICE=1 QT_QPA_PLATFORM=offscreen "$tests"
