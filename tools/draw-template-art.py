#!/usr/bin/python3
"""Draws the template's pictures with the standard library only:
shadow.png  - a soft drop shadow around a 48 x 48 hole, with 24-pixel bands that the
              publisher keeps while it stretches the middle to the gallery's size;
sampletesra.png - the stand-in shown where a gallery will be inserted into a page.
Run from anywhere: python3 tools/draw-template-art.py"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "bundle", "templates")


def write_png(path, width, height, rows, alpha):
    """rows: list of bytes objects, one per row, RGBA or RGB."""
    raw = b"".join(b"\x00" + row for row in rows)
    color_type = 6 if alpha else 2

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def shadow():
    size, band, offset, sigma, strength = 96, 24, 4, 6.0, 0.5
    left, top, right, bottom = band, band + offset, size - band, size - band + offset

    def edge(d):
        # Coverage of a blurred edge at signed distance d (inside positive).
        return 0.5 * (1 + math.erf(d / (sigma * math.sqrt(2))))

    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            cx = edge(x + 0.5 - left) * edge(right - x - 0.5)
            cy = edge(y + 0.5 - top) * edge(bottom - y - 0.5)
            a = round(255 * strength * cx * cy)
            row += bytes((0, 0, 0, a))
        rows.append(bytes(row))
    write_png(os.path.join(OUT, "shadow.png"), size, size, rows, True)


def sample():
    width, height, columns = 580, 220, 5
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            k = x * columns // width
            # Each column as a prism half-way through a turn: lit from above, darker below.
            t = y / (height - 1)
            shade = 0.55 + 0.45 * math.cos(t * math.pi / 2 + k * 0.15)
            base = (70 + 30 * k, 120 + 10 * k, 190 - 20 * k)
            edge = 0.6 if x % (width // columns) < 3 else 1.0
            row += bytes(max(0, min(255, round(c * shade * edge))) for c in base)
        rows.append(bytes(row))
    write_png(os.path.join(OUT, "sampletesra.png"), width, height, rows, False)


if __name__ == "__main__":
    shadow()
    sample()
