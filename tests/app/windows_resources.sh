#!/usr/bin/env bash
# Compiles the Windows resource script with MinGW's resource compiler and reads the
# result back: the icon MAINICON (one 32 x 32 image of 256 colours), the version block
# and the manifest.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
windres=x86_64-w64-mingw32-windres
"$windres" --preprocessor=cpp -I "$(dirname "$script")" "$script" -O res -o "$work/p.res"
"$windres" -i "$work/p.res" -O rc -o "$work/p.rc"
rc=$(tr -d '\r' <"$work/p.rc")

expect() {
    grep -qF -- "$1" <<<"$rc" || { echo "FAIL: missing: $1" >&2; exit 1; }
}
expect '"MAINICON" 14 /* RT_GROUP_ICON */'
expect '"\040\040\000\000", 1, 8, 0x8a8L, 1'   # 32 x 32, 8 bits, 2216 bytes
expect 'LANGUAGE 9, 1'
expect 'FILEVERSION 1, 0, 0, 0'
expect 'PRODUCTVERSION 1, 0, 0, 0'
expect 'FILEOS 0x4'
expect 'FILETYPE 0x1'
expect 'BLOCK "040904E4"'
expect 'VALUE "FileVersion", "1.0.0.0"'
expect 'VALUE "ProductVersion", "1.0.0.0"'
expect 'VALUE "Translation", 0x409, 1252'
expect 'Microsoft.Windows.Common-Controls'
expect 'requestedExecutionLevel level=""asInvoker"" uiAccess=""false""'
# The string table holds nothing but the two versions.
values=$(grep -c 'VALUE "' <<<"$rc")
[ "$values" -eq 3 ] || { echo "FAIL: the version block holds $values values, expected 3" >&2; exit 1; }
echo "ok: Windows resources"
