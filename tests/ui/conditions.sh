#!/usr/bin/env bash
# The window's tests again under the conditions of machines we do not control: the C
# locale, English and Chinese UTF-8 locales, a machine with only the fallback Chinese
# font (no window font), and a display scale of 2. Each must show the same correct
# Chinese, every character with its glyph.
set -euo pipefail
test_program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Locales of our own, so that the machine's configuration is left as it is.
mkdir "$work/locales"
localedef -i en_US -f UTF-8 "$work/locales/en_US.UTF-8" 2>/dev/null
localedef -i zh_CN -f UTF-8 "$work/locales/zh_CN.UTF-8" 2>/dev/null

# A fontconfig that knows only the fonts of one folder.
fonts_only() {
    cat >"$work/$1.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$2</dir>
  <cachedir>$work/fontcache-$1</cachedir>
</fontconfig>
CONF
}
fonts_only fallback-only /usr/share/fonts/opentype/noto
fonts_only latin-only /usr/share/fonts/truetype/dejavu

functions=(caption listAndIntroduction choosingATopicShowsItFromTheTop everyCharacterHasAGlyph
    statusNoticeShowsWhole statusNoticeNamesAMissingFont)
run() {
    local what=$1
    shift
    if env QT_QPA_PLATFORM=offscreen LOCPATH="$work/locales" "$@" "$test_program" "${functions[@]}" \
        >"$work/out" 2>&1; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        grep -E "FAIL|Loc:|Actual|Expected" "$work/out" >&2 || cat "$work/out" >&2
        exit 1
    fi
}
run "LANG=C" LANG=C LC_ALL=C
run "en_US.UTF-8" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
run "zh_CN.UTF-8" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
run "only the fallback fonts" FONTCONFIG_FILE="$work/fallback-only.conf"
run "display scale 2" QT_SCALE_FACTOR=2
# With no Chinese font at all, the one thing that can be said is why.
functions=(statusNoticeNamesAMissingFont statusNoticeShowsWhole)
run "only Latin fonts" FONTCONFIG_FILE="$work/latin-only.conf"
