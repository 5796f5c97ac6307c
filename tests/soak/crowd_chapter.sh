#!/bin/sh
# Plays a chapter in a window, as a player's run is drawn, to its end and
# checks the pools' log.
# usage: crowd_chapter.sh GAME CONTENT TUNING OUT_PREFIX PYTHON CHECKER [CHECKER OPTIONS...]
set -eu
game=$1 content=$2 tuning=$3 out=$4 python=$5 checker=$6
shift 6
rm -rf "$out.profile"
"$game" --seed 4 --chapter 1 --runs 1 --content "$content" --tuning "$tuning" --profile "$out.profile" \
        --pool-log "$out.pools" > "$out.txt"
cat "$out.txt"
grep -q "survived after" "$out.txt" || { echo "the strong hero did not survive the crowd"; exit 1; }
"$python" "$checker" "$@" "$out.pools"
