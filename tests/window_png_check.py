#!/usr/bin/env python3
"""Checks a screenshot of the window test: not blank, the yellow label drawn, the magenta swatch
in the top-right corner. Standard library only (zlib and struct)."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(color)
            if depth != 8 or channels is None or interlace:
                raise ValueError(f"{path}: only 8-bit RGB/RGBA, not interlaced (depth {depth}, type {color})")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def pixel(img, x, y):
    width, height, channels, rows = img
    i = x * channels
    return tuple(rows[y][i:i + 3])


def near(p, q, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def main():
    img = read_png(sys.argv[1])
    width, height = img[0], img[1]
    colours, yellow = set(), 0
    for y in range(0, height):
        for x in range(0, width):
            p = pixel(img, x, y)
            if (x + y) % 7 == 0:
                colours.add(p)
            if near(p, (0xff, 0xe6, 0x00), 40):
                yellow += 1
    failures = []
    if len(colours) < 50:
        failures.append(f"the picture looks blank: only {len(colours)} colours")
    if yellow < 500:
        failures.append(f"the yellow label is missing: {yellow} yellow pixels")
    scale = min(width / 1920, height / 1080)
    swatch = (int(width - 80 * scale), int(80 * scale))
    if not near(pixel(img, *swatch), (0xff, 0x00, 0xff), 10):
        failures.append(f"no magenta swatch at {swatch}: {pixel(img, *swatch)}")
    background = pixel(img, width // 2, int(height * 0.45))
    print(f"{width}x{height}, {len(colours)} colours sampled, {yellow} yellow pixels, "
          f"swatch {pixel(img, *swatch)}, centre {background}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
