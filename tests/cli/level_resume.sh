#!/usr/bin/env bash
# A level survives its process: played by a script, sent to the background and back and killed
# with SIGKILL, the next start offers it on the main menu and resumes it to the state it was
# in, behind its pause window, with the meteor strike spent and the video reward paid before
# the kill spent and paid once; a kill with no background since the last periodic write goes
# back at most 5 s of play; a level opened from the level select resumes too, and so does
# survival. Recordings cut short, corrupted, from another build or whose checks differ start
# the game as before with one log line, the store untouched.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, re, shutil, sys
from driver import Game, captions, past_tutorial, read_store

binary, work = sys.argv[1:]
RECORDING = "level.replay"
PLAYED = 3605  # frames of the 60 s play below, from the frame the level came on stage


def play_a_minute(save, *after):
    """Level 0:2 (seed from the clock) for 60 s: a laser, a wave, a meteor strike and a video's
    40 reserve gold halfway; then `after`. Returns the running game."""
    game = Game(binary, save, "--start", "level:0:2")
    game.send("press close", "press Start\\nwave", "seconds 2", "press slot 1", "press Laser",
              "seconds 28", "press meteors", "reward video 3 40", "seconds 30", *after)
    return game


def resumed(save, name="Level 3, zone 1"):
    """Starts on the main menu, checks the offer of level `name` and resumes; returns the dump
    and the log."""
    game = Game(binary, save)
    menu = game.dump()
    assert menu["window"] == {"class": "QBResumeWindow", "tag": -1}, menu["window"]
    assert name in menu["labels"], menu["labels"]
    assert "Play" not in captions(menu), "the menu waits for the choice"
    game.send("press Resume level")
    level = game.dump()
    assert game.quit() == 0
    return level, game.log()


def same_level(before, after):
    a, b = dict(before["level"]), dict(after["level"])
    assert b.pop("paused") is True and a.pop("paused") is False
    assert a == b, {k: (a[k], b[k]) for k in a if a[k] != b[k]}


# ---- background, foreground, SIGKILL: the same level behind its pause window
save = os.path.join(work, "kill")
game = play_a_minute(save, "background", "foreground")
before = game.dump()
game.kill()
assert before["level"]["meteors"] == 0, "the strike was spent"
assert read_store(save)["meteors"] == 0, "the strike was saved when spent"
good = open(os.path.join(save, RECORDING)).read()
after, log = resumed(save)
same_level(before, after)
assert after["window"] == {"class": "QBLevelPauseWindow", "tag": 4}, after["window"]
assert read_store(save)["meteors"] == 0, "the strike is not spent twice"
assert read_store(save)["boughtMoneyLeft"] == 40, "the reward is not paid twice"
assert not os.path.exists(os.path.join(save, RECORDING)), "quitting leaves the level"
assert re.search(r"level recording resumed: \d+ frames replayed in [0-9.]+ s", log), log

# ---- killed without a background: the last periodic write, at most 5 s of play older
save = os.path.join(work, "periodic")
game = play_a_minute(save, "seconds 4")
game.dump()
game.kill()
_, log = resumed(save)
replayed = int(re.search(r"(\d+) frames replayed", log).group(1))
played = PLAYED + 240
assert played - 300 <= replayed <= played + 2, (replayed, played)

# ---- a level opened from the level select (made by a press, on stage a tick later)
save = os.path.join(work, "select")
game = Game(binary, save)
game.send("press Play", "press Campaign", "frames 2", "press level 1", "frames 2")
past_tutorial(game, game.dump())
game.send("press slot 2", "press Laser", "seconds 1", "press Start\\nwave", "seconds 20",
          "background")
before = game.dump()
game.kill()
after, _ = resumed(save, "Level 1, zone 1")
same_level(before, after)

# ---- survival, whose clock and difficulty come back with it
save = os.path.join(work, "survival")
game = Game(binary, save, "--start", "survival")
game.send("press Start\\nwave", "press slot 4", "press Laser", "seconds 25", "background")
before = game.dump()
game.kill()
assert before["level"]["secondsSurvived"] > 20, before["level"]["secondsSurvived"]
after, _ = resumed(save, "Survival")
same_level(before, after)

# ---- recordings that cannot be replayed: the menu as today, one log line, the store as it was
lines = good.split("\n")
checks = [i for i, line in enumerate(lines) if line.startswith("check ")]
summary = json.loads(lines[0][len("# orbit-warden level "):])
foreign = dict(summary, catalogue="0123456789abcdef")
bad_first_check = list(lines)
bad_first_check[checks[0]] = "check 0000000000000000"
cases = {
    "empty": "",
    "garbage": "\x00\xff not a recording at all",
    "cut in half": good[: len(good) // 2],
    "cut before its end": "\n".join(lines[:-3]) + "\n",
    "foreign catalogue": "# orbit-warden level " + json.dumps(foreign) + "\n" +
                         "\n".join(lines[1:]),
    "another size": good.replace("size 1280x720", "size 800x480"),
    "not a recording's line": good.replace("frames", "press Play\nframes", 1),
    "summary not JSON": good.replace("{", "[", 1),
    "larger than any recording": good + "# " + "x" * (17 << 20) + "\n",
}
for name, text in cases.items():
    save = os.path.join(work, "bad-" + name.replace(" ", "-"))
    shutil.copytree(os.path.join(work, "kill"), save)
    with open(os.path.join(save, RECORDING), "w") as f:
        f.write(text)
    store = read_store(save)
    game = Game(binary, save)
    menu = game.dump()
    assert menu["window"] is None and "Play" in captions(menu), (name, menu["window"])
    assert game.quit() == 0
    drops = [l for l in game.log().splitlines() if l.startswith("level recording")]
    assert len(drops) == 1 and drops[0].startswith("level recording dropped: "), (name, drops)
    assert not os.path.exists(os.path.join(save, RECORDING)), name
    assert read_store(save) == store, name

# A check that differs shows only in the replay: it is dropped there, the menu comes back, and
# the store keeps what the killed run saved (the strike spent), not what the replay had.
save = os.path.join(work, "mismatch")
shutil.copytree(os.path.join(work, "kill"), save)
with open(os.path.join(save, RECORDING), "w") as f:
    f.write("\n".join(bad_first_check))
store = read_store(save)
game = Game(binary, save)
game.send("press Resume level", "frames 2")
menu = game.dump()
assert menu["scene"] == "QBMainMenu" and menu["window"] is None, (menu["scene"], menu["window"])
assert "Play" in captions(menu)
assert game.quit() == 0
drops = [l for l in game.log().splitlines() if l.startswith("level recording")]
assert len(drops) == 1 and "is not the one recorded" in drops[0], drops
assert read_store(save) == store and store["meteors"] == 0, read_store(save)

# Declining removes it; the next start is the menu as today.
save = os.path.join(work, "decline")
shutil.copytree(os.path.join(work, "kill"), save)
with open(os.path.join(save, RECORDING), "w") as f:
    f.write(good)
game = Game(binary, save)
game.send("press Discard", "frames 1")
menu = game.dump()
assert menu["window"] is None and "Play" in captions(menu), menu["window"]
assert game.quit() == 0
assert not os.path.exists(os.path.join(save, RECORDING))
PY
