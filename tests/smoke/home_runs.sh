#!/bin/sh
# usage: home_runs.sh GAME PROFILE_DIR
# A new player's first run played through the real screens: the loading bar,
# home, Play on the campaign screen (5 of the 30 stamina), the battle and its
# result. The profile must keep the stamina spent and the run's best time.
set -e
game=$1
profile=$2
rm -rf "$profile"
"$game" --headless --autoplay --videos nofill --seed 1 --scene Loading --runs 1 --profile "$profile"
python3 - "$profile/profile.db" <<'PY'
import json, sqlite3, sys
entries = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from entries"))
stamina = json.loads(entries["playercurrency"])["STAMINA"]
best = json.loads(entries["playersurvivechaptertime"])
if stamina != 25:
    sys.exit(f"stamina after one run: {stamina}, not 25")
if not best or best[0] <= 0:
    sys.exit(f"no best time for chapter 1: {best}")
print(f"stamina 25 of 30, best time on chapter 1: {best[0]} s")
PY
