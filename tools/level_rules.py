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

    def _place(self, text):
        m = re.match(r"(\S+)\s+at\s+(cell\s+)?(-?[\d.]+)\s*,\s*(-?[\d.]+)", text)
        if not m:
            return
        template, cell, a, b = m.group(1), m.group(2), float(m.group(3)), float(m.group(4))
        self.placed.append((template, (a, b) if cell else None, None if cell else (a, b)))
        self.settings.append((template, text))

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
