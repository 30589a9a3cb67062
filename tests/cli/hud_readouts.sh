#!/usr/bin/env bash
# What the HUD tells the player, read from the dump of a level played by taps alone (nothing
# built, the super weapons pressed as each wave starts): the health figure follows every hit,
# the wave counter follows the waves, the pictures beside the start-wave button are the kinds of
# ship the wave then sends, in the order they come, and every kill shows the gold it paid as a
# "+N" over the field.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import math, os, sys
from driver import Game, captions

binary, work = sys.argv[1:]
game = Game(binary, os.path.join(work, "save"), "--start", "level:0:7", "--seed", "1")


def figures(d):
    return [label for label in d["labels"] if label.startswith("+") and label[1:].isdigit()]


d = game.dump()
total = d["level"]["wavesTotal"]
hits = kills = waves = 0
while d["window"] is None and "Start\nwave" in captions(d):
    waves += 1
    counter = "Wave %d/%d" % (waves, total)
    assert counter in d["labels"], (counter, d["labels"])
    pictured = d["level"]["nextWaveIcons"]
    assert pictured, d["level"]
    game.send("press Start\\nwave", "press meteors", "press mines", "frames 1")
    d = game.dump()
    came = []
    while True:
        level = d["level"]
        assert counter in d["labels"], (counter, d["labels"])
        assert level["nextWaveIcons"] == [], level["nextWaveIcons"]
        health = "%d/50" % math.ceil(level["baseHealth"])
        assert health in d["labels"], (health, d["labels"])
        for ship in level["enemies"]:
            if ship["type"] not in came:
                came.append(ship["type"])
        game.send("frames 1")
        before, d = d, game.dump()
        if d["window"] is not None or "Start\nwave" in captions(d):
            break
        hits += d["level"]["baseHealth"] < before["level"]["baseHealth"]
        killed = d["level"]["killed"] - before["level"]["killed"]
        paid = d["level"]["moneyTotal"] - before["level"]["moneyTotal"]
        if killed == 1:
            # The one kill of this frame shows what it paid, once more than a frame ago.
            kills += 1
            shown = "+%d" % paid
            assert figures(d).count(shown) == figures(before).count(shown) + 1, (shown, figures(d))
    assert came == pictured, (waves, came, pictured)
assert waves >= 2 and hits > 0 and kills > 0, (waves, hits, kills)
assert game.quit() == 0
PY
