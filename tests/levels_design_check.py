#!/usr/bin/env python3
"""The level set's design rules, over every shipped level file, the solver's figures and the replays:

  one idea     each classic level brings at most one mechanic no earlier classic level showed
  taught       harder level k uses only mechanics classic has shown by the level that opens it (5k)
  won by       the solver's shortest win of an exit level ends at an exit or at the pink monster
  distinct     no two layouts (walls and objects, colours ignored) within 3 cells of each other up to
               mirror and rotation; no two mission stages with walls within 3 cells of each other
  harder       each harder series' median of states searched and of seconds above classic 121-160's
  rising       classic's median of states searched rising from each 40-level block to the next
  waiting      no winning replay stands still for more than a third of its time, unless the level's
               opening comment says waiting is its idea
  own path     no two followers of a level name one path (they would share its next point and
               cut across the walls)
  paths on floor  every cell a follower's path crosses (its points and the straight runs between them,
               a loop's closing run too) is floor, not a wall, blue wall or book wall: followers
               walk straight through anything, so such a path shows them inside a wall. Half-walls
               close behind the player only, so a follower may cross them; doors, portals and
               pickups are floor; a ghost portal's jump is no walk and is not followed
  table        docs/levels.md holds the mechanics table these files make

Levels listed in AWAITING are known to break a rule and wait for their rework; a listed level that
passes is an error too, so the list only shrinks.

    levels_design_check.py SOURCE_DIR
"""
import collections
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import level_rules as rules  # noqa: E402

AWAITING = {
    "one idea": set(),
    "taught": set(),
    "won by": set(),
    "distinct": set(),
    "harder": set(),
    "rising": set(),
    "waiting": set(),
    "own path": set(),
    "paths on floor": set(),
}


def one_idea(levels, _):
    seen, out = set(), {}
    for level in sorted((l for l in levels if l.series == "classic"), key=rules.classic_number):
        new = level.mechanics() - seen
        if len(new) > 1:
            out[level.name] = "brings %s at once" % ", ".join(sorted(new))
        seen |= level.mechanics()
    return out


def taught(levels, _):
    first = rules.introductions(levels)
    out = {}
    for level in levels:
        if not level.series.startswith("harder"):
            continue
        opener = rules.opening_classic_level(int(level.number))
        early = sorted(m for m in level.mechanics() if first.get(m, 999) > opener)
        if early:
            out[level.name] = "uses %s before classic shows it (opened by classic %d)" % (
                ", ".join("%s (classic %s)" % (m, first.get(m, "never")) for m in early), opener)
    return out


def won_by(levels, figures):
    out = {}
    for level in levels:
        row = figures.get(level.name)
        if level.goal != 0 or not row:
            continue
        how = row.get("won by", "")
        if how not in ("exit", "pink monster"):
            out[level.name] = "an exit level the solver wins by %s" % (how or "an unknown way")
    return out


def distinct(levels, _):
    out = {}
    shapes = [l.shape() for l in levels]
    for i, j, cells in rules.near_copies(shapes, 3):
        out.setdefault(levels[j].name, "within %d cells of %s" % (cells, levels[i].name))
    stages = [l for l in levels if l.series == "missions"]
    for i, j, cells in rules.near_copies([s.walls() for s in stages], 3):
        out.setdefault(stages[j].name, "walls within %d cells of %s" % (cells, stages[i].name))
    return out


def series_median(figures, series, key, numbers=None):
    values = [float(r[key]) for name, r in figures.items() if name.split("/")[0] == series and r[key]
              and (numbers is None or int(name.split("/")[1]) in numbers)]
    return rules.median(values)


def harder(levels, figures):
    late = range(121, 161)
    bar = {k: series_median(figures, "classic", k, late) for k in ("states", "seconds")}
    out = {}
    for series in ("harder1", "harder2", "harder3"):
        for key in ("states", "seconds"):
            m = series_median(figures, series, key)
            if m <= bar[key]:
                out.setdefault(series, []).append("median %s %g, not above classic 121-160's %g" % (key, m, bar[key]))
    return {k: "; ".join(v) for k, v in out.items()}


def rising(levels, figures):
    out, before = {}, None
    for start in range(1, 161, 40):
        block = range(start, start + 40)
        m = series_median(figures, "classic", "states", block)
        name = "classic %d-%d" % (start, start + 39)
        if before is not None and m <= before[1]:
            out[name] = "median states searched %g, not above %s's %g" % (m, before[0], before[1])
        before = (name, m)
    return out


def waiting(levels, figures, replays):
    out = {}
    for level in levels:
        row = figures.get(level.name)
        replay = os.path.join(replays, level.name + ".input")
        if not row or not row["seconds"] or not os.path.exists(replay) or level.says_waiting():
            continue
        share = rules.still_share(replay, round(float(row["seconds"]) * 60))
        if share > 1 / 3:
            out[level.name] = "stands still %.0f%% of its %s s" % (100 * share, row["seconds"])
    return out


def followers_paths(level):
    """The path each follower of the level names, once per follower (a legend entry once per cell)."""
    named, section = collections.Counter(), None
    with open(level.path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("["):
                section = line.strip()
                continue
            paths = re.findall(r'FollowPath\.MyPath="?(\w+)', rules.strip_comment(line))
            legend = section == "[legend]" and re.match(r"(\S)\s*=", line)
            cells = sum(row.count(legend.group(1)) for row in level.grid) if legend else 1
            for path in paths:
                named[path] += cells
    return named


def own_path(levels, _):
    out = {}
    for level in levels:
        shared = sorted(path for path, n in followers_paths(level).items() if n > 1)
        if shared:
            out[level.name] = "followers share the path %s" % ", ".join(shared)
    return out


def paths_on_floor(levels, _):
    out = {}
    for level in levels:
        bad = []
        for path in sorted({p for _, p in level.followers() if p in level.paths}):
            for (c, r), a, b in level.walked_cells(path):
                solid = sorted(level.templates_at(c, r) & rules.BLOCKING)
                if solid and not any(path == p and (c, r) == at for p, at, _ in bad):
                    bad.append((path, (c, r), "path %s crosses %s at cell %d,%d (run %s to %s)" % (
                        path, solid[0], c, r, cell_text(a), cell_text(b))))
        if bad:
            out[level.name] = "; ".join(why for _, _, why in bad)
    return out


def cell_text(point):
    return "(%s)" % ",".join("%g" % v for v in point)


def table_current(source, levels):
    with open(os.path.join(source, "docs", "levels.md"), encoding="utf-8") as f:
        doc = f.read()
    want = "\n".join(rules.mechanics_table(levels))
    return {} if want in doc else {"docs/levels.md": "its mechanics table is not the one the level files make "
                                   "(run tools/level_table.py)"}


def main():
    source = sys.argv[1]
    levels = rules.load_levels(os.path.join(source, "assets"))
    figures = rules.read_figures(os.path.join(source, "tests", "replays", "figures.tsv"))
    replays = os.path.join(source, "tests", "replays")
    checks = {
        "one idea": lambda: one_idea(levels, figures),
        "taught": lambda: taught(levels, figures),
        "won by": lambda: won_by(levels, figures),
        "distinct": lambda: distinct(levels, figures),
        "harder": lambda: harder(levels, figures),
        "rising": lambda: rising(levels, figures),
        "waiting": lambda: waiting(levels, figures, replays),
        "own path": lambda: own_path(levels, figures),
        "paths on floor": lambda: paths_on_floor(levels, figures),
        "table": lambda: table_current(source, levels),
    }
    only = sys.argv[2:] or list(checks)
    bad = 0
    for name in only:
        found = checks[name]()
        awaiting = AWAITING.get(name, set())
        for level, why in sorted(found.items()):
            if level not in awaiting:
                print("%s: %s: %s" % (name, level, why))
                bad += 1
        for level in sorted(awaiting - set(found)):
            print("%s: %s passes now: take it off the awaiting list" % (name, level))
            bad += 1
        print("%s: %d found, %d awaiting rework" % (name, len(found), len(awaiting)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
