#!/usr/bin/env bash
# The headless game under node does what the desktop program does: the same dump after the start
# scene's first seconds and after levels played by their replays, and the same solution, figures
# and all, of a level the solver searches long for. Skips (77) when the desktop program is not built.
#   node_same_as_desktop_test.sh NODE_GAME SOURCE_DIR WORK_DIR
set -euo pipefail
node_game=$1 source=$2 work=$3/node_same_as_desktop
desktop=${TINT_DESKTOP_GAME:-$source/build/release/tintmaze}
if [[ ! -x "$desktop" ]]; then
  echo "no desktop program at $desktop (TINT_DESKTOP_GAME names another): skipped"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
compare() {  # name, game flags...
  local name=$1; shift
  set -- --assets "$source/assets" "$@"  # both read this tree's data, wherever they were built
  if ! "$desktop" --headless "$@" --dump "$work/$name.desktop.json" >"$work/$name.desktop.log" 2>&1 ||
     ! node "$node_game" --headless "$@" --dump "$work/$name.node.json" >"$work/$name.node.log" 2>&1; then
    echo "FAILED run: $name"
    cat "$work/$name".*.log
    failed=1
  elif cmp -s "$work/$name.desktop.json" "$work/$name.node.json"; then
    echo "same dump: $name"
  else
    echo "DIFFERENT dumps: $name"
    diff "$work/$name.desktop.json" "$work/$name.node.json" | head -20
    failed=1
  fi
}
compare start --scene 0 --frames 300 --seed 7
compare classic_040 --scene-file "$source/assets/levels/classic/040.level" \
  --input "$source/tests/replays/classic/040.input"
compare harder2_10 --scene-file "$source/assets/levels/harder2/10.level" \
  --input "$source/tests/replays/harder2/10.input"
compare missions_05 --scene-file "$source/assets/levels/missions/05.level" \
  --input "$source/tests/replays/missions/05.input"
level=$source/assets/levels/classic/150.level
if ! "$desktop" --solve "$level" --assets "$source/assets" >"$work/solve.desktop.txt" 2>"$work/solve.desktop.log" ||
   ! node "$node_game" --solve "$level" --assets "$source/assets" >"$work/solve.node.txt" 2>"$work/solve.node.log"; then
  echo "FAILED solve: classic/150"
  cat "$work"/solve.*.log
  failed=1
elif cmp -s "$work/solve.desktop.txt" "$work/solve.node.txt" && cmp -s "$work/solve.desktop.log" "$work/solve.node.log"; then
  echo "same solution: classic/150"
else
  echo "DIFFERENT solutions: classic/150"
  diff "$work/solve.desktop.log" "$work/solve.node.log" | head
  failed=1
fi
exit $failed
