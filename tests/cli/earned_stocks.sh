#!/usr/bin/env bash
# Stocks earned by play, through taps: a level's first win adds two minefields, says so in the
# level-complete window and the HUD counter shows it, in that level and the next; winning the
# same level again earns nothing, nor does it after a reset (the marks of the rewards are
# kept); a store from before the rewards loads, plays and earns them when its level is won.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, sys
from driver import Game, captions, play_to_outcome, read_store

binary, work = sys.argv[1:]
COMPLETE = {"class": "QBLevelCompleteWindow", "tag": 5}
EARNED = "Earned:"


def win_level_0_0(game, weapons):
    """Plays level 0:0 to its end, pressing weapons[wave] as wave `wave` starts (level 0:0 is
    held by super weapons alone). Returns the dump with the outcome window."""
    d = play_to_outcome(game, weapons)
    assert d["window"] == COMPLETE, d["window"]
    return d


def hud_mines(d):
    """The HUD's counters follow the gold: meteors, mines, repairs."""
    return int(d["labels"][2])


def earned(d):
    labels = d["labels"]
    return labels[labels.index(EARNED) + 1:] if EARNED in labels else None


# ---- a first win: +2 minefields, shown in the window and on the HUD, kept for the next level
save = os.path.join(work, "fresh")
game = Game(binary, save, "--start", "level:0:0", "--seed", "1")
d = win_level_0_0(game, {1: "mines", 2: "mines"})
assert earned(d) == ["+2"], d["labels"]
store = read_store(save)
assert store["mines"] == 2 and store["level_0_0_firstWinRewarded"] is True, store
assert hud_mines(d) == 2, d["labels"]
game.send("press Next\\nlevel", "frames 2")
d = game.dump()
assert (d["level"]["index"], d["level"]["mines"], hud_mines(d)) == (1, 2, 2), d["level"]
assert game.quit() == 0

# ---- the same level won again earns nothing, and the window has no row for it
game = Game(binary, save, "--start", "level:0:0", "--seed", "1")
d = win_level_0_0(game, {1: "mines", 2: "mines"})
assert earned(d) is None, d["labels"]
assert read_store(save)["mines"] == 0 and hud_mines(d) == 0, d["labels"]

# ---- a reset keeps the marks: the stocks are topped up, the first win earns nothing again
game.send("press Levels", "frames 2", "press Reset", "dialog 0", "frames 1")
assert game.dump()["scene"] == "QBLevelSelectMenu"
store = read_store(save)
assert (store["level_0_0"], store["level_0_1"], store["mines"]) == (1, 0, 2), store
assert store["level_0_0_firstWinRewarded"] is True, store
game.send("press level 1", "frames 2")
d = win_level_0_0(game, {1: "mines", 2: "mines"})
assert earned(d) is None, d["labels"]
assert read_store(save)["mines"] == 0 and hud_mines(d) == 0, read_store(save)
assert game.quit() == 0

# ---- a store from before the rewards: it loads and plays, and its next win earns
save = os.path.join(work, "older")
os.makedirs(save)
with open(os.path.join(save, "store.json"), "w") as f:
    json.dump({"freeMeteorsGained": True, "freeMinesGained": True, "freeHealthsGained": True,
               "meteors": 0, "mines": 2, "healths": 3, "level_0_0": 5,
               "level_0_0_maxScore": 255, "level_0_1": 1}, f)
game = Game(binary, save, "--start", "level:0:0", "--seed", "1")
d = win_level_0_0(game, {1: "mines", 2: "mines"})
assert earned(d) == ["+2"], d["labels"]
store = read_store(save)
assert (store["level_0_0"], store["level_0_0_maxScore"]) == (5, 255), store
assert (store["mines"], store["healths"], store["meteors"]) == (2, 3, 0), store
assert game.quit() == 0
PY
echo ok
