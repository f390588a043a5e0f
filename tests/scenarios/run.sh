#!/usr/bin/env bash
# Runs one driver scenario against the game in a fresh data folder and prints the transcript
# (each command with its answer). Exits with the game's status: 0 when every command answered
# ok, 1 at the first error. A script line "# kage-options: --seed 3" hands those options to the
# game (the first such line).
#   run.sh KAGE_BINARY SCRIPT
set -u

if [ $# -ne 2 ]; then
    echo "usage: run.sh KAGE_BINARY SCRIPT" >&2
    exit 2
fi
kage=$1
script=$2

data=$(mktemp -d "${TMPDIR:-/tmp}/kage-scenario.XXXXXX")
answers=$(mktemp "${TMPDIR:-/tmp}/kage-answers.XXXXXX")
trap 'rm -rf "$data" "$answers"' EXIT

options=$(sed -n 's/^# kage-options: //p' "$script" | head -n 1)
# shellcheck disable=SC2086  # the options are words
"$kage" --headless --data-dir "$data" $options --script "$script" >"$answers"
status=$?

# Every line that is not blank or a comment got one answer, in order, until the run ended.
awk -v answers="$answers" '
    { line = $0; sub(/\r$/, "", line); word = line; sub(/^[ \t]+/, "", word) }
    word == "" || substr(word, 1, 1) == "#" { next }
    { if ((getline answer < answers) <= 0) exit; print "> " line; print answer }
' "$script"
echo "exit status $status"
exit "$status"
