#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install` does for a user, then reads
# the tree back: exactly the expected files, an executable without a library search path,
# each icon of its folder's size, and a desktop entry and metainfo that name what was
# installed beside them.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=$(LC_ALL=C sort <<FILES
bin/qingyou-duben
share/applications/$id.desktop
share/doc/qingyou-duben/copyright
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml
FILES
)
installed=$(find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"
echo "ok: the installed files"

[ -x bin/qingyou-duben ] || fail "bin/qingyou-duben is not executable"
file -b bin/qingyou-duben | grep -q '^ELF .* executable' || fail "bin/qingyou-duben: $(file -b bin/qingyou-duben)"
search_path=$(readelf -d bin/qingyou-duben | grep -E '\((RPATH|RUNPATH)\)' || true)
[ -z "$search_path" ] || fail "the installed executable keeps a library search path: $search_path"
echo "ok: the executable"

for size in 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
svg=share/icons/hicolor/scalable/apps/$id.svg
file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "$svg: $(file -b "$svg")"
echo "ok: the icons"

entry=share/applications/$id.desktop
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Icon)" = "$id" ] || fail "the desktop entry names the icon $(value Icon)"
[ -x "bin/$(value Exec)" ] || fail "the desktop entry starts $(value Exec), which is not installed"
echo "ok: the desktop entry names the installed icon and program"

metainfo=share/metainfo/$id.metainfo.xml
! grep -n '@[A-Z_]*@' "$metainfo" || fail "the metainfo keeps placeholders"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -qF "<binary>$(value Exec)</binary>" "$metainfo" || fail "the metainfo names another program"
# Its launchable must be the desktop entry installed beside it.
appstreamcli validate-tree --no-net . || fail "appstreamcli validate-tree"
echo "ok: the metainfo"
