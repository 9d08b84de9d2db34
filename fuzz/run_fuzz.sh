#!/usr/bin/env bash
# run_fuzz.sh BINARY TARGET SOURCE_DIR WORK_DIR SECONDS
# Gathers the target's seeds from assets/, the examples in docs/ (and README) and fuzz/seeds/, runs every seed once, then fuzzes
# for SECONDS. New inputs go to a scratch corpus; a crashing input is kept as WORK_DIR/TARGET/crash-*.
set -euo pipefail
binary=$1 target=$2 src=$3 work=$4/$2 seconds=$5
rm -rf "$work"
mkdir -p "$work/seeds" "$work/corpus"

seed() { for f in "$@"; do [[ -f $f ]] && cp "$f" "$work/seeds/$(basename "$(dirname "$f")")-$(basename "$f")"; done; true; }
# Every fenced block of a document, one seed each: the examples there are what people will write.
blocks() {  # file, name prefix
  awk -v out="$work/seeds/$2" '/^```/ { if (open) { close(file); open = 0 } else { file = out "-" ++n; open = 1; printf "" > file } next }
       open { print > file }' "$1"
}
shopt -s nullglob
case $target in
  level_fuzz) seed "$src"/assets/levels/*/*.level "$src"/tests/fixtures/*.level "$src"/fuzz/seeds/level/*
              blocks "$src"/docs/levels.md levels-md ;;
  scene_fuzz) seed "$src"/assets/templates/*.json "$src"/tests/fixtures/*.json \
                   "$src"/assets/scenes/start.json "$src"/assets/scenes/level_base.json
              blocks "$src"/docs/scenes.md scenes-md ;;
  build_list_fuzz) seed "$src"/assets/scenes.json "$src"/fuzz/seeds/build_list/*
                   blocks "$src"/docs/scenes.md scenes-md ;;
  prefs_fuzz) seed "$src"/fuzz/seeds/prefs/*; blocks "$src"/docs/prefs.md prefs-md ;;
  input_script_fuzz) seed "$src"/fuzz/seeds/input/*  # and the README's indented example script
                     sed -n 's/^    \([0-9][0-9]* \)/\1/p' "$src"/README.md >"$work/seeds/readme-input" ;;
  sprite_fuzz) seed "$src"/assets/sprites/*.svg "$src"/assets/sprites/*.png "$src"/fuzz/seeds/sprite/* ;;
  *) echo "unknown fuzz target $target" >&2; exit 2 ;;
esac

# Each reader's own words, and JSON's for the JSON readers, so mutations reach past the syntax.
dict="$work/dict"
case $target in
  level_fuzz) cat "$src"/fuzz/dict/level.dict "$src"/fuzz/dict/json.dict ;;
  scene_fuzz) cat "$src"/fuzz/dict/scene.dict "$src"/fuzz/dict/json.dict ;;
  build_list_fuzz) cat "$src"/fuzz/dict/build_list.dict "$src"/fuzz/dict/json.dict ;;
  prefs_fuzz) cat "$src"/fuzz/dict/prefs.dict "$src"/fuzz/dict/json.dict ;;
  input_script_fuzz) cat "$src"/fuzz/dict/input.dict ;;
  sprite_fuzz) cat "$src"/fuzz/dict/sprite.dict ;;
esac >"$dict"

# SDL_image drops without freeing its parse of an SVG whose size comes out as nothing; the decoder's
# checks turn away the plain cases, but nanosvg's reading of mangled attributes cannot be foretold.
# The game decodes a broken sprite once a run (the cache never asks again), so that leak is bounded;
# the sprite target looks for crashes, overflows and hangs, not leaks.
leaks=1
[[ $target == sprite_fuzz ]] && leaks=0

cd "$work"
# The store's writes are fsynced; on a memory file system that costs nothing.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=$leaks:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$src/tools/lsan.supp SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "== $target: the seeds ($(ls seeds | wc -l))"
"$binary" -runs=0 -timeout=10 -rss_limit_mb=2048 -detect_leaks=$leaks seeds
echo "== $target: fuzzing for ${seconds}s"
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -dict="$dict" -detect_leaks=$leaks \
  corpus seeds
