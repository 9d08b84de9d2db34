#!/usr/bin/env bash
# The generated assets are what the generators make: runs each into a temporary folder and compares.
set -euo pipefail
source_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for tool in make_scenes make_sprites make_sounds; do
  TINT_ASSETS_OUT=$out python3 "$source_dir/tools/$tool.py" >/dev/null
done
status=0
while IFS= read -r -d '' file; do
  rel=${file#"$out"/}
  if ! cmp -s "$file" "$source_dir/assets/$rel"; then
    echo "assets/$rel differs from what tools/ makes (run the generator again)"
    status=1
  fi
done < <(find "$out" -type f -print0)
# Sprites the generator no longer makes are stale.
for svg in "$source_dir"/assets/sprites/*.svg; do
  [[ -e "$out/sprites/$(basename "$svg")" ]] || { echo "assets/sprites/$(basename "$svg") is made by no generator"; status=1; }
done
# What the player reads comes from the translation table, so no scene component carries words of one
# language of its own, and the dialogues and help pages name their texts by key. Left out: the first
# run's language choice, shown in both languages before either is chosen.
while IFS= read -r line; do
  echo "$line"
  status=1
done < <(python3 - "$source_dir/assets/scenes" <<'PY'
import json, pathlib, re, sys

def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)

LISTS = {"textEng", "textRu", "NameEng", "NameRu", "textEngFiol", "textRuFiol", "NameEngFiol", "NameRuFiol"}

def walk(scene, o, path):
    path = path + "/" + o.get("name", "?")
    if o.get("name") == "LanguageChoice":
        return
    for c in o.get("components", []):
        if c["type"] in ("Info", "Training"):
            for field in sorted(set(c) & LISTS):
                print("%s%s: %s carries its texts in %s instead of translation keys" % (scene, path, c["type"], field))
        for s in strings(c):
            if re.search("[\u0400-\u04ff]", s):
                print("%s%s: %s carries a text outside the translation table: %s" % (scene, path, c["type"], s))
    for child in o.get("children", []):
        walk(scene, child, path)

for scene in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    for o in json.loads(scene.read_text(encoding="utf-8")).get("objects", []):
        walk("assets/scenes/" + scene.name, o, "")
PY
)
exit $status
