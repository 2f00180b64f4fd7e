#!/usr/bin/env python3
"""Draws the game's icon, the same picture for the page and for Windows: a
crescent moon in the PC's light grey on the title screen's magenta, in a
square with rounded corners. Python's standard library only: the picture is
worked out pixel by pixel (four by four samples a pixel for smooth edges) and
written as PNG, and an ICO file holds PNG images as Windows has read them
since Vista. The maskable PNG is for a phone's home screen, which cuts an
icon to its own shape: the magenta fills the whole square, and the moon lies
within the middle circle (four fifths of the width) that every shape keeps.

    make_icon.py png SIZE OUT.png
    make_icon.py maskable SIZE OUT.png
    make_icon.py ico OUT.ico SIZE...
"""
import struct
import sys
import zlib

MAGENTA = (0xAA, 0x00, 0xAA)
MOON = (0xFF, 0xFF, 0xFF)
SAMPLES = 4


def coverage(x, y, corner):
    """What (x, y) in the unit square shows: 'moon', 'ground' or None; the
    square's corners are rounded with radius `corner`."""
    cx = min(max(x, corner), 1 - corner)
    cy = min(max(y, corner), 1 - corner)
    if (x - cx) ** 2 + (y - cy) ** 2 > corner ** 2:
        return None
    lit = (x - 0.50) ** 2 + (y - 0.50) ** 2 < 0.32 ** 2
    shadow = (x - 0.64) ** 2 + (y - 0.40) ** 2 < 0.27 ** 2
    return "moon" if lit and not shadow else "ground"


def pixels(size, corner):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            moon = ground = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    seen = coverage((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size, corner)
                    moon += seen == "moon"
                    ground += seen == "ground"
            covered = moon + ground
            if covered == 0:
                row += bytes(4)
                continue
            colour = [round((m * moon + g * ground) / covered) for m, g in zip(MOON, MAGENTA)]
            row += bytes(colour) + bytes([round(255 * covered / SAMPLES ** 2)])
        rows.append(bytes(row))
    return rows


def png(size, corner=0.18):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + row for row in pixels(size, corner))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(sizes):
    images = [png(size) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        side = 0 if size >= 256 else size  # 0 stands for 256
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "png":
        data = png(int(sys.argv[2]))
        out = sys.argv[3]
    elif len(sys.argv) >= 4 and sys.argv[1] == "maskable":
        data = png(int(sys.argv[2]), corner=0)
        out = sys.argv[3]
    elif len(sys.argv) >= 4 and sys.argv[1] == "ico":
        data = ico([int(size) for size in sys.argv[3:]])
        out = sys.argv[2]
    else:
        sys.exit(__doc__)
    with open(out, "wb") as file:
        file.write(data)


if __name__ == "__main__":
    main()
