#!/usr/bin/env python3
"""Checks a screenshot of an advert on screen: the gold footer of the card drawn and the red close
button in the top-right corner. Standard library only."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_png_check import near, pixel, read_png  # noqa: E402


def main():
    img = read_png(sys.argv[1])
    width, height = img[0], img[1]
    gold = sum(1 for y in range(height // 2, height) for x in range(0, width, 2)
               if near(pixel(img, x, y), (255, 196, 61), 30))
    side = max(48, min(width, height) * 0.1)
    cx, cy = int(width - side * 0.8), int(side * 0.8)
    red = sum(1 for y in range(cy - int(side / 3), cy + int(side / 3))
              for x in range(cx - int(side / 3), cx + int(side / 3))
              if pixel(img, x, y)[0] > 180 and pixel(img, x, y)[1] < 120)
    failures = []
    if gold < 300:
        failures.append(f"the card's footer is missing: {gold} gold pixels")
    if red < 50:
        failures.append(f"the close button is missing: {red} red pixels")
    if failures:
        print(sys.argv[1] + ": " + "; ".join(failures))
        sys.exit(1)
    print(sys.argv[1] + ": advert drawn")


if __name__ == "__main__":
    main()
