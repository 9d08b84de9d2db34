#!/usr/bin/env python3
"""Draws the page's icon (a maze corner with the green character) as icon.svg and as PNGs of the
sizes the web app manifest names, from one list of shapes, with the standard library only."""
import struct
import sys
import zlib
from pathlib import Path

BACK = (0x1B, 0x22, 0x33)
WALL = (0x5B, 0x6C, 0x95)
BODY = (0x5A, 0xD1, 0x7A)
EDGE = (0x2B, 0x2F, 0x3A)
WHITE = (0xFF, 0xFF, 0xFF)

# On a 100-unit square: (kind, colour, geometry). Rectangles are x, y, w, h; circles cx, cy, r.
SHAPES = [
    ("rect", WALL, (10, 10, 80, 9)),
    ("rect", WALL, (10, 10, 9, 80)),
    ("rect", WALL, (10, 81, 80, 9)),
    ("rect", WALL, (81, 10, 9, 50)),
    ("rect", WALL, (35, 35, 9, 30)),
    ("circle", EDGE, (62, 60, 19)),
    ("circle", BODY, (62, 60, 16.5)),
    ("circle", WHITE, (56, 56, 5)),
    ("circle", WHITE, (68, 56, 5)),
    ("circle", EDGE, (57, 57, 2.6)),
    ("circle", EDGE, (69, 57, 2.6)),
]
CORNER = 18  # the background's rounded corner radius


def hex_colour(c):
    return "#%02X%02X%02X" % c


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 100 100">',
             f'<rect width="100" height="100" rx="{CORNER}" fill="{hex_colour(BACK)}"/>']
    for kind, colour, g in SHAPES:
        if kind == "rect":
            parts.append(f'<rect x="{g[0]}" y="{g[1]}" width="{g[2]}" height="{g[3]}" rx="2" fill="{hex_colour(colour)}"/>')
        else:
            parts.append(f'<circle cx="{g[0]}" cy="{g[1]}" r="{g[2]}" fill="{hex_colour(colour)}"/>')
    parts.append("</svg>")
    return "".join(parts) + "\n"


def inside_background(x, y):
    cx = min(max(x, CORNER), 100 - CORNER)
    cy = min(max(y, CORNER), 100 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def colour_at(x, y):
    if not inside_background(x, y):
        return None
    colour = BACK
    for kind, c, g in SHAPES:
        if kind == "rect":
            hit = g[0] <= x <= g[0] + g[2] and g[1] <= y <= g[1] + g[3]
        else:
            hit = (x - g[0]) ** 2 + (y - g[1]) ** 2 <= g[2] ** 2
        if hit:
            colour = c
    return colour


def png(size, samples=3):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) * 100 / size, (py + (sy + 0.5) / samples) * 100 / size)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = samples * samples
            row += bytes((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    (out / "icon.svg").write_text(svg())
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
