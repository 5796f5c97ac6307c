#!/bin/sh
# usage: profile_round_trip.sh GAME CONTENT_DIR PROFILE_DIR
# Two headless runs on one profile: the first saves it, the second (a fresh
# process) must read it back and add to it. Every key is checked in the
# encoding the profile's format fixes (integers, decimal text, JSON text),
# and after each run the purse must be the one before plus what it earned.
set -e
game=$1
content=$2
profile=$3
check="$(dirname "$0")/profile_check.py"
rm -rf "$profile"
"$game" --headless --seed 1 --chapter 1 --profile "$profile" > "$profile.run1"
python3 "$check" "$profile/profile.db" "$content" "$profile.run1" > "$profile.purse1"
"$game" --headless --seed 2 --chapter 1 --profile "$profile" > "$profile.run2"
python3 "$check" "$profile/profile.db" "$content" "$profile.run2" "$profile.purse1"
