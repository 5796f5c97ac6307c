"""Checks a pool log (swarmbreak --pool-log) of a whole chapter for growth.

usage: pools_stay_level.py [--lying POOL]... [--at-most POOL=N]... [--at-least POOL=N]... POOL_LOG

--lying POOL: the pool's instances lie in the world until the player takes
  them, so its size follows how much was left behind, not a leak: it is
  reported but not judged.
--at-most POOL=N: the game caps the pool at N out at once; its size is judged
  against that cap instead of its growth.
--at-least POOL=N: the run must have had N of the pool out at once (the
  crowd a load test asks for).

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


def options(args):
    """The log's path, the pools left unjudged, the capped pools and the pools' least peaks."""
    lying, caps, floors, rest = set(), {}, {}, []
    it = iter(args)
    for arg in it:
        if arg == "--lying":
            lying.add(next(it, ""))
        elif arg in ("--at-most", "--at-least"):
            pool, _, bound = next(it, "").partition("=")
            if not bound.isdigit():
                sys.exit(__doc__)
            (caps if arg == "--at-most" else floors)[pool] = int(bound)
        else:
            rest.append(arg)
    if len(rest) != 1:
        sys.exit(__doc__)
    return rest[0], lying, caps, floors


def main():
    path, lying, caps, floors = options(sys.argv[1:])
    header, rows = read(path)
    if len(rows) < 60:
        sys.exit(f"{path}: only {len(rows)} seconds logged; the run stopped early")
    quarter = len(rows) // 4
    faults = []
    for name, values in sizes(header, rows).items():
        third, last = max(values[2 * quarter : 3 * quarter]), max(values[3 * quarter :])
        print(f"{name}: peak {third} in the third quarter, {last} in the last, {values[-1]} at the end")
        if name in floors:
            most_out = max(r[header.index(name + ".spawned")] for r in rows)
            if most_out < floors[name]:
                faults.append(f"{name} never had {floors[name]} out at once: {most_out} at most")
        if name in lying:
            continue
        if name in caps:
            if max(values) > caps[name]:
                faults.append(f"{name} passed its cap of {caps[name]}: {max(values)}")
        elif last > third * GROWTH + SLACK:
            faults.append(f"{name} kept growing: {third} in the third quarter, {last} in the last")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
