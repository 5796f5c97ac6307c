"""Checks a saved profile's entries and their encodings; prints its gold.

usage: profile_check.py PROFILE_DB [EARLIER_GOLD_FILE]
With an earlier run's output, the gold must have grown: the second run read
the first one's profile and added its rewards to it.
"""
import json
import sqlite3
import sys

INTEGERS = ["playeracclevel", "playeraccexp", "playerbestchapterlevel", "playercollectchapterchestprogress",
            "quickpatrolcount"]
DECIMAL_TEXTS = ["playerlasttimepat", "playerminestamina"]
JSON_LISTS = ["playersurvivechaptertime", "playerslotequipment", "playerbagequipment"]


def fail(message):
    print(message)
    sys.exit(1)


entries = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from entries"))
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
if not isinstance(purse, dict) or not {"GOLD", "GEM", "STAMINA"} <= purse.keys():
    fail(f"playercurrency is not the purse: {entries.get('playercurrency')!r}")
if len(json.loads(entries["playersurvivechaptertime"])) != 3:
    fail("playersurvivechaptertime does not hold the three chapters")

gold = purse["GOLD"]
if len(sys.argv) > 2:
    earlier = int(open(sys.argv[2]).read())
    if gold <= earlier:
        fail(f"the second run did not add to the first run's gold: {earlier} then {gold}")
    print(f"profile read back and added to: gold {earlier} -> {gold}")
else:
    print(gold)
