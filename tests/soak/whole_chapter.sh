#!/bin/sh
# Plays chapter 1 to its end and checks the pools' log.
# usage: whole_chapter.sh GAME TUNING OUT_PREFIX PYTHON CHECKER SPEED [CHECKER OPTIONS...]
set -eu
game=$1 tuning=$2 out=$3 python=$4 checker=$5 speed=$6
shift 6
rm -rf "$out.profile"
"$game" --headless --seed 4 --chapter 1 --autoplay --tuning "$tuning" --profile "$out.profile" \
        --pool-log "$out.pools" --speed "$speed" > "$out.txt"
cat "$out.txt"
grep -q "survived after 15:0[0-2]" "$out.txt" || { echo "the strong hero did not survive the chapter"; exit 1; }
"$python" "$checker" "$@" "$out.pools"
