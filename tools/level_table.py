#!/usr/bin/env python3
"""Writes the solver's figures per level (tests/replays/figures.tsv, made by refresh_replays.sh) into
docs/levels.md between its figure markers: a table per series, the medians of each stretch of
classic and of each series, and the first classic level of each mechanic (from the level files).

    tools/level_table.py tests/replays/figures.tsv docs/levels.md assets
"""
import csv
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_rules  # noqa: E402

BEGIN, END = "<!-- solver figures: begin (tools/refresh_replays.sh writes this) -->", "<!-- solver figures: end -->"


def read(path):
    with open(path, encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def average(rows, key):
    values = [float(r[key]) for r in rows if r[key]]
    return sum(values) / len(values) if values else 0.0


def median(rows, key):
    values = [float(r[key]) for r in rows if r[key]]
    return statistics.median(values) if values else 0.0


def series_table(name, rows):
    out = ["", "### " + name, "", "| level | route cells | seconds | states searched | mechanics | won by |",
           "|---|---|---|---|---|---|"]
    for r in rows:
        out.append("| %s | %s | %s | %s | %s | %s |" % (r["level"].split("/")[-1], r["cells"], r["seconds"],
                                                   r["states"], r["mechanics"], r.get("won by", "")))
    return out


def stretch_row(label, rows):
    return "| %s | %d | %.1f | %.1f | %.1f | %.0f |" % (label, len(rows), average(rows, "cells"),
                                                       average(rows, "seconds"), median(rows, "seconds"),
                                                       median(rows, "states"))


def summary(by_series):
    lines = ["", "| levels | solved | route cells (mean) | seconds (mean) | seconds (median) | states searched "
             "(median) |", "|---|---|---|---|---|---|"]
    classic = by_series.get("classic", [])
    number = lambda r: int(r["level"].split("/")[-1])
    for start in range(1, 161, 20):
        block = [r for r in classic if start <= number(r) < start + 20]
        if block:
            lines.append(stretch_row("classic %d-%d" % (start, start + 19), block))
    for name in ("harder1", "harder2", "harder3", "missions"):
        if name in by_series:
            lines.append(stretch_row(name, by_series[name]))
    return lines


def mechanics_section(assets):
    levels = level_rules.load_levels(assets)
    return ["", "### The first classic level of each mechanic", "",
            "Made from the level files by tools/level_rules.py; harder level k opens when classic level 5k "
            "is won and uses only the mechanics shown by then.", ""] + level_rules.mechanics_table(levels)


def section(rows, assets):
    by_series = {}
    for r in rows:
        by_series.setdefault(r["level"].split("/")[0], []).append(r)
    lines = [BEGIN, "", "Route length, game seconds and states searched to win, as the solver measured them, "
             "and what won each level."]
    lines += summary(by_series)
    if assets:
        lines += mechanics_section(assets)
    for name in ("classic", "harder1", "harder2", "harder3", "missions", "training"):
        if name in by_series:
            lines += series_table(name, by_series[name])
    return lines + ["", END]


def main():
    rows = read(sys.argv[1])
    doc_path = sys.argv[2]
    assets = sys.argv[3] if len(sys.argv) > 3 else None
    with open(doc_path, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join(section(rows, assets))
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n## The levels in figures\n\n" + block + "\n"
    with open(doc_path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
