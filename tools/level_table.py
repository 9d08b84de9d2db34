#!/usr/bin/env python3
"""Writes the solver's figures per level (tests/replays/figures.tsv, made by refresh_replays.sh) into
docs/levels.md between its figure markers: a table per series and the classic series' averages.

    tools/level_table.py tests/replays/figures.tsv docs/levels.md
"""
import csv
import sys

BEGIN, END = "<!-- solver figures: begin (tools/refresh_replays.sh writes this) -->", "<!-- solver figures: end -->"


def read(path):
    with open(path, encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def average(rows, key):
    values = [float(r[key]) for r in rows if r[key]]
    return sum(values) / len(values) if values else 0.0


def series_table(name, rows):
    out = ["", "### " + name, "", "| level | route cells | seconds | states searched | mechanics |", "|---|---|---|---|---|"]
    for r in rows:
        out.append("| %s | %s | %s | %s | %s |" % (r["level"].split("/")[-1], r["cells"], r["seconds"], r["states"],
                                              r["mechanics"]))
    return out


def section(rows):
    by_series = {}
    for r in rows:
        by_series.setdefault(r["level"].split("/")[0], []).append(r)
    lines = [BEGIN, "", "Route length and game seconds to win, as the solver measured them."]
    classic = by_series.get("classic", [])
    number = lambda r: int(r["level"].split("/")[-1])
    first = [r for r in classic if number(r) <= 20]
    last = [r for r in classic if number(r) >= 141]
    if first and last:
        lines += ["", "| classic levels | solved by the solver | route cells (mean) | seconds (mean) |",
                  "|---|---|---|---|",
                  "| 1-20 | %d | %.1f | %.1f |" % (len(first), average(first, "cells"), average(first, "seconds")),
                  "| 141-160 | %d | %.1f | %.1f |" % (len(last), average(last, "cells"), average(last, "seconds"))]
        if len(first) < 20 or len(last) < 20:
            lines += ["", "Levels the solver cannot win yet have no figures here (their replays follow their "
                      "designers' routes)."]
    for name in ("classic", "harder1", "harder2", "harder3", "missions", "training"):
        if name in by_series:
            lines += series_table(name, by_series[name])
    return lines + ["", END]


def main():
    rows = read(sys.argv[1])
    doc_path = sys.argv[2]
    with open(doc_path, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join(section(rows))
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n## The levels in figures\n\n" + block + "\n"
    with open(doc_path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
