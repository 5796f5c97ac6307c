"""Checks a pool log (swarmbreak --pool-log) of a whole chapter for growth.

usage: pools_stay_level.py POOL_LOG

A pool makes a new instance only when every one it has is out in the world,
so its size (out plus waiting) is the most it ever needed at once. By the
second half of the chapter the fight has found its pace: the later waves'
larger batches, and the pick-ups left lying where the hero never walks
(they stay until collected), may still add a little, but a pool or a world
that grows by more than a margin from one quarter of the run to the next is
holding on to something it should have let go.
"""
import sys

# The last quarter's peak may pass the third quarter's by this factor ...
GROWTH = 1.25
# ... and a small pool a few instances more whatever its size.
SLACK = 16


def read(path):
    with open(path) as log:
        header = log.readline().split()
        rows = [[int(v) for v in line.split()] for line in log if line.strip()]
    if not header or not rows:
        sys.exit(f"{path}: no samples")
    return header, rows


def sizes(header, rows):
    """Entities and each pool's size (out plus waiting), per sample."""
    columns = {"entities": [r[header.index("entities")] for r in rows]}
    for i, name in enumerate(header):
        if name.endswith(".spawned"):
            pool = name[: -len(".spawned")]
            columns[pool] = [r[i] + r[header.index(pool + ".idle")] for r in rows]
    return columns


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    header, rows = read(sys.argv[1])
    if len(rows) < 60:
        sys.exit(f"{sys.argv[1]}: only {len(rows)} seconds logged; the run stopped early")
    quarter = len(rows) // 4
    faults = []
    for name, values in sizes(header, rows).items():
        third, last = max(values[2 * quarter : 3 * quarter]), max(values[3 * quarter :])
        print(f"{name}: peak {third} in the third quarter, {last} in the last, {values[-1]} at the end")
        if last > third * GROWTH + SLACK:
            faults.append(f"{name} kept growing: {third} in the third quarter, {last} in the last")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
