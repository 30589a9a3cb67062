#!/usr/bin/env bash
# A level played through taps alone, the way a player meets the turrets: lasers bought through the
# shop on two slots, a wave started with both super weapons (each spends its stock and cools down
# for about five seconds of real time), ships in a laser's strip become its target and are shot
# down (each kill pays), then between waves a laser upgraded from its info window, moved to an
# empty slot, swapped with the other laser, and sold through the native dialog.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import os, sys
from driver import captions, Game, window

binary, work = sys.argv[1:]
IDLE, UPGRADING, MOVING, REMOVING = 0, 1, 5, 6
READY = (0, 2, 4)  # idle, firing, reloading
LASER_PRICE, LASER_UPGRADE = 40, 50


def control(d, caption):
    found = [c for c in d["controls"] if c["caption"] == caption]
    assert len(found) == 1, (caption, [c["caption"] for c in d["controls"]])
    return found[0]


def turret_in(d, slot):
    found = [t for t in d["level"]["turrets"] if t["slot"] == slot]
    return found[0] if found else None


def tap_turret(game, t):
    # A turret is picked by a tap inside its box; the middle of its platform is inside.
    game.send("tap %g %g" % (t["x"], t["y"] + 6), "frames 1")


def run_until(game, check, limit, step=10):
    d = game.dump()
    while not check(d):
        assert d["frame"] < limit, "not reached by frame %d" % limit
        game.send("frames %d" % step)
        d = game.dump()
    return d


# Level 0:2 starts with 110 gold, two free slots and lasers up to level 2.
game = Game(binary, os.path.join(work, "save"), "--start", "level:0:2", "--seed", "3")
d = game.dump()
if d["window"] is not None:  # the level's new-turret notice
    game.send("press close", "frames 1")
    d = game.dump()
assert d["window"] is None, d["window"]
gold = d["level"]["gold"]
assert gold == 110, d["level"]

for slot in (0, 1):
    game.send("press slot %d" % slot, "frames 1")
    assert game.dump()["window"]["class"] == "QBShopWindow"
    game.send("press Laser", "frames 1")
d = game.dump()
assert d["level"]["gold"] == gold - 2 * LASER_PRICE, d["level"]["gold"]
assert [t["slot"] for t in d["level"]["turrets"]] == [0, 1], d["level"]["turrets"]
# No free slot is left: the other three are for sale now.
assert [s["state"] for s in d["level"]["slots"]] == [2, 2, 3, 3, 3], d["level"]["slots"]
d = run_until(game, lambda d: all(t["state"] == IDLE for t in d["level"]["turrets"]), 200, 5)

# A wave, with a minefield and a meteor strike to help the lasers. Each super weapon spends one of
# its stock and greys its button for about five seconds of real time.
game.send("press Start\\nwave", "frames 1")
before = game.dump()
used = []
for name in ("mines", "meteors"):
    assert control(before, name)["enabled"], name
    game.send("press " + name, "frames 1")
    d = game.dump()
    assert not control(d, name)["enabled"], name
    used += [a["name"] for a in d["events"]["analytics"]]
assert "mines_used" in used and "meteor_used" in used, used
game.send("seconds 4.9")
d = game.dump()
assert not control(d, "meteors")["enabled"] and not control(d, "mines")["enabled"]
game.send("seconds 0.3")
d = game.dump()
assert control(d, "meteors")["enabled"] and control(d, "mines")["enabled"]
# A new player holds one meteor strike: a second press finds the stock empty and does nothing.
game.send("press meteors", "frames 1")
d = game.dump()
assert control(d, "meteors")["enabled"], "no cooldown without stock"
assert "meteor_used" not in [a["name"] for a in d["events"]["analytics"]], d["events"]

# Ships entering a laser's strip become its target; the field's kills (shots and mines) pay.
d = run_until(game, lambda d: any(t["target"] is not None for t in d["level"]["turrets"]), 3000, 5)
killed, gold = d["level"]["killed"], d["level"]["gold"]
d = run_until(game, lambda d: d["level"]["killed"] > killed, 3000, 5)
assert d["level"]["gold"] > gold, "a kill pays its reward"

# Wait for the field to clear, then upgrade the laser on slot 0 through its info window.
d = run_until(game, lambda d: "Start\nwave" in captions(d), 20000)
gold = d["level"]["gold"]
assert gold >= LASER_UPGRADE, gold
tap_turret(game, turret_in(d, 0))
d = game.dump()
assert d["window"] == window("QBTurretInfoWindow"), d["window"]
assert control(d, "Upgrade")["kind"] == "QBIconButtonWithPrice" and control(d, "Upgrade")["enabled"]
game.send("press Upgrade", "frames 1")
d = game.dump()
assert d["window"] is None and d["level"]["gold"] == gold - LASER_UPGRADE, d["level"]
assert turret_in(d, 0)["state"] == UPGRADING, turret_in(d, 0)
d = run_until(game, lambda d: turret_in(d, 0)["state"] == IDLE, d["frame"] + 240, 5)
assert turret_in(d, 0)["level"] == 2, turret_in(d, 0)

# Move the upgraded laser to slot 3: every unoccupied slot becomes a move target.
tap_turret(game, turret_in(d, 0))
game.send("press Move", "frames 1")
d = game.dump()
assert d["window"] == window("QBTurretMoveWindow"), d["window"]
assert [s["state"] for s in d["level"]["slots"]] == [2, 2, 4, 4, 4], d["level"]["slots"]
game.send("press slot 3", "frames 1")
d = game.dump()
assert d["window"] is None and turret_in(d, 3)["state"] == MOVING, d["level"]["turrets"]
assert [s["state"] for s in d["level"]["slots"]] == [3, 2, 3, 2, 3], d["level"]["slots"]
d = run_until(game, lambda d: turret_in(d, 3)["state"] == IDLE, d["frame"] + 240, 5)
assert turret_in(d, 3)["x"] == d["level"]["slots"][3]["x"], turret_in(d, 3)

# Swap: the laser on slot 3 moves to slot 1, whose laser goes to slot 3.
tap_turret(game, turret_in(d, 3))
game.send("press Move", "frames 1")
tap_turret(game, turret_in(game.dump(), 1))
d = run_until(game, lambda d: all(t["state"] == IDLE for t in d["level"]["turrets"]),
              game.dump()["frame"] + 240, 5)
assert (turret_in(d, 1)["level"], turret_in(d, 3)["level"]) == (2, 1), d["level"]["turrets"]

# Sell the level-1 laser: half its price comes back once Yes is answered, and its slot is free.
gold = d["level"]["gold"]
tap_turret(game, turret_in(d, 3))
game.send("press Sell", "frames 1")
assert game.dump()["dialog"]["title"] == "Selling turret"
game.send("dialog 0", "frames 1")
d = game.dump()
assert d["level"]["gold"] == gold + LASER_PRICE // 2, (gold, d["level"]["gold"])
assert turret_in(d, 3)["state"] == REMOVING, turret_in(d, 3)
d = run_until(game, lambda d: turret_in(d, 3) is None, d["frame"] + 120, 5)
assert d["level"]["slots"][3]["state"] == 1 and d["level"]["freeSlots"] == 1, d["level"]

status = game.quit()
assert status == 0, (status, game.log())
PY
echo ok
