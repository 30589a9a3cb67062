#!/usr/bin/env bash
# The windows that end a level, as a script plays them: a won level fills the stars it earned
# one after another, its score table adds up to the best score stored and Next level plays the
# next one; a lost level offers its repairs for five seconds and then its ways out, or those at
# once when it has no repair to offer; the health button and a free video's reward each restore
# the base and let the level go on; Restart plays the level again.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, sys
from driver import captions, Game, past_tutorial, play_to_outcome, read_store, tutorial_page, window

binary, work = sys.argv[1:]
COMPLETE = window("QBLevelCompleteWindow")
LOSE = window("QBLevelLoseWindow")
WAYS_OUT = ["Restart", "Levels", "Main\nmenu", "bestiary"]


def play_to_the_end(name, mined_waves, *options):
    """Level 0:0 with waves started as soon as they may be; mines at the start of the waves
    named hold the base. Returns the game and the dump with the outcome window."""
    save = os.path.join(work, name)
    game = Game(binary, save, "--start", "level:0:0", "--seed", "1", *options)
    d = play_to_outcome(game, {wave: "mines" for wave in mined_waves})
    return game, save, d


def after_label(d, text):
    i = d["labels"].index(text)
    return d["labels"][i + 1]


# ---- a win: the table's total is the stored best score; Next level plays level 0:1
game, save, d = play_to_the_end("won", {1, 2})
assert d["window"] == COMPLETE, d["window"]
assert d["level"]["paused"] is True, d["level"]
store = read_store(save)
total = int(after_label(d, "Total score: "))
assert total == store["level_0_0_maxScore"] > 0, (total, store)
kills = d["labels"][[i for i, l in enumerate(d["labels"]) if l.startswith("Enemies killed")][0] + 1]
health = after_label(d, "Base hp saved: %d%%" % (100 * d["level"]["baseHealth"] // 50))
gold = after_label(d, "Money saved: %d" % d["level"]["gold"])
assert int(kills) + int(health) + int(gold) == total, d["labels"]
assert [c for c in captions(d) if c in ("Levels", "Restart", "Next\nlevel")] == \
    ["Levels", "Restart", "Next\nlevel"], captions(d)
# The stars the base's health earns, filled one after another within a second or so.
fraction = d["level"]["baseHealth"] / d["level"]["baseMaxHealth"]
stars = 1 + (fraction > 0.55) + (fraction > 0.85)
assert d["level"]["rating"] == {"perfect": False, "stars": stars, "starsFilled": 0}, d["level"]
game.send("seconds 1.5")
assert game.dump()["level"]["rating"]["starsFilled"] == stars
game.send("press Next\\nlevel", "frames 2")
d = game.dump()
assert (d["level"]["pack"], d["level"]["index"]) == (0, 1), d["level"]
assert d["level"]["wavesStarted"] == 0, d["level"]
assert game.quit() == 0

# ---- a loss: five seconds of repairs, then the ways out; Restart plays the level again
game, save, d = play_to_the_end("lost", set())
assert d["window"] == LOSE and d["level"]["baseHealth"] == 0, d
assert "restore" in captions(d) and "Restart" not in captions(d, False), captions(d)
assert "00:05" in d["labels"] or "00:04" in d["labels"], d["labels"]
assert "free health !" not in captions(d, False), "no video without the network"
game.send("seconds 4.5")
d = game.dump()
assert "restore" in captions(d) and d["level"]["paused"] is True, d
game.send("seconds 0.6")
d = game.dump()
assert d["window"] == LOSE, d["window"]
assert [c for c in captions(d) if c in WAYS_OUT] == WAYS_OUT, captions(d)
assert "restore" not in captions(d, False), captions(d)
game.send("press Restart", "frames 2")
d = game.dump()
assert tutorial_page(d) == "QBTutorialWindow1", "the level starts anew, with its first tutorial page"
d = past_tutorial(game, d)
assert d["window"] is None and (d["level"]["index"], d["level"]["wavesStarted"]) == (0, 0), d
assert d["level"]["baseHealth"] == d["level"]["baseMaxHealth"], d["level"]
assert game.quit() == 0

# ---- the repair in stock (every new player has one) restores the base and the level goes on
game, save, d = play_to_the_end("repaired", set())
assert d["window"] == LOSE, d["window"]
game.send("press restore", "frames 1")
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d
assert d["level"]["baseHealth"] == d["level"]["baseMaxHealth"], d["level"]
assert read_store(save)["healths"] == 0
assert game.quit() == 0

# ---- no repair in stock and no video: nothing to wait for, the ways out show at once
save = os.path.join(work, "nothing-to-offer")
os.makedirs(save)
with open(os.path.join(save, "store.json"), "w") as f:
    json.dump({"freeMeteorsGained": True, "freeMinesGained": True, "freeHealthsGained": True,
               "healths": 0}, f)
game = Game(binary, save, "--start", "level:0:0", "--seed", "1")
d = play_to_outcome(game, {})
assert d["window"] == LOSE, d["window"]
assert [c for c in captions(d) if c in WAYS_OUT] == WAYS_OUT, captions(d)
assert "restore" not in captions(d, False) and "00:05" not in d["labels"], d
game.send("press Levels", "frames 2")
assert game.dump()["scene"] == "QBLevelSelectMenu"
assert game.quit() == 0

# ---- a free video: the window waits for its reward, which restores the base
game, save, d = play_to_the_end("video", set(), "--rewarded-video", "on")
assert d["window"] == LOSE, d["window"]
game.send("press free health !", "seconds 6")
d = game.dump()
assert d["window"] == LOSE and d["level"]["paused"] is True, d
assert [c for c in captions(d) if c in WAYS_OUT] == WAYS_OUT, captions(d)
assert d["level"]["baseHealth"] == 0, d["level"]
# The amount is not gold: a network that reports 0 still restores the base.
game.send("reward video 11 0")
assert game.dump()["window"] == LOSE, "the reward waits for the next frame"
game.send("frames 1")
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d
assert d["level"]["baseHealth"] == d["level"]["baseMaxHealth"], d["level"]
assert read_store(save).get("healths", 1) == 1, "the free repair spends none from the stock"
assert game.quit() == 0
PY
echo ok
