#!/usr/bin/python3
"""usage: run_log_check.py GAME CONTENT_DIR OUT_DIR

Plays a short autoplay run with a run log and checks that every line parses,
that the per-second lines carry the field and the hero, and that the log
tells the same story as the summary line the program prints.
"""
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

SECOND_FIELDS = {"t", "game", "alive", "spawned", "killed", "hp", "hpMax", "atk", "level", "exp", "gold", "skills"}


def fail(message):
    sys.exit("run_log_check: " + message)


game, content, out = sys.argv[1], sys.argv[2], Path(sys.argv[3])
out.mkdir(parents=True, exist_ok=True)
log = out / "run.jsonl"
# A new player each time: a profile kept from an earlier run of this check
# would wear what that run earned and play another game.
shutil.rmtree(out / "profile", ignore_errors=True)
summary = subprocess.run([game, "--headless", "--autoplay", "--videos", "earn", "--seed", "3", "--chapter", "1", "--content", content,
                          "--profile", str(out / "profile"), "--run-log", str(log)],
                         stdout=subprocess.PIPE, text=True, check=True).stdout
match = re.search(r"(survived|died) after (\d\d):(\d\d), level (\d+), (\d+) kills, (\d+) gold", summary)
if not match:
    fail("no summary line in: " + summary)
result, minutes, secs, level, kills, gold = match.groups()

entries = [json.loads(line) for line in log.read_text().splitlines()]
seconds = [e for e in entries if "event" not in e]
events = [e for e in entries if "event" in e]
if len(seconds) < 15:
    fail(f"{len(seconds)} per-second lines for a run of {minutes}:{secs}")
for line in seconds:
    if set(line) != SECOND_FIELDS:
        fail(f"a per-second line has the fields {sorted(line)}")
games = [line["game"] for line in seconds]
if games != list(range(len(games))):
    fail("the per-second lines skip or repeat a second")
if any(b["t"] < a["t"] or b["killed"] < a["killed"] or b["spawned"] < a["spawned"] for a, b in zip(seconds, seconds[1:])):
    fail("the run clock, the kills or the spawns go backwards")
if any(line["killed"] > line["spawned"] for line in seconds):
    fail("more monsters killed than spawned")

end = events[-1]
if end["event"] != "end" or [e["event"] for e in events].count("end") != 1:
    fail("the log does not close with one end event")
if (end["chapter"], end["result"], end["level"], end["kills"], end["gold"]) != (1, result, int(level), int(kills), int(gold)):
    fail(f"the end event {end} disagrees with the summary: {summary}")
if int(end["seconds"]) != int(minutes) * 60 + int(secs):
    fail(f"the end event's time {end['seconds']} is not the summary's {minutes}:{secs}")
last = seconds[-1]
if not (last["killed"] <= end["kills"] and last["level"] <= end["level"] and end["seconds"] - last["t"] < 1.5):
    fail(f"the last second {last} runs ahead of the end {end}")
levels = [e["level"] for e in events if e["event"] == "level_up"]
if levels != list(range(2, int(level) + 1)):
    fail(f"level-ups {levels} do not climb one by one to the final level {level}")
picks = [e for e in events if e["event"] == "pick"]
if not picks or any(p["pick"] not in p["offer"] for p in picks):
    fail("a pick is missing or was not among its offer")
deaths = sum(e["event"] == "death" for e in events)
revives = sum(e["event"] == "revive" for e in events)
if deaths != revives + (result == "died"):
    fail(f"{deaths} deaths and {revives} revives for a run that {result}")
for moment in ["sudden_attack", "mini_boss_appear"]:
    if moment not in {e["event"] for e in events}:
        fail(f"no {moment} event in a chapter that has one")
