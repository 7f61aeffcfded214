#!/usr/bin/env python3
"""Draws the application icon (packaging/orrery.png): the Sun, one orbit and a planet on a night-blue disc.

Pure Python so the packaging needs no image library; run it after changing the drawing:
    python3 packaging/make_icon.py
"""
import math
import struct
import zlib
from pathlib import Path

SIZE = 256


def coverage(distance, radius):
    """Anti-aliased coverage of a pixel whose centre lies `distance` from a shape of edge `radius`."""
    return max(0.0, min(1.0, radius - distance + 0.5))


def blend(dst, src, alpha):
    return tuple(d + (s - d) * alpha for d, s in zip(dst, src))


def pixel(x, y):
    c = SIZE / 2
    dx, dy = x + 0.5 - c, y + 0.5 - c
    r = math.hypot(dx, dy)
    rgba = (0.0, 0.0, 0.0, 0.0)
    disc = coverage(r, 124)
    if disc > 0:
        shade = 1 - r / 180
        rgba = (20 * shade, 28 * shade, 70 * shade + 10, 255 * disc)
    ring = coverage(abs(r - 84), 2.2)
    rgba = blend(rgba, (150, 170, 230, 255), ring * 0.9) if ring else rgba
    sun = coverage(r, 34)
    if sun:
        rgba = blend(rgba, (255, 200 - r * 1.5, 60, 255), sun)
    px, py = c + 84 * math.cos(-0.7), c + 84 * math.sin(-0.7)
    planet = coverage(math.hypot(x + 0.5 - px, y + 0.5 - py), 15)
    if planet:
        rgba = blend(rgba, (70, 150, 230, 255), planet)
    return bytes(max(0, min(255, round(v))) for v in rgba)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rows = [b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    out = Path(__file__).with_name("orrery.png")
    out.write_bytes(png(SIZE, SIZE, rows))
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
