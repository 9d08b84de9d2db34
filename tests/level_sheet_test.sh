#!/usr/bin/env bash
# The level contact sheet: draws the missions folder through the game with the dummy video driver
# and checks the PNG's size (four columns, a row per four stages); an empty folder is an error.
set -eu
sheet=$1 game=$2 work=$3
assets="$(cd "$(dirname "$0")/../assets" && pwd)"
out="$work/level_sheet_test.png"
rm -f "$out"
stages=$(find "$assets/levels/missions" -name '*.level' | wc -l)
"$sheet" "$assets/levels/missions" "$out" --game "$game" | grep -q "$stages levels"
python3 - "$out" "$stages" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
rows = (int(sys.argv[2]) + 3) // 4
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (12 + 4 * 332, 48 + 12 + rows * 208), (width, height)
assert len(data) > 20000, "suspiciously small: %d bytes" % len(data)
PY
mkdir -p "$work/empty_levels"
if "$sheet" "$work/empty_levels" "$out.2" --game "$game" 2>/dev/null; then
    echo "an empty folder should fail"; exit 1
fi
echo ok
