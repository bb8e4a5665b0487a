#!/usr/bin/env bash
# The window's tests again under one condition of machines we do not control, named by
# the second argument: the C locale, English and Chinese UTF-8 locales, a machine with
# only the fallback Chinese font (no window font), a display scale of 2. Each must show
# the same correct Chinese, every character with its glyph; with only Latin fonts, the
# notice must say why it cannot.
set -euo pipefail
test_program=$1
condition=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Locales of our own, so that the machine's configuration is left as it is.
compile_locale() {
    mkdir -p "$work/locales"
    localedef -i "$1" -f UTF-8 "$work/locales/$1.UTF-8" 2>/dev/null
}

# A fontconfig that knows only the fonts of one folder.
fonts_only() {
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$1</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
}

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

case $condition in
    c-locale)
        run "LANG=C" LANG=C LC_ALL=C
        ;;
    en-us)
        compile_locale en_US
        run "en_US.UTF-8" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
        ;;
    zh-cn)
        compile_locale zh_CN
        run "zh_CN.UTF-8" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
        ;;
    fallback-fonts)
        fonts_only /usr/share/fonts/opentype/noto
        run "only the fallback fonts" FONTCONFIG_FILE="$work/fonts.conf"
        ;;
    scale-2)
        run "display scale 2" QT_SCALE_FACTOR=2
        ;;
    latin-fonts)
        # With no Chinese font at all, the one thing that can be said is why.
        fonts_only /usr/share/fonts/truetype/dejavu
        functions=(statusNoticeNamesAMissingFont statusNoticeShowsWhole)
        run "only Latin fonts" FONTCONFIG_FILE="$work/fonts.conf"
        ;;
    *)
        echo "usage: conditions.sh TEST_PROGRAM c-locale|en-us|zh-cn|fallback-fonts|scale-2|latin-fonts" >&2
        exit 2
        ;;
esac
