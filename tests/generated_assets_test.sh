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
exit $status
