#!/usr/bin/env python3
"""Checks the menu and panel screenshots of window_menus_test.sh loosely: none blank, a level under a
panel darker around the panel than the same level without one, the panel itself drawn, the English and
Russian shots of each screen different, the missions hearts in the top band.
Usage: window_menus_check.py FOLDER"""
import os
import sys

from window_png_check import pixel, read_png

LANGUAGES = (1, 2)
SCREENS = ("levelmenu", "hardermenu", "level-plain", "level-PauseOn", "level-Win", "level-Lose", "mission")
PANELS = ("PauseOn", "Win", "Lose")


def points(img, x0, y0, x1, y1, step=4):
    width, height = img[0], img[1]
    for y in range(int(y0 * height), int(y1 * height), step):
        for x in range(int(x0 * width), int(x1 * width), step):
            yield pixel(img, x, y)


def brightness(img, x0, y0, x1, y1):
    values = [0.299 * r + 0.587 * g + 0.114 * b for r, g, b in points(img, x0, y0, x1, y1)]
    return sum(values) / len(values)


def sides(img):
    """Mean brightness of the left and right fifths, which the panels leave uncovered."""
    return (brightness(img, 0, 0, 0.2, 1) + brightness(img, 0.8, 0, 1, 1)) / 2


def difference(a, b, region=(0, 0, 1, 1)):
    """Share of sampled points whose colour differs clearly between two shots."""
    pa, pb = list(points(a, *region)), list(points(b, *region))
    changed = sum(1 for p, q in zip(pa, pb) if max(abs(u - v) for u, v in zip(p, q)) > 40)
    return changed / len(pa)


def heart_red(p):
    r, g, b = p
    return r > 170 and g < 110 and b < 120 and r - g > 90


def main():
    folder = sys.argv[1]
    shots = {(s, lang): read_png(os.path.join(folder, "%s-%d.png" % (s, lang)))
             for s in SCREENS for lang in LANGUAGES}
    failures = []
    for (screen, lang), img in shots.items():
        colours = set(points(img, 0, 0, 1, 1, 7))
        if len(colours) < 50:
            failures.append("%s-%d looks blank: %d colours" % (screen, lang, len(colours)))
    for lang in LANGUAGES:
        plain = shots[("level-plain", lang)]
        for panel in PANELS:
            shot = shots[("level-" + panel, lang)]
            dimmed, bare = sides(shot), sides(plain)
            print("%s-%d: sides %.0f against %.0f without the panel" % (panel, lang, dimmed, bare))
            if dimmed > 0.8 * bare:
                failures.append("%s-%d: the level beside the panel is not dimmed (%.0f against %.0f)"
                                % (panel, lang, dimmed, bare))
            if difference(shot, plain, (0.35, 0.3, 0.65, 0.7)) < 0.3:
                failures.append("%s-%d: no panel in the middle" % (panel, lang))
        hearts = sum(1 for p in points(shots[("mission", lang)], 0.6, 0, 1, 0.18, 2) if heart_red(p))
        low = sum(1 for p in points(shots[("mission", lang)], 0, 0.18, 1, 1, 4) if heart_red(p))
        print("mission-%d: %d heart points in the top band, %d below it" % (lang, hearts, low))
        if hearts < 100:
            failures.append("mission-%d: no hearts in the top band beside the pause button" % lang)
    for screen in SCREENS:
        share = difference(shots[(screen, 1)], shots[(screen, 2)])
        print("%s: %.2f%% of the picture differs between English and Russian" % (screen, 100 * share))
        if screen != "level-plain" and share < 0.001:
            failures.append("%s: the English and Russian shots are the same" % screen)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
