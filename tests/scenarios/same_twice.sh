#!/usr/bin/env bash
# Runs one driver scenario twice, each in a fresh data folder with the same seed, and fails
# unless both runs answer the same and draw byte-identical screenshots.
#   same_twice.sh KAGE_BINARY SCRIPT
set -u
kage=$1
script=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kage-twice.XXXXXX")
trap 'rm -rf "$work"' EXIT

for run in 1 2; do
    mkdir -p "$work/$run"
    "$kage" --headless --seed 7 --data-dir "$work/$run" --script "$script" \
        | sed "s|$work/$run|DATA|g" >"$work/answers$run" || { echo "run $run failed"; cat "$work/answers$run"; exit 1; }
done
diff "$work/answers1" "$work/answers2" || { echo "the answers differ"; exit 1; }
shots=0
for shot in "$work"/1/*.png; do
    [ -e "$shot" ] || continue
    cmp "$shot" "$work/2/$(basename "$shot")" || { echo "$(basename "$shot") differs"; exit 1; }
    shots=$((shots + 1))
done
[ "$shots" -gt 0 ] || { echo "the scenario took no screenshot"; exit 1; }
echo "both runs alike: $(wc -l <"$work/answers1") answers, $shots screenshots"
