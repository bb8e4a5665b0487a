#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the program in Program Files
# with a Start-menu entry and an entry in Apps and Features; the program starts from
# there and closes with exit code 0; a silent uninstall takes away every file and entry.
set -euo pipefail
setup=$1
. "$(dirname "$0")/wine.sh"
wine_start

drive_c=$(winepath -u 'C:\' 2>/dev/null)
installed="$drive_c/Program Files/青柚读本"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/青柚读本.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QingYouDuBen'
registered() { wine reg query "$key" /reg:64 >/dev/null 2>&1; }

wine "$setup" /S
wait_for "the installed program" test -f "$installed/qingyou-duben.exe"
[ -f "$installed/uninstall.exe" ] || { echo "FAIL: no uninstaller" >&2; exit 1; }
[ -f "$shortcut" ] || { echo "FAIL: no Start-menu entry" >&2; exit 1; }
registered || { echo "FAIL: not in Apps and Features" >&2; exit 1; }
# Read back as a registry file, which keeps the Chinese whatever the console's code page.
wine reg export "$key" "$work/entry.reg" /reg:64 /y >/dev/null 2>&1
entry=$(iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r')
for value in '"DisplayName"="青柚读本"' '"DisplayVersion"="1.0.20131129"' \
    '"QuietUninstallString"="\"C:\\Program Files\\青柚读本\\uninstall.exe\" /S"'; do
    grep -qF -- "$value" <<<"$entry" || { echo "FAIL: the entry lacks $value" >&2; exit 1; }
done
echo "ok: installed, with its Start-menu entry and its entry in Apps and Features"

wine "$installed/qingyou-duben.exe" &
pid=$!
window=$(window_named "青柚读本1.0.20131129")
xdotool windowmove --sync "$window" 0 0
xdotool mousemove --window "$window" 715 562 click 1
expect_exit "$pid" 0 "the installed program, closed with 退出"

wine "$installed/uninstall.exe" /S
gone() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && ! registered; }
wait_for "the uninstaller to take everything away" gone
echo "ok: uninstalled, nothing left behind"
