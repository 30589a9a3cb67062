#!/usr/bin/env bash
# The comfort settings through taps, as a player meets them: the settings window opens from
# the main menu and from the pause window, its switches show in the dump, the bigger touch
# areas grow the controls' boxes there (not where a screen edge stops them), and what was
# switched survives a restart and a reset of the progress; a store from before the settings
# plays with every one off.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, sys
from driver import Game, past_tutorial, read_store, window

binary, work = sys.argv[1:]
SWITCHES = {"Calm motion": "calmMotion", "Colour aid": "colourAid", "Large touch": "largeTouch",
            "Faster speeds": "fasterSpeeds"}


def boxes(dump):
    return {c["caption"]: (c["w"], c["h"]) for c in dump["controls"] if c["enabled"]}


def settings(dump):
    return {key: dump[key] for key in SWITCHES.values()}


save = os.path.join(work, "save")
game = Game(binary, save, "--size", "844x390")
game.send("frames 200")
before = game.dump()
assert settings(before) == dict.fromkeys(SWITCHES.values(), False), settings(before)
game.send("press Settings", "frames 2")
opened = game.dump()
assert opened["window"] == window("QBSettingsWindow"), opened["window"]
for caption in ("sound", "music", *SWITCHES):
    assert caption in boxes(opened), (caption, boxes(opened))
for caption, key in SWITCHES.items():
    game.send("press " + caption, "frames 1")
    now = game.dump()
    assert now[key] is True, (caption, settings(now))
    assert caption + "\non" in now["labels"], (caption, now["labels"])
game.send("press close", "frames 2")
after = game.dump()
assert after["window"] is None, after["window"]
# The menu was built before the switch: the next one is built with the bigger areas.
game.send("press Bestiary", "frames 30", "press Back", "frames 30")
grown = boxes(game.dump())
small = boxes(before)
for caption in ("Play", "Bestiary", "Settings", "sound", "music"):
    w, h = grown[caption]
    assert min(w, h) >= 56 - 0.01, (caption, grown[caption])
    assert (w, h) != small[caption] or min(small[caption]) >= 56, (caption, small[caption])
assert game.quit() == 0, game.log()
store = read_store(save)
assert all(store[key] is True for key in SWITCHES.values()), store

# A restart reads them back.
game = Game(binary, save)
game.send("frames 2")
assert settings(game.dump()) == dict.fromkeys(SWITCHES.values(), True)
# A reset of the progress leaves them alone.
game.send("press Play", "frames 30", "press Campaign", "frames 30", "press Reset", "frames 2",
          "dialog 1", "frames 30")
reset = game.dump()
assert reset["scene"] == "QBLevelSelectMenu", reset["scene"]
assert settings(reset) == dict.fromkeys(SWITCHES.values(), True), settings(reset)
assert game.quit() == 0, game.log()
store = read_store(save)
assert all(store[key] is True for key in SWITCHES.values()), store

# From the pause window: the settings take its place and give it back; switching one off there
# is kept too.
game = Game(binary, save, "--start", "level:0:0")
past_tutorial(game, game.dump())
game.send("press pause", "frames 2", "press Settings", "frames 2")
inside = game.dump()
assert inside["window"] == window("QBSettingsWindow"), inside["window"]
assert inside["level"]["paused"] is True, inside["level"]
game.send("press Calm motion", "frames 1", "press close", "frames 2")
back = game.dump()
assert back["window"] == window("QBLevelPauseWindow"), back["window"]
assert back["calmMotion"] is False, settings(back)
# Closing the window kept the switch for good: a game killed right after still has it.
game.kill()
assert read_store(save)["calmMotion"] is False

# The same taps on the same seed give the same battle whatever the settings show: they change
# the view only, never what the battle draws or decides.
def battle(name, stored):
    save = os.path.join(work, name)
    os.makedirs(save)
    with open(os.path.join(save, "store.json"), "w") as f:
        json.dump(stored, f)
    # Survival, so that ships both take hits and reach the base (shakes) before any window.
    game = Game(binary, save, "--start", "survival", "--seed", "1")
    game.send("frames 5", "press slot 1", "frames 10", "press Laser", "frames 10",
              "press Start\\nwave", "seconds 60")
    level = game.dump()["level"]
    assert game.quit() == 0, game.log()
    return level


plain = battle("plain", {})
assert plain["killed"] > 0 and plain["baseHealth"] < plain["baseMaxHealth"], plain
assert not plain["paused"] and plain["enemies"], plain
for stored in ({"calmMotion": True}, {"colourAid": True, "largeTouch": True},
               {"calmMotion": True, "colourAid": True, "largeTouch": True}):
    other = battle("-".join(sorted(stored)), stored)
    assert other == plain, (stored, {k: (plain[k], other[k]) for k in plain if plain[k] != other[k]})

# A store written before the settings existed: every one off.
older = os.path.join(work, "older")
os.makedirs(older)
with open(os.path.join(older, "store.json"), "w") as f:
    json.dump({"soundEnabled": False, "musicEnabled": True, "level_0_0": 3}, f)
game = Game(binary, older)
game.send("frames 2")
old = game.dump()
assert settings(old) == dict.fromkeys(SWITCHES.values(), False), settings(old)
assert old["soundEnabled"] is False
assert game.quit() == 0, game.log()
PY
echo ok
