#!/bin/sh
# usage: profile_round_trip.sh GAME PROFILE_DIR
# Two headless runs on one profile: the first saves it, the second (a fresh
# process) must read it back and add to it. Every key is checked in the
# encoding the profile's format fixes (integers, decimal text, JSON text).
set -e
game=$1
profile=$2
rm -rf "$profile"
"$game" --headless --seed 1 --chapter 1 --profile "$profile" > /dev/null
python3 "$(dirname "$0")/profile_check.py" "$profile/profile.db" > "$profile.first"
"$game" --headless --seed 2 --chapter 1 --profile "$profile" > /dev/null
python3 "$(dirname "$0")/profile_check.py" "$profile/profile.db" "$profile.first"
