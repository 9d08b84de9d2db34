#!/usr/bin/env python3
"""Checks a screenshot of the window test: not blank, the yellow label drawn, the magenta swatch
in the top-right corner. Standard library only (zlib and struct)."""
import itertools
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
    return width, height, channels, unfilter(zlib.decompress(idat), width, height, channels)


def unfilter(raw, width, height, channels):
    """The rows of pixel bytes under PNG's per-row filters. Up is one byte-wise sum of whole rows as
    integers (the high bits added apart so no carry crosses a byte), Sub a running sum per channel;
    Average and Paeth depend on the byte just made, so they go byte by byte."""
    stride = width * channels
    low7 = int.from_bytes(b"\x7f" * stride, "little")
    high = int.from_bytes(b"\x80" * stride, "little")
    rows, prev = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], raw[start + 1:start + 1 + stride]
        if kind == 0:
            row = bytes(line)
        elif kind == 2:
            a, b = int.from_bytes(line, "little"), int.from_bytes(prev, "little")
            row = (((a & low7) + (b & low7)) ^ ((a ^ b) & high)).to_bytes(stride, "little")
        elif kind == 1:
            out = bytearray(stride)
            for c in range(channels):
                out[c::channels] = bytes(itertools.accumulate(line[c::channels], lambda s, v: (s + v) & 255))
            row = bytes(out)
        else:
            row = bytes(average_row(line, prev, channels) if kind == 3 else paeth_row(line, prev, channels))
        rows.append(row)
        prev = row
    return rows


def average_row(line, prev, channels):
    out = bytearray(line)
    for i in range(channels):
        out[i] = (out[i] + (prev[i] >> 1)) & 255
    for i in range(channels, len(out)):
        out[i] = (out[i] + ((out[i - channels] + prev[i]) >> 1)) & 255
    return out


def paeth_row(line, prev, channels):
    out = bytearray(line)
    for i in range(channels):
        out[i] = (out[i] + prev[i]) & 255
    for i in range(channels, len(out)):
        a, b, c = out[i - channels], prev[i], prev[i - channels]
        pa, pb = abs(b - c), abs(a - c)
        pc = abs(a + b - c - c)
        out[i] = (out[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    return out


def pixel(img, x, y):
    width, height, channels, rows = img
    i = x * channels
    return tuple(rows[y][i:i + 3])


def near(p, q, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def main():
    img = read_png(sys.argv[1])
    width, height = img[0], img[1]
    channels, rows = img[2], img[3]
    colours, yellow = set(), 0
    for y, row in enumerate(rows):
        pixels = list(zip(row[0::channels], row[1::channels], row[2::channels]))
        colours.update(pixels[(7 - y % 7) % 7::7])  # every pixel whose x + y is a multiple of 7
        yellow += sum(1 for r, g, b in pixels if r >= 0xff - 40 and abs(g - 0xe6) <= 40 and b <= 40)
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
