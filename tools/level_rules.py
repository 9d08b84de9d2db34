#!/usr/bin/env python3
"""Reads the shipped level files (and the solver's figures and replays) for the design rules that a
test checks over the whole set: which mechanics each level uses, which classic level first shows
each, layouts up to mirror, rotation and colour, and the difficulty and waiting figures.

    tools/level_rules.py table ASSETS_DIR       prints the mechanics table (first classic level of each)
"""
import csv
import os
import re
import statistics
import sys

SERIES = ("classic", "harder1", "harder2", "harder3", "missions", "training")

# Template -> the mechanic it brings; templates not named here (walls, the player) bring none.
MECHANIC_OF = {
    "exit_white": "exit", "exit_green": "coloured exit", "exit_red": "coloured exit",
    "key": "key",
    "green_door": "green door", "red_door": "red door",
    "tabletka": "pill",
    "sweet": "candy",
    "portal_blue1": "portal", "portal_blue2": "portal",
    "portal_green1": "coloured portal", "portal_green2": "coloured portal",
    "portal_red1": "coloured portal", "portal_red2": "coloured portal",
    "ghost_portal_blue1": "ghost portal", "ghost_portal_blue2": "ghost portal",
    "ghost_portal_green1": "ghost portal", "ghost_portal_green2": "ghost portal",
    "ghost_portal_red1": "ghost portal", "ghost_portal_red2": "ghost portal",
    "minion_blue": "minion", "minion_red": "coloured minion", "minion_green": "coloured minion",
    "pink_monster": "pink monster",
    "pink_win": "star",
    "clone": "clone", "blue_wall": "clone", "hole": "clone goal",
    "book_white": "book", "stena_book_white": "book",
    "book_green": "coloured book", "book_red": "coloured book",
    "stena_book_green": "coloured book", "stena_book_red": "coloured book",
    "polu_stena": "half-wall",
    "sterka": "eraser",
}

# Colour-blind shape of a template for comparing layouts: a colour swap gives the same letter.
SHAPE_OF = {
    "wall": "#", "player": "P",
    "exit_white": "E", "exit_green": "E", "exit_red": "E",
    "key": "k", "green_door": "d", "red_door": "d", "tabletka": "t", "sweet": "s",
    "minion_blue": "m", "minion_red": "m", "minion_green": "m",
    "pink_monster": "M", "pink_win": "*", "clone": "c", "hole": "h", "blue_wall": "b",
    "book_white": "o", "book_green": "o", "book_red": "o",
    "stena_book_white": "w", "stena_book_green": "w", "stena_book_red": "w",
    "polu_stena": "-", "sterka": "e", "guide": "g",
}


def shape_of(template):
    if template in SHAPE_OF:
        return SHAPE_OF[template]
    if "portal" in template:
        return "p"
    return "?"


def strip_comment(line):
    """A '#' at the start of a line or after a blank starts a comment (outside quotes)."""
    quoted = False
    for i, ch in enumerate(line):
        if ch == '"':
            quoted = not quoted
        elif ch == "#" and not quoted and (i == 0 or line[i - 1] in " \t"):
            return line[:i]
    return line


class Level:
    def __init__(self, path, name):
        self.path, self.name = path, name
        self.series, self.number = name.split("/")[0], name.split("/")[-1]
        self.grid, self.legend, self.placed, self.keys = [], {}, [], {}
        self.comment, self.settings = [], []
        self.paths = {}  # name -> (kind, points as written, whether they are cells)
        self._read()
        self.height = len(self.grid)
        self.width = max((len(r) for r in self.grid), default=0)
        self.grid = [r.ljust(self.width, ".").replace(" ", ".") for r in self.grid]

    def _read(self):
        section, opening = None, True
        with open(self.path, encoding="utf-8") as f:
            for raw in f:
                line = raw.rstrip("\r\n")
                if opening and line.startswith("#") and section is None:
                    self.comment.append(line.lstrip("# "))
                    continue
                opening = False
                if line.startswith("[") and line.rstrip().endswith("]") and section != "grid" or \
                        line.strip() in ("[level]", "[legend]", "[paths]", "[objects]", "[grid]"):
                    section = line.strip()[1:-1]
                    continue
                if section == "grid":
                    if line.strip():
                        self.grid.append(line)
                    continue
                # In the legend "# = wall" names the wall character; any other '#' line is a comment.
                wall_entry = section == "legend" and re.match(r"#\s*=", line)
                text = ("#" + strip_comment(line[1:]) if wall_entry else strip_comment(line)).strip()
                if not text:
                    continue
                if section == "legend" and len(text) > 2 and text[1:].lstrip().startswith("="):
                    words = text[1:].lstrip()[1:].split()
                    self.legend[text[0]] = words[0]
                    self.settings.append((words[0], " ".join(words[1:])))
                elif section == "level" and "=" in text:
                    key, value = text.split("=", 1)
                    self.keys[key.strip()] = value.strip()
                elif section == "objects":
                    self._place(text)
                elif section == "paths":
                    self._path(text)

    def _place(self, text):
        m = re.match(r"(\S+)\s+at\s+(cell\s+)?(-?[\d.]+)\s*,\s*(-?[\d.]+)", text)
        if not m:
            return
        template, cell, a, b = m.group(1), m.group(2), float(m.group(3)), float(m.group(4))
        self.placed.append((template, (a, b) if cell else None, None if cell else (a, b)))
        self.settings.append((template, text))

    def _path(self, text):
        m = re.match(r"(\w+)\s*=\s*(.*)", text)
        if not m:
            return
        words = m.group(2).split("(")[0].split()
        kind = "loop" if "loop" in words else "linear"
        points = [(float(a), float(b)) for a, b in re.findall(r"\(\s*(-?[\d.]+)\s*,\s*(-?[\d.]+)\s*\)", m.group(2))]
        self.paths[m.group(1)] = (kind, points, "cells" in words)

    @property
    def goal(self):
        words = self.keys.get("goal", "0 0").split()
        kinds = {"exit": 0, "candies": 1, "sweets": 1, "doors": 2, "minions": 3, "clones": 4, "walls": 4}
        return kinds.get(words[0], int(words[0]) if words[0].lstrip("-").isdigit() else 0)

    def templates(self):
        used = {self.legend[ch] for row in self.grid for ch in row if ch in self.legend}
        return used | {t for t, _, _ in self.placed}

    def mechanics(self):
        found = {MECHANIC_OF[t] for t in self.templates() if t in MECHANIC_OF}
        if self.goal == 2:
            found.add("door goal")
        if any(t == "pink_monster" and re.search(r"startColor=[12]", s) for t, s in self.settings):
            found.add("coloured monster")
        return found

    def cell_of_world(self, x, y):
        return round(x + (self.width - 1) / 2), round((self.height - 1) / 2 - y)

    def path_points(self, name):
        """A path's points as (column, row), fractional for world points between cell centres."""
        kind, points, cells = self.paths[name]
        if cells:
            return list(points)
        return [(x + (self.width - 1) / 2, (self.height - 1) / 2 - y) for x, y in points]

    def templates_at(self, c, r):
        """The templates on a cell: its grid character's and those placed on it."""
        found = set()
        if 0 <= r < self.height and 0 <= c < self.width and self.grid[r][c] in self.legend:
            found.add(self.legend[self.grid[r][c]])
        for template, cell, world in self.placed:
            at = (int(cell[0]), int(cell[1])) if cell else self.cell_of_world(*world)
            if at == (c, r):
                found.add(template)
        return found

    def followers(self):
        """(template, path name) for each follower placement or legend entry that names a path."""
        out = []
        for template, text in self.settings:
            for path in re.findall(r'FollowPath\.MyPath="?(\w+)', text):
                out.append((template, path))
        return out

    def walked_cells(self, name):
        """The cells a follower of the path crosses, in order, with the points they lie between: each
        straight run from one point to the next, and for a loop the last back to the first (a linear
        path walks the same runs back)."""
        kind, _, _ = self.paths[name]
        points = self.path_points(name)
        runs = list(zip(points, points[1:]))
        if kind == "loop" and len(points) > 2:
            runs.append((points[-1], points[0]))
        if len(points) == 1:
            runs = [(points[0], points[0])]
        out = []
        for a, b in runs:
            for cell in segment_cells(a, b):
                out.append((cell, a, b))
        return out

    def shape(self):
        """The grid with every object placed, colours ignored: rows of shape letters."""
        rows = [[shape_of(self.legend[ch]) if ch in self.legend else "." for ch in row] for row in self.grid]
        for template, cell, world in self.placed:
            c, r = (int(cell[0]), int(cell[1])) if cell else self.cell_of_world(*world)
            if 0 <= r < self.height and 0 <= c < self.width:
                rows[r][c] = shape_of(template)
        return ["".join(r) for r in rows]

    def walls(self):
        return ["".join("#" if ch == "#" else "." for ch in row) for row in self.shape()]

    def says_waiting(self):
        """Whether the opening comment says waiting is the level's idea: one sentence names both
        (a key that "waits in a pocket" says nothing of the kind)."""
        sentences = re.split(r"[.:;]\s", " ".join(self.comment))
        return any(re.search(r"\bwait", s, re.IGNORECASE) and re.search(r"\bidea\b", s, re.IGNORECASE)
                   for s in sentences)


# What a follower may not stand on or cross: walls, blue walls (solid to a player without a clone)
# and book walls (standing until their book is taken). Half-walls close behind the player only, so
# a follower may pass them on its way after the player; doors, portals, keys, candies and the like
# are floor, and a ghost portal's jump is no walk.
BLOCKING = {"wall", "blue_wall", "stena_book_white", "stena_book_green", "stena_book_red"}


def segment_cells(a, b, eps=1e-9):
    """The cells whose square the straight segment a-b meets, touching a corner included (the
    follower's body would clip it)."""
    (x0, y0), (x1, y1) = a, b
    out = []
    for r in range(int(min(y0, y1) - 1), int(max(y0, y1) + 2)):
        for c in range(int(min(x0, x1) - 1), int(max(x0, x1) + 2)):
            lo, hi = 0.0, 1.0
            for p0, d, low, high in ((x0, x1 - x0, c - 0.5, c + 0.5), (y0, y1 - y0, r - 0.5, r + 0.5)):
                if abs(d) < eps:
                    if p0 < low - eps or p0 > high + eps:
                        lo, hi = 1.0, 0.0
                    continue
                t0, t1 = sorted(((low - p0) / d, (high - p0) / d))
                lo, hi = max(lo, t0 - eps), min(hi, t1 + eps)
            if lo <= hi:
                out.append((c, r))
    ax, ay = a
    out.sort(key=lambda cell: (cell[0] - ax) ** 2 + (cell[1] - ay) ** 2)
    return out


def load_levels(assets):
    root = os.path.join(assets, "levels")
    levels = []
    for series in SERIES:
        folder = os.path.join(root, series)
        if not os.path.isdir(folder):
            continue
        for file in sorted(os.listdir(folder)):
            if file.endswith(".level"):
                levels.append(Level(os.path.join(folder, file), series + "/" + file[:-6]))
    return levels


def classic_number(level):
    return int(level.number) if level.series == "classic" else None


def introductions(levels):
    """Mechanic -> the first classic level number that uses it."""
    first = {}
    for level in sorted((l for l in levels if l.series == "classic"), key=classic_number):
        for m in level.mechanics():
            first.setdefault(m, classic_number(level))
    return first


def mechanics_table(levels):
    """The markdown rows of the first classic level of each mechanic."""
    first = introductions(levels)
    rows = ["| mechanic | first classic level |", "|---|---|"]
    for mechanic, number in sorted(first.items(), key=lambda kv: (kv[1], kv[0])):
        rows.append("| %s | %03d |" % (mechanic, number))
    return rows


def opening_classic_level(harder_number):
    """The classic level whose win opens harder level k in each series."""
    return 5 * harder_number


# ---- layouts up to mirror, rotation and colour ----

def turned(rows):
    return ["".join(rows[len(rows) - 1 - r][c] for r in range(len(rows))) for c in range(len(rows[0]))] if rows else rows


def symmetries(rows):
    out, t = [], rows
    for _ in range(4):
        out += [t, [r[::-1] for r in t]]
        t = turned(t)
    return out


def cells_apart(a, b, limit):
    """How many cells two equal-sized grids differ in, counting no further than limit + 1."""
    n = 0
    for ra, rb in zip(a, b):
        if ra == rb:
            continue
        for x, y in zip(ra, rb):
            if x != y:
                n += 1
                if n > limit:
                    return n
    return n


def near_copies(grids, limit):
    """Pairs (i, j, cells) of grids that differ in `limit` cells or fewer under some symmetry."""
    pairs = []
    forms = [symmetries(g) for g in grids]
    for i in range(len(grids)):
        for j in range(i + 1, len(grids)):
            a = grids[i]
            best = limit + 1
            for f in forms[j]:
                if len(f) == len(a) and f and len(f[0]) == len(a[0]):
                    best = min(best, cells_apart(a, f, limit))
            if best <= limit:
                pairs.append((i, j, best))
    return pairs


# ---- figures and replays ----

def read_figures(path):
    with open(path, encoding="utf-8") as f:
        return {r["level"]: r for r in csv.DictReader(f, delimiter="\t")}


def still_share(replay_path, win_frame):
    """The share of the frames before the win in which the joystick stands at rest."""
    events = []
    with open(replay_path, encoding="utf-8") as f:
        for line in f:
            parts = strip_comment(line).split()
            if len(parts) >= 4 and parts[1] in ("joystick", "keys", "stick"):
                events.append((int(parts[0]), float(parts[2]) == 0 and float(parts[3]) == 0))
    still, at, resting = 0, 0, True
    for frame, rest in events + [(win_frame, True)]:
        frame = min(frame, win_frame)
        if resting:
            still += frame - at
        at, resting = frame, rest
        if frame >= win_frame:
            break
    return still / win_frame if win_frame > 0 else 0.0


def median(values):
    return statistics.median(values) if values else 0.0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "table":
        first = introductions(load_levels(sys.argv[2]))
        for mechanic, number in sorted(first.items(), key=lambda kv: (kv[1], kv[0])):
            print("%03d\t%s" % (number, mechanic))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
