#!/usr/bin/env python3
"""Checks a screenshot of a real scene at some window shape, loosely: the background covers the whole
window (no bare camera colour, no frame lines, nothing left black at the edges) and, in a level, no
maze wall shows inside the boxes of the joystick, the pause button or the level caption.
Usage: window_fit_check.py PNG menu|level [JOYSTICK_SCALE]"""
import sys

from window_png_check import near, pixel, read_png

CAMERA_COLOUR = (237, 242, 250)  # the camera's own background, seen where nothing covers it
FRAME_LINE = (220, 225, 235)     # the edge the floor picture once had
BLACK = (0, 0, 0)


def edge_points(width, height, step=6):
    for x in range(0, width, step):
        yield x, 1
        yield x, height - 2
    for y in range(0, height, step):
        yield 1, y
        yield width - 2, y


def wall_like(p):
    r, g, b = p
    return 65 <= r <= 100 and 80 <= g <= 115 and 120 <= b <= 160 and 40 <= b - r <= 65


def hud_boxes(width, height, joystick_scale):
    """The level HUD's boxes in image pixels (x0, y0, x1, y1, y down), as the scenes lay them out."""
    c = min(width / 1920, height / 1080)
    return {
        "joystick": (70 * c, height - (70 + 320 * joystick_scale) * c, (70 + 320 * joystick_scale) * c,
                     height - 70 * c),
        "pause button": (width - 160 * c, 30 * c, width - 30 * c, 160 * c),
        "caption": (width / 2 - 650 * c, 24 * c, width / 2 + 650 * c, 104 * c),
    }


def main():
    img = read_png(sys.argv[1])
    kind = sys.argv[2]
    joystick_scale = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    width, height = img[0], img[1]
    failures = []
    bad_edges = [(x, y, pixel(img, x, y)) for x, y in edge_points(width, height)
                 if any(near(pixel(img, x, y), c, 5) for c in (FRAME_LINE, BLACK))
                 or (kind == "menu" and near(pixel(img, x, y), CAMERA_COLOUR, 6))]
    if bad_edges:
        failures.append(f"the background leaves {len(bad_edges)} edge points uncovered, e.g. {bad_edges[:3]}")
    if kind == "level":
        walls = sum(1 for y in range(0, height, 2) for x in range(0, width, 2) if wall_like(pixel(img, x, y)))
        if walls < 500:
            failures.append(f"no maze in the picture: {walls} wall pixels")
        for name, (x0, y0, x1, y1) in hud_boxes(width, height, joystick_scale).items():
            inside = sum(1 for y in range(int(y0), int(y1), 2) for x in range(int(x0), int(x1), 2)
                         if wall_like(pixel(img, x, y)))
            if inside > 20:
                failures.append(f"{inside} wall pixels inside the {name}'s box")
    print(f"{sys.argv[1]}: {width}x{height} {kind}, {len(bad_edges)} uncovered edge points")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
