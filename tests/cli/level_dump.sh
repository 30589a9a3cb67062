#!/usr/bin/env bash
# Every key the dump promises, with its type, in the menu, a campaign level in play and the
# survival level; keys that do not apply are null. The control boxes are world points from the
# bottom left: a tap at the centre of one presses it.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import os, sys
from driver import Game, window

binary, work = sys.argv[1:]
METEOR = 4  # projectile type


def kind(v):
    if v is None:
        return "null"
    if isinstance(v, bool):
        return "bool"
    if isinstance(v, int):
        return "int"
    return {float: "num", str: "str", list: "list", dict: "dict"}[type(v)]


def check(obj, schema, where):
    """schema: key -> allowed kinds ("num" takes ints too) or a nested schema for list items."""
    assert isinstance(obj, dict), (where, obj)
    for key, want in schema.items():
        assert key in obj, "%s lacks %s" % (where, key)
        v = obj[key]
        if isinstance(want, dict):
            assert kind(v) == "list", (where, key, v)
            for item in v:
                check(item, want, "%s.%s[]" % (where, key))
            continue
        got = kind(v)
        ok = got in want.split("|") or (got == "int" and "num" in want.split("|"))
        assert ok, "%s.%s is %s (%r), wants %s" % (where, key, got, v, want)


CONTROL = {"kind": "str", "caption": "str", "tag": "int", "x": "num", "y": "num", "w": "num",
           "h": "num", "enabled": "bool"}
TOP = {"frame": "int", "guiScale": "int", "scene": "str", "sceneType": "int",
       "previousSceneType": "int", "soundEnabled": "bool", "musicEnabled": "bool",
       "fasterSpeeds": "bool", "calmMotion": "bool", "colourAid": "bool", "largeTouch": "bool",
       "music": "str|null", "controls": CONTROL, "window": "dict|null", "dialog": "dict|null",
       "level": "dict|null", "events": "dict", "visibleSize": "list", "labels": "list"}
LEVEL = {"pack": "int", "index": "int", "freeMode": "bool", "paused": "bool", "gameSpeed": "num",
         "levelScale": "num", "speedUnit": "num", "laneTop": "num", "laneBottom": "num",
         "gold": "int", "reserveGold": "int", "moneyTotal": "int", "levelScore": "int",
         "baseHealth": "num", "baseMaxHealth": "num", "killed": "int", "freeSlots": "int",
         "slotPrice": "int", "minesOnField": "int", "hudState": "int",
         "slots": {"tag": "int", "state": "int", "x": "num", "y": "num"},
         "turrets": {"type": "int", "level": "int", "state": "int", "slot": "int", "x": "num",
                     "y": "num", "target": "int|null"},
         "enemies": {"tag": "int", "type": "int", "x": "num", "y": "num", "hp": "num",
                     "maxHp": "num", "destroyed": "bool"},
         "projectiles": {"type": "int", "x": "num", "y": "num", "homing": "bool"}}
CAMPAIGN_ONLY = ("wavesStarted", "wavesTotal", "enemiesTotal", "enemiesInQueue")
SURVIVAL_ONLY = ("secondsSurvived", "difficulty")


def check_dump(d, where):
    check(d, TOP, where)
    assert [kind(v) for v in d["visibleSize"]] == ["int", "int"], d["visibleSize"]
    assert all(kind(t) == "str" for t in d["labels"]), d["labels"]
    assert set(d["events"]) >= {"sounds", "analytics"}, d["events"]
    assert all(kind(s) == "str" for s in d["events"]["sounds"]), d["events"]
    for a in d["events"]["analytics"]:
        check(a, {"kind": "str", "name": "str", "params": "dict"}, where + ".analytics[]")
    if d["window"] is not None:
        check(d["window"], {"class": "str", "tag": "int"}, where + ".window")
    if d["level"] is not None:
        level = d["level"]
        check(level, LEVEL, where + ".level")
        own, other = (SURVIVAL_ONLY, CAMPAIGN_ONLY) if level["freeMode"] else \
            (CAMPAIGN_ONLY, SURVIVAL_ONLY)
        check(level, {k: "num" for k in own}, where + ".level")
        check(level, {k: "null" for k in other}, where + ".level")


def centre(d, caption):
    c = next(c for c in d["controls"] if c["caption"] == caption)
    return c["x"] + c["w"] / 2, c["y"] + c["h"] / 2


def session(name, *options):
    return Game(binary, os.path.join(work, name), "--seed", "4", *options)


game = session("menu")
d = game.dump()
check_dump(d, "menu")
assert d["level"] is None and d["window"] is None and d["dialog"] is None, d
assert game.quit() == 0

# Level 0:3 has a turret standing from the start; mines and ships fill the other lists.
game = session("level", "--start", "level:0:3")
d = game.dump()
check_dump(d, "level at start")
assert d["level"]["turrets"] and d["level"]["slots"], d["level"]
assert d["window"] == window("QBNewTurretsWindow"), d["window"]
# Turret states: 0 Idle, 1 Upgrading, 2 Firing, 3 Appearing, 4 Reloading, 5 Moving, 6 Removing.
assert [t["state"] for t in d["level"]["turrets"]] == [3], d["level"]["turrets"]
game.send("frames 2", "press close", "press Start\\nwave", "press mines", "seconds 6")
d = game.dump()
check_dump(d, "level in play")
assert d["level"]["enemies"] and d["level"]["projectiles"], d["level"]
assert all(t["state"] in (0, 2, 4) for t in d["level"]["turrets"]), d["level"]["turrets"]
# The level-1 rocket turret has found the wave and fires homing rockets.
assert any(p["type"] == 3 and p["homing"] for p in d["level"]["projectiles"]), d["level"]
# A tap at the centre of the meteors box launches meteors; the same point counted from the top
# would land on the pause button and open its window instead.
meteors = lambda d: sum(p["type"] == METEOR for p in d["level"]["projectiles"])
assert meteors(d) == 0, d["level"]["projectiles"]
game.send("tap %g %g" % centre(d, "meteors"), "seconds 1")
d = game.dump()
assert d["window"] is None, d["window"]
assert meteors(d) > 0, d["level"]["projectiles"]
assert game.quit() == 0

game = session("survival", "--start", "survival")
game.send("frames 2", "press Start\\nwave", "seconds 2")
d = game.dump()
check_dump(d, "survival")
assert d["level"]["freeMode"] is True, d["level"]
game.send("press pause", "frames 1")
d = game.dump()
check_dump(d, "survival paused")
assert d["level"]["paused"] is True and d["window"]["class"] == "QBLevelPauseWindow", d
assert game.quit() == 0
PY
echo ok
