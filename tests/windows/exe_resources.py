#!/usr/bin/env python3
"""Reads the built Windows executable's resources back, as Windows reads them: the icon
MAINICON (one 32 x 32 image of 256 colours, 2,216 bytes), the version block (1.0.0.0,
English (United States) with code page 1252, nothing but the two versions) and the
manifest (Common Controls 6, asInvoker). Also that it needs no DLL but Windows' own."""
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

exe = sys.argv[1]
failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def resource(kind, name):
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["wrestool", "-x", "--raw", f"--type={kind}", f"--name={name}", "-o", out, exe],
                       check=True)
        files = list(Path(out).iterdir())
        return files[0].read_bytes() if files else None


listing = subprocess.run(["wrestool", "-l", exe], check=True, capture_output=True, text=True).stdout

group = resource(14, "MAINICON")
check(group is not None, "the icon group MAINICON")
if group:
    _, _, count = struct.unpack_from("<HHH", group)
    width, height, colours, _, _, bits, size, image = struct.unpack_from("<BBBBHHIH", group, 6)
    check(count == 1 and (width, height) == (32, 32) and bits == 8 and size == 2216,
          f"one 32 x 32 image of 8 bits, 2,216 bytes (read {count}, {width} x {height}, {bits} bits, {size} bytes)")
    icon = resource(3, image)
    check(icon is not None and len(icon) == 2216, "the icon's image as the group names it")

version = resource(16, 1)
check(version is not None, "the version block")
if version:
    text = version.decode("utf-16-le", errors="replace")
    fixed = version.find(struct.pack("<I", 0xFEEF04BD))
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", version, fixed + 8)
    file_os, file_type = struct.unpack_from("<II", version, fixed + 32)
    check((file_ms, file_ls, product_ms, product_ls) == (0x10000, 0, 0x10000, 0),
          "file and product version 1.0.0.0")
    check(file_os == 0x4 and file_type == 0x1, "a Windows application")
    strings = re.findall(r"(FileVersion|ProductVersion|[A-Z][A-Za-z]+Name|Comments|LegalCopyright)\x00+([^\x00]*)", text)
    check(strings == [("FileVersion", "1.0.0.0"), ("ProductVersion", "1.0.0.0")],
          f"only FileVersion and ProductVersion, both 1.0.0.0 (read {strings})")
    check("040904E4" in text or "040904e4" in text, "the string table of language 0409, code page 04E4")
    check(struct.pack("<HH", 0x0409, 1252) in version, "the translation 0x0409, 1252")

manifest = resource(24, 1)
check(manifest is not None, "the manifest")
if manifest:
    text = manifest.decode("utf-8")
    check('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' in text, "Common Controls 6")
    check('level="asInvoker" uiAccess="false"' in text, "runs as the invoker, without UI access")

imports = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], check=True, capture_output=True,
                         text=True).stdout
dlls = sorted({name.upper() for name in re.findall(r"DLL Name: (\S+)", imports)})
ours = [dll for dll in dlls if re.match(r"(QT6|LIBSTDC|LIBGCC|LIBWINPTHREAD)", dll)]
check(not ours, f"needs no DLL but Windows' own (imports {', '.join(dlls)})")

sys.exit(1 if failures else 0)
