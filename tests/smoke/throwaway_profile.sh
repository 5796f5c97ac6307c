#!/bin/sh
# usage: throwaway_profile.sh GAME WORK_DIR
# An autoplay run without --profile plays in a profile of its own: the
# player's data folder is left untouched and the throwaway one is gone after.
set -e
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data" "$work/tmp"
XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp" "$game" --headless --autoplay --seed 1 --frames 300 > /dev/null
if [ -n "$(ls -A "$work/data")" ]; then echo "the player's data folder was written: $(ls -R "$work/data")"; exit 1; fi
if [ -n "$(ls -A "$work/tmp")" ]; then echo "the throwaway profile was left behind: $(ls "$work/tmp")"; exit 1; fi
# Without the autoplay the player's own folder is the one played in.
XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp" "$game" --headless --seed 1 --frames 300 > /dev/null
[ -n "$(ls -A "$work/data")" ] || { echo "a player's run did not use the data folder"; exit 1; }
