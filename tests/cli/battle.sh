#!/usr/bin/env bash
# A campaign level played end to end with a fixed seed: each tutorial page is pressed on as it
# opens, waves are started from the HUD as soon as the button shows, the ships fly to the base (no
# turrets stand yet) and hurt it by their base damage, and the level ends. With a minefield laid at
# the start of the first two waves the base survives and the win is saved; without, the base falls.
# The same seed plays the same game twice.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import os, sys
from driver import Game, TUTORIAL_ONWARD, captions, read_store, tutorial_page

binary, work = sys.argv[1:]
START_WAVE = "Start\nwave"
# Base damage of the ship types level_0_0 sends, from the enemy catalogue.
BASE_DAMAGE = {0: 5, 1: 10}
WINDOW_COMPLETE, WINDOW_LOSE = 5, 7


def play(name, mined_waves):
    save = os.path.join(work, name)
    game = Game(binary, save, "--start", "level:0:0", "--seed", "1")
    trace = [game.dump()]
    while trace[-1]["window"] is None or tutorial_page(trace[-1]):
        d = trace[-1]
        assert d["frame"] < 20000, "the level never ended"
        if tutorial_page(d):
            game.send("press " + TUTORIAL_ONWARD[tutorial_page(d)], "frames 1")
        elif START_WAVE in captions(d):
            game.send("press Start\\nwave")
            if d["level"]["wavesStarted"] + 1 in mined_waves:
                game.send("press mines")
        game.send("frames 10")
        trace.append(game.dump())
    status = game.quit()
    assert status == 0, (status, game.log())
    return trace, read_store(save)


def check_battle(trace):
    """What holds for any outcome; returns the ships seen (tag: type) and the tags that hit the
    base."""
    first, last = trace[0]["level"], trace[-1]["level"]
    assert (first["pack"], first["index"], first["freeMode"]) == (0, 0, False), first
    assert first["wavesStarted"] == 0 and first["enemies"] == [], first
    # The tutorial's three pages at the start and its fourth after the first wave, once each.
    pages = [tutorial_page(d) for d in trace if tutorial_page(d)]
    assert pages == ["QBTutorialWindow%d" % n for n in (1, 2, 3, 4)], pages
    waves = [first["wavesStarted"]]
    seen, escaped = {}, set()
    for a, b in zip(trace, trace[1:]):
        la, lb = a["level"], b["level"]
        if lb["wavesStarted"] != waves[-1]:
            waves.append(lb["wavesStarted"])
        # The button shows only between waves, with the field clear.
        if START_WAVE in captions(b) and b["window"] is None:
            assert lb["enemies"] == [] and lb["enemiesInQueue"] == 0, lb
        now = {e["tag"]: e for e in lb["enemies"]}
        for e in lb["enemies"]:
            seen.setdefault(e["tag"], e["type"])
            assert 0 < e["x"] and lb["laneBottom"] <= e["y"] <= lb["laneTop"], e
        # A ship that left the field without being destroyed flew into the base.
        gone = [e for e in la["enemies"] if e["tag"] not in now and not e["destroyed"]]
        escaped.update(e["tag"] for e in gone)
        drop = la["baseHealth"] - lb["baseHealth"]
        expected = sum(BASE_DAMAGE[e["type"]] for e in gone)
        # Damage past zero is not taken off.
        assert drop == min(expected, la["baseHealth"]), (b["frame"], drop, gone)
    assert waves == list(range(len(waves))), waves
    assert len(seen) == last["enemiesTotal"] or last["baseHealth"] == 0, (seen, last)
    return seen, escaped


def outcome_events(trace):
    """The analytics sent in the game but for the level's start and the mines: its end."""
    others = {"level_started", "Level Started", "mines_used", "Use Mine"}
    return [a for d in trace for a in d["events"]["analytics"] if a["name"] not in others]


# Mines at the start of waves 1 and 2 hold the base.
won, store = play("won", {1, 2})
seen, escaped = check_battle(won)
end = won[-1]
level = end["level"]
assert end["window"] == {"class": "QBLevelCompleteWindow", "tag": WINDOW_COMPLETE}, end["window"]
assert level["wavesStarted"] == level["wavesTotal"] == 3, level
assert level["enemies"] == [] and level["enemiesInQueue"] == 0, level
assert 0 < level["baseHealth"] < level["baseMaxHealth"], level
assert level["killed"] == len(seen) - len(escaped) > 0, (level["killed"], seen, escaped)
assert level["baseMaxHealth"] - level["baseHealth"] == sum(
    BASE_DAMAGE[seen[t]] for t in escaped), (level, escaped)
fraction = level["baseHealth"] / level["baseMaxHealth"]
stars = 5 if fraction > 0.99 else 4 if fraction > 0.85 else 3 if fraction > 0.55 else 2
assert store.get("level_0_0") == stars, (store.get("level_0_0"), fraction)
assert store.get("level_0_0_maxScore", 0) > 0, store
assert store.get("level_0_1") == 1, store
assert store.get("mines") == 2, "both minefields spent, two earned by the first win"
STATUS = {2: "1 star", 3: "2 stars", 4: "3 stars", 5: "perfect"}
assert outcome_events(won) == [
    {"kind": "engagement", "name": "level_0_0_won", "params": {}},
    {"kind": "logged", "name": "Level Won",
     "params": {"level": "0_0", "level status": STATUS[stars]}},
], outcome_events(won)

# The same seed and the same presses give the same game, dump for dump.
again, _ = play("again", {1, 2})
assert again == won, next((a, b) for a, b in zip(again, won) if a != b)

# Without the mines the ships wear the base down to nothing before the last wave is over.
lost, store = play("lost", set())
check_battle(lost)
end = lost[-1]
assert end["window"] == {"class": "QBLevelLoseWindow", "tag": WINDOW_LOSE}, end["window"]
assert end["level"]["baseHealth"] == 0 and end["level"]["killed"] == 0, end["level"]
assert store.get("level_0_0", 1) == 1 and store.get("level_0_1", 0) == 0, store
assert store.get("mines") == 2, store
assert outcome_events(lost) == [
    {"kind": "engagement", "name": "level_0_0_lost", "params": {}},
    {"kind": "logged", "name": "Level Lost",
     "params": {"level": "0_0", "Free Health Available": "No"}},
], outcome_events(lost)
PY
echo ok
