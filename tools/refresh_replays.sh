#!/usr/bin/env bash
# Solves every level under assets/levels again and rewrites its replay in tests/replays (same
# folder and name, .input), so the replay test keeps proving each level winnable. Replays of
# levels that are gone are removed. Run it after adding or changing levels:
#   tools/refresh_replays.sh [path/to/tintmaze]     (default: build/release/tintmaze, which tools/test.sh makes)
# Levels the solver cannot win are listed with the reason; their old replays stay, and the
# script exits 1.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/release/tintmaze}"
levels="$root/assets/levels"
replays="$root/tests/replays"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

if [[ ! -x "$game" ]]; then
    echo "refresh_replays: no game binary at $game (build first, or pass its path)" >&2
    exit 2
fi

failed=0
solved=0
figures="$replays/figures.tsv"
printf 'level\tseconds\tcells\tstates\tmechanics\twon by\n' >"$figures.new"
while IFS= read -r -d '' level; do
    relative="${level#"$levels"/}"
    replay="$replays/${relative%.level}.input"
    mkdir -p "$(dirname "$replay")"
    if "$game" --solve "$level" --assets "$root/assets" >"$replay.new" 2>"$replay.log"; then
        mv "$replay.new" "$replay"
        solved=$((solved + 1))
        seconds=$(sed -n 's/^won in \([0-9.]*\) s.*/\1/p' "$replay.log")
        cells=$(sed -n 's/^route: \([0-9]*\) cells.*/\1/p' "$replay.log")
        states=$(sed -n 's/^states searched: \([0-9]*\).*/\1/p' "$replay.log")
        mechanics=$(sed -n 's/^mechanics used: //p' "$replay.log")
        won_by=$(sed -n 's/^won by: //p' "$replay.log")
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "${relative%.level}" "$seconds" "$cells" "$states" "$mechanics" \
            "$won_by" >>"$figures.new"
    else
        echo "cannot win levels/$relative:" >&2
        grep -v '^\(level\|route\|states\|mechanics\|won by\)' "$replay.log" | sed 's/^/  /' >&2
        rm -f "$replay.new"
        failed=$((failed + 1))
    fi
    rm -f "$replay.log"
done < <(find "$levels" -name '*.level' -print0 | sort -z)

while IFS= read -r -d '' replay; do
    relative="${replay#"$replays"/}"
    [[ -f "$levels/${relative%.input}.level" ]] || { rm -f "$replay"; echo "removed $relative (no such level)"; }
done < <(find "$replays" -name '*.input' -print0)

mv "$figures.new" "$figures"
python3 "$root/tools/level_table.py" "$figures" "$root/docs/levels.md" "$root/assets"

echo "refresh_replays: $solved levels solved, $failed not"
[[ $failed -eq 0 ]]
