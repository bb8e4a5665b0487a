#!/usr/bin/env python3
# Renders the program's mark from qingyou-duben.svg: the 32 x 32 window icon, the
# 256-colour MAINICON of the Windows build, and the desktop's hicolor sizes. Needs
# Debian's librsvg2-bin and imagemagick. Run after changing the drawing and commit the
# results with it:
#   python3 app/icon/make-icon.py
import os
import struct
import subprocess
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
svg = os.path.join(here, "qingyou-duben.svg")


def render(size, path):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", path, svg], check=True)


def palette_bitmap(png, bmp):
    # An 8-bit palette bitmap; pixels that are mostly transparent become the mask below.
    subprocess.run(["convert", png, "-background", "#efefef", "-alpha", "remove",
                    "-colors", "256", "-type", "Palette", "-compress", "none", "BMP3:" + bmp], check=True)


def alpha_mask(png, size):
    raw = subprocess.run(["convert", png, "-alpha", "extract", "-depth", "8", "gray:-"],
                         check=True, capture_output=True).stdout
    rows = []
    for y in reversed(range(size)):  # bottom-up, like the pixels
        bits = 0
        row = bytearray()
        for x in range(size):
            bits = (bits << 1) | (1 if raw[y * size + x] < 128 else 0)
            if x % 8 == 7:
                row.append(bits)
                bits = 0
        row += b"\0" * (-len(row) % 4)
        rows.append(bytes(row))
    return b"".join(rows)


def write_ico(bmp, mask, size, path):
    with open(bmp, "rb") as f:
        data = f.read()
    pixel_offset = struct.unpack_from("<I", data, 10)[0]
    header = bytearray(data[14:14 + 40])
    struct.pack_into("<i", header, 8, size * 2)        # the colour image and its mask
    struct.pack_into("<I", header, 20, 0)              # image size: may be zero
    colours = struct.unpack_from("<I", header, 32)[0] or 256
    palette = data[14 + 40:14 + 40 + colours * 4].ljust(256 * 4, b"\0")
    struct.pack_into("<I", header, 32, 256)
    image = bytes(header) + palette + data[pixel_offset:pixel_offset + size * size] + mask
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


with tempfile.TemporaryDirectory() as tmp:
    png32 = os.path.join(tmp, "32.png")
    bmp32 = os.path.join(tmp, "32.bmp")
    render(32, png32)
    palette_bitmap(png32, bmp32)
    write_ico(bmp32, alpha_mask(png32, 32), 32, os.path.join(here, "MAINICON.ico"))

render(32, os.path.join(here, "qingyou-duben.png"))
for size in (48, 64, 128, 256):
    render(size, os.path.join(here, "qingyou-duben-%d.png" % size))
