"""Sends a signal to a long headless battle at the highest speed once it plays:
the run must end by itself, as a quit does, with its profile saved.

usage: quit_on_signal.py GAME TUNING OUTPUT_PREFIX SIGNAL   (SIGNAL: TERM or INT)
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time


def fail(message, run=None):
    if run and run.poll() is None:
        run.kill()
    sys.exit(message)


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True


def saved_entries(database):
    db = sqlite3.connect(database)
    tables = [row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
    return sum(db.execute(f'SELECT count(*) FROM "{table}"').fetchone()[0] for table in tables)


def main():
    game, tuning, out, name = sys.argv[1:5]
    profile, pools = out + ".profile", out + ".pools"
    shutil.rmtree(profile, ignore_errors=True)
    if os.path.exists(pools):
        os.remove(pools)
    run = subprocess.Popen([game, "--headless", "--autoplay", "--speed", "64", "--chapter", "1", "--tuning", tuning,
                            "--profile", profile, "--pool-log", pools], stdout=subprocess.DEVNULL)
    # The pool log's first line is written after the first game second.
    if not wait_for(lambda: run.poll() is not None or (os.path.exists(pools) and os.path.getsize(pools) > 0), 120):
        fail("the run never started playing", run)
    if run.poll() is not None:
        fail(f"the run ended by itself (code {run.returncode}) before the signal")
    run.send_signal(getattr(signal, "SIG" + name))
    if not wait_for(lambda: run.poll() is not None, 30):
        fail(f"the run went on 30 s after SIG{name}", run)
    if run.returncode != 0:
        fail(f"the run ended with code {run.returncode} after SIG{name}, not as a quit")
    entries = saved_entries(os.path.join(profile, "profile.db"))
    if entries == 0:
        fail("the profile holds nothing: the run was not saved")
    print(f"SIG{name} ended the run as a quit; the profile holds {entries} entries")


main()
