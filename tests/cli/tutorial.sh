#!/usr/bin/env bash
# The tutorial as a script meets it: level 0:0 opens on its first page, the pages turn back and
# forth by their buttons with the level paused and the HUD off throughout, "To battle" shows the
# level's banner once and lets the level run; the fourth page opens when the first wave has been
# cleared, and only then. Level 0:1 opens on the fifth page, whose "Ok" shows its banner; every
# page's close button ends the lesson (the first one's goes to battle); other levels show their
# banner and new-turret notices at once.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import os, sys
from driver import captions, Game, window

binary, work = sys.argv[1:]
START_WAVE = "Start\nwave"


def page(d):
    return d["window"]["class"] if d["window"] else None


def expect_page(d, name, buttons):
    assert d["window"] == {"class": name, "tag": -1}, d["window"]
    assert d["level"]["paused"] is True, (name, d["level"]["paused"])
    # Only the page's own buttons can be pressed.
    assert captions(d) == buttons, (name, captions(d))


def banners_over(game, seconds, text):
    """How many times `text` appears among the labels, dumping every few frames."""
    shown, count = False, 0
    for _ in range(seconds * 12):
        game.send("frames 5")
        now = text in game.dump()["labels"]
        count += now and not shown
        shown = now
    return count


game = Game(binary, os.path.join(work, "first"), "--start", "level:0:0", "--seed", "4")
d = game.dump()
expect_page(d, "QBTutorialWindow1", ["Next", "close"])
assert "Level 1" not in d["labels"], "the banner waits for the tutorial"
for press, name, buttons in [
    ("Next", "QBTutorialWindow2", ["Back", "Next", "close"]),
    ("Back", "QBTutorialWindow1", ["Next", "close"]),
    ("Next", "QBTutorialWindow2", ["Back", "Next", "close"]),
    ("Next", "QBTutorialWindow3", ["To battle", "close"]),
]:
    game.send("press " + press, "frames 1")
    d = game.dump()
    expect_page(d, name, buttons)
    assert "Level 1" not in d["labels"], name

game.send("press To battle")
assert banners_over(game, 3, "Level 1") == 1
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d["window"]
assert START_WAVE in captions(d), captions(d)

# The first wave flies into the base (nothing stands in its way); the page follows its end.
game.send("press Start\\nwave")
while page(d) is None:
    assert d["frame"] < 6000, "the first wave never ended"
    game.send("frames 30")
    d = game.dump()
expect_page(d, "QBTutorialWindow4", ["Ok", "close"])
assert d["level"]["wavesStarted"] == 1 and d["level"]["enemies"] == [], d["level"]
game.send("press Ok", "frames 1")
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d["window"]

# A second wave ends without a page.
game.send("press Start\\nwave")
while START_WAVE not in captions(d) or d["level"]["wavesStarted"] < 2:
    assert d["frame"] < 12000, "the second wave never ended"
    assert page(d) is None, page(d)
    game.send("frames 30")
    d = game.dump()
assert d["window"] is None, d["window"]
assert game.quit() == 0

game = Game(binary, os.path.join(work, "second"), "--start", "level:0:1", "--seed", "4")
d = game.dump()
expect_page(d, "QBTutorialWindow5", ["Ok", "close"])
game.send("press Ok")
assert banners_over(game, 3, "Level 2") == 1
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d["window"]
assert game.quit() == 0

# Closing a page of the first lesson skips the rest of it: to battle, with the banner.
game = Game(binary, os.path.join(work, "skipped"), "--start", "level:0:0", "--seed", "4")
game.send("press Next", "frames 1", "press close")
assert banners_over(game, 3, "Level 1") == 1
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d["window"]
assert START_WAVE in captions(d), captions(d)
assert game.quit() == 0

# Other levels have no pages: level 0:2 shows its banner at once and its new-turret notice.
game = Game(binary, os.path.join(work, "third"), "--start", "level:0:2", "--seed", "4")
game.send("frames 30")
d = game.dump()
assert d["window"] == window("QBNewTurretsWindow"), d["window"]
assert "Level 3" in d["labels"], d["labels"]
assert game.quit() == 0
PY
echo ok
