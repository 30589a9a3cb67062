#!/usr/bin/env bash
# A survival run played to its end with a fixed seed and no turret: the start-wave press sends
# the first ship, the next follows after the opening gap, the clock on the HUD counts the
# seconds from the press, and when the ships have worn the base down the lose window opens,
# the clock stops, the window shows the score beside it and the record becomes 7 points a
# second, unless the stored record is higher. The same seed plays the same run twice.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, sys
from driver import Game, captions, read_store

binary, work = sys.argv[1:]
START_WAVE = "Start\nwave"
WINDOW_LOSE = 7
POINTS_PER_SECOND = 7
FPS = 60
# The gap before the second ship, from the first draw; a frame late at most.
FIRST_GAP = (3.125, 4.8125 + 1.0 / FPS)


def clock(seconds):
    return "%02d:%02d" % (seconds // 60, seconds % 60)


def play(name, stored_record=None):
    save = os.path.join(work, name)
    if stored_record is not None:
        os.makedirs(save)
        with open(os.path.join(save, "store.json"), "w") as f:
            json.dump({"freeModeRecord": stored_record}, f)
    game = Game(binary, save, "--start", "survival", "--seed", "1")
    trace = [game.dump()]
    assert START_WAVE in captions(trace[0]), captions(trace[0])
    game.send("press Start\\nwave")
    trace.append(game.dump())
    while trace[-1]["window"] is None:
        assert trace[-1]["frame"] < 60 * FPS * 10, "the base never fell"
        # Frame by frame while the first ships come, then in steps.
        game.send("frames %d" % (1 if len(trace) < 400 else 15))
        trace.append(game.dump())
    game.send("seconds 6")  # past the repair's countdown, if it has one
    after = game.dump()
    status = game.quit()
    assert status == 0, (status, game.log())
    return trace, after, read_store(save)


def check_run(trace, after):
    first, pressed, end = trace[0]["level"], trace[1], trace[-1]
    assert first["freeMode"] and first["secondsSurvived"] == 0 and first["enemies"] == [], first
    assert clock(0) in trace[0]["labels"], trace[0]["labels"]
    # The press sends one ship of the weakest kind at once, and the button does not come back.
    assert [e["type"] for e in pressed["level"]["enemies"]] == [0], pressed["level"]["enemies"]
    assert all(START_WAVE not in captions(d, False) for d in trace[1:]), "the button came back"
    press = pressed["frame"] - 1  # the press frame's own time counts
    seen = {}
    for d in trace[1:]:
        for e in d["level"]["enemies"]:
            seen.setdefault(e["tag"], d["frame"])
    appear = sorted(seen.values())
    gap = (appear[1] - appear[0]) / FPS
    assert FIRST_GAP[0] <= gap <= FIRST_GAP[1], gap
    # The clock counts whole seconds of play from the press, and the HUD shows it.
    for d in trace[1:-1]:
        level = d["level"]
        elapsed = (d["frame"] - press) / FPS
        assert abs(level["secondsSurvived"] - elapsed) < 1.02, (d["frame"], level["secondsSurvived"])
        assert clock(level["secondsSurvived"]) in d["labels"], (level["secondsSurvived"], d["labels"])
    assert end["window"] == {"class": "QBLevelLoseWindow", "tag": WINDOW_LOSE}, end["window"]
    assert end["level"]["baseHealth"] == 0 and end["level"]["paused"], end["level"]
    # The lose window holds the run: the clock no longer moves.
    survived = end["level"]["secondsSurvived"]
    assert after["level"]["secondsSurvived"] == survived, after["level"]
    # Then the score, with the clock it comes from still in sight.
    assert "Your score: %d" % (POINTS_PER_SECOND * survived) in after["labels"], after["labels"]
    assert clock(survived) in after["labels"], after["labels"]
    return survived


trace, after, store = play("fresh")
seconds = check_run(trace, after)
assert seconds > 10, seconds
assert store.get("freeModeRecord") == POINTS_PER_SECOND * seconds, (store, seconds)

# The same seed and the same press give the same run, dump for dump.
again, after_again, store_again = play("again")
assert again == trace, next((a, b) for a, b in zip(again, trace) if a != b)
assert store_again.get("freeModeRecord") == store["freeModeRecord"], store_again

# A better record stays as it is.
high = POINTS_PER_SECOND * seconds * 10
trace, after, store = play("high", stored_record=high)
assert check_run(trace, after) == seconds
assert store.get("freeModeRecord") == high, store
PY
echo ok
