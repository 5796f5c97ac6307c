#!/usr/bin/env python3
"""usage: tuned_new_player.py GAME CONTENT WORK_DIR

A new player who starts at the loading screen gets the purse the tuning
names. Services made at launch (the day's offers) load the profile; the
tuning must be read before them, or the purse comes from the defaults.
"""
import json
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path

game, content, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
tuning = json.loads((content / "GameData" / "Config" / "GameConfigData.json").read_text())
tuning["StartAccountGem"] = 1234
tuning["StartAccountGold"] = 4321
(work / "tuning.json").write_text(json.dumps(tuning))
subprocess.run([game, "--headless", "--scene", "Loading", "--tuning", str(work / "tuning.json"),
                "--profile", str(work / "profile"), "--frames", "900"], check=True, stdout=subprocess.DEVNULL)
row = sqlite3.connect(work / "profile" / "profile.db").execute(
    "select value from entries where key = 'playercurrency'").fetchone()
if row is None:
    sys.exit("the new player's purse was not saved")
purse = json.loads(row[0])
if purse.get("GEM") != 1234 or purse.get("GOLD") != 4321:
    sys.exit(f"the new player's purse is {purse}, not the tuning's 1234 gems and 4321 gold")
