#!/usr/bin/env bash
# The menus walked as a script walks them: launch, main menu, play window, campaign, level
# select (a fresh store gets a new game), level 1, pause, main menu, bestiary and back, with
# the scene types and the music each step leaves; the bestiary with no ship met and with five;
# the reset question answered No and Yes, asked once however often Reset is pressed; survival
# padlocked, then open once the tenth level is unlocked; screenshots at both sizes.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, sys
from driver import captions, Game, past_tutorial, read_store, window

binary, work = sys.argv[1:]
MENU, LEVEL, BESTIARY = 1, 2, 3
MENU_MUSIC, LEVEL_MUSIC = "sound/music_menu", "sound/music_level"
LEVELS = ["level %d" % n for n in range(1, 11)]
ENEMIES = ["enemy %d" % n for n in range(1, 13)]


def step(game, *lines):
    game.send(*lines)
    return game.dump()


def at(d, scene, scene_type, previous, music):
    got = (d["scene"], d["sceneType"], d["previousSceneType"], d["music"])
    assert got == (scene, scene_type, previous, music), got


def enabled(d, names):
    shown = {c["caption"]: c["enabled"] for c in d["controls"]}
    return [n for n in names if shown.get(n)]


def store_with(name, **values):
    save = os.path.join(work, name)
    os.makedirs(save)
    granted = {"freeMeteorsGained": True, "freeMinesGained": True, "freeHealthsGained": True,
               "meteors": 1, "mines": 2, "healths": 1, "level_0_0": 1}
    granted.update(values)
    with open(os.path.join(save, "store.json"), "w") as f:
        json.dump(granted, f)
    return save


# ---- the scene table from launch, on a fresh store
save = os.path.join(work, "fresh")
game = Game(binary, save, "--size", "1280x720", "--seed", "1")
d = step(game, "frames 2")
at(d, "QBMainMenu", MENU, 0, MENU_MUSIC)
play = next(c for c in d["controls"] if c["caption"] == "Play")
centre = "tap %s %s" % (play["x"] + play["w"] / 2, play["y"] + play["h"] / 2)
# Tapped again where Play is, once the window is open: still one window.
d = step(game, "press Play", centre, "frames 1")
assert [c["kind"] for c in d["controls"]].count("QBIconButton") == 1, d["controls"]
assert d["window"] == {"class": "QBPlayWindow", "tag": -1}, d["window"]
assert captions(d) == ["Campaign", "Survival", "close"], captions(d)
d = step(game, "press Survival", "frames 1")
assert d["scene"] == "QBMainMenu" and d["window"], "survival is padlocked on a fresh store"
d = step(game, "press Campaign", "frames 1")
at(d, "QBLevelSelectMenu", MENU, MENU, MENU_MUSIC)
assert d["window"] is None, d["window"]
assert enabled(d, LEVELS) == LEVELS, captions(d)
assert "next zone" in captions(d) and "previous zone" not in captions(d), captions(d)
assert "Level zone 1" in d["labels"], d["labels"]
d = step(game, "press level 2", "press Survival mode", "frames 1")
assert d["scene"] == "QBLevelSelectMenu", "a locked level and locked survival do nothing"
d = past_tutorial(game, step(game, "press level 1", "frames 1"))
at(d, "QBLevel", LEVEL, MENU, LEVEL_MUSIC)
assert (d["level"]["pack"], d["level"]["index"]) == (0, 0), d["level"]
d = step(game, "press pause", "frames 1")
assert d["window"]["class"] == "QBLevelPauseWindow", d["window"]
d = step(game, "press Main\\nmenu", "frames 1")
at(d, "QBMainMenu", MENU, LEVEL, MENU_MUSIC)
d = step(game, "press Bestiary", "frames 1")
at(d, "QBBestiaryMenu", BESTIARY, MENU, MENU_MUSIC)
assert [c["caption"] for c in d["controls"] if c["kind"] == "QBEnemyButton"] == ENEMIES
assert enabled(d, ENEMIES) == [], "no ship met yet"
d = step(game, "press Back", "frames 1")
at(d, "QBMainMenu", MENU, BESTIARY, MENU_MUSIC)
assert game.quit() == 0
store = read_store(save)
got = {k: store.get(k) for k in ("level_0_0", "level_0_1", "meteors", "mines", "healths")}
assert got == {"level_0_0": 1, "level_0_1": 0, "meteors": 1, "mines": 2, "healths": 1}, got

# ---- five ships met: their cards open, the others stay hidden
for size in ("1280x720", "800x480"):
    save = store_with("met_" + size, knownEnemyEnumIndex=4)
    game = Game(binary, save, "--size", size, "--start", "bestiary")
    d = step(game, "frames 1")
    assert enabled(d, ENEMIES) == ENEMIES[:5], enabled(d, ENEMIES)
    d = step(game, "press enemy 5", "frames 1")
    assert d["window"] == window("QBEnemyInfoWindow"), d["window"]
    assert enabled(d, ENEMIES) == [], "every ship button is off under the card"
    game.send("screenshot %s/bestiary_%s.png" % (work, size))
    d = step(game, "press close", "frames 1")
    assert d["window"] is None and enabled(d, ENEMIES) == ENEMIES[:5], d["window"]
    assert game.quit() == 0
    assert os.path.getsize("%s/bestiary_%s.png" % (work, size)) > 0

# ---- reset: asked once, No keeps everything, Yes starts over
save = store_with("reset", level_0_0=4, level_0_1=1)
game = Game(binary, save, "--start", "levels")
d = step(game, "press Reset", "press Reset", "frames 1")
assert d["dialog"] == {"title": "", "message": "Are you sure you want to reset your progress?",
                       "buttons": ["Yes", "No"]}, d["dialog"]
d = step(game, "dialog 1", "frames 1")
assert d["dialog"] is None and d["scene"] == "QBLevelSelectMenu", d
game.send("background", "foreground")
assert read_store(save)["level_0_1"] == 1, "No keeps the progress"
d = step(game, "press Reset", "dialog 0", "frames 1")
at(d, "QBLevelSelectMenu", MENU, MENU, MENU_MUSIC)
assert enabled(d, LEVELS) == LEVELS
assert game.quit() == 0
store = read_store(save)
assert (store["level_0_0"], store["level_0_1"]) == (1, 0), store

# ---- survival: padlocked, then open from the level select and from the play window
save = store_with("survival", level_0_9=1)
for start, presses in (("levels", ["press Survival mode"]),
                       ("menu", ["press Play", "press Survival"])):
    game = Game(binary, save, "--start", start)
    d = step(game, *presses, "frames 1")
    assert d["level"] and d["level"]["freeMode"] is True, (start, d["scene"])
    at(d, "QBLevel", LEVEL, MENU, LEVEL_MUSIC)
    assert game.quit() == 0
print("ok")
PY
