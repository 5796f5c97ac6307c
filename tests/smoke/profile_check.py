"""Checks a saved profile's entries and their encodings, and that its purse
is the purse before the run plus what the run earned.

usage: profile_check.py PROFILE_DB CONTENT_DIR SUMMARY_FILE [EARLIER_PURSE_FILE]
SUMMARY_FILE holds the output of a chapter 1 run with its summary line ("died after ...,
G gold" or "survived after ..."). The purse before the run is the earlier
run's (EARLIER_PURSE_FILE, as this script printed it) or, for the first run,
a new player's. The run earns the chapter's game-over or win rewards and the
gold picked up in the battle; stamina is not spent (the runs start in the
battle). Prints the purse as JSON.
"""
import json
import re
import sqlite3
import sys

INTEGERS = ["playeracclevel", "playeraccexp", "playerbestchapterlevel", "playercollectchapterchestprogress",
            "quickpatrolcount"]
DECIMAL_TEXTS = ["playerlasttimepat", "playerminestamina"]
JSON_LISTS = ["playersurvivechaptertime", "playerslotequipment", "playerbagequipment"]
# The plain currencies a chapter grants; random designs and equipment go to other entries.
CHECKED = ["GOLD", "GEM", "STAMINA"]


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def read_json(path):
    with open(path) as f:
        return json.load(f)


def new_player_purse(content):
    config = read_json(f"{content}/GameData/Config/GameConfigData.json")
    return {"GOLD": config["StartAccountGold"], "GEM": config["StartAccountGem"], "STAMINA": config["MaxStamina"]}


def run_earnings(content, summary):
    match = re.search(r"(died|survived) after \d\d:\d\d, level \d+, \d+ kills, (\d+) gold", summary)
    if not match:
        fail(f"no run summary in: {summary!r}")
    survived, picked_up = match.group(1) == "survived", int(match.group(2))
    chapter = read_json(f"{content}/NewGameData/Chapters/chapter_01.json")
    earned = {currency: 0 for currency in CHECKED}
    for reward in chapter["rewards" if survived else "gameoverRewards"]:
        if reward["currency"] in earned:
            earned[reward["currency"]] += reward["number"]
    earned["GOLD"] += picked_up
    return earned


db, content, summary_file = sys.argv[1:4]
entries = dict(sqlite3.connect(db).execute("select key, value from entries"))
for key in INTEGERS:
    if not isinstance(entries.get(key), int):
        fail(f"{key} is not an integer entry: {entries.get(key)!r}")
for key in DECIMAL_TEXTS:
    value = entries.get(key)
    if not isinstance(value, str) or not value.lstrip("-").isdigit():
        fail(f"{key} is not decimal text: {value!r}")
for key in JSON_LISTS:
    if not isinstance(json.loads(entries.get(key, "null")), list):
        fail(f"{key} is not a JSON list: {entries.get(key)!r}")
purse = json.loads(entries.get("playercurrency", "null"))
if not isinstance(purse, dict) or not set(CHECKED) <= purse.keys():
    fail(f"playercurrency is not the purse: {entries.get('playercurrency')!r}")
if len(json.loads(entries["playersurvivechaptertime"])) != 3:
    fail("playersurvivechaptertime does not hold the three chapters")

before = read_json(sys.argv[4]) if len(sys.argv) > 4 else new_player_purse(content)
with open(summary_file) as f:
    earned = run_earnings(content, f.read())
for currency in CHECKED:
    if purse[currency] != before[currency] + earned[currency]:
        fail(f"{currency}: {before[currency]} before the run and {earned[currency]} earned, "
             f"but the profile holds {purse[currency]}")
print(json.dumps({currency: purse[currency] for currency in CHECKED}))
