#!/usr/bin/env bash
# A turret's life through the windows, as a script plays it: a slot is pressed by its caption,
# the shop's buttons are told apart by kind and caption, the turret's info window opens from a
# tap on the turret, and the sale is asked through the native dialog, answered with `dialog`.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import os, sys
from driver import Game, past_tutorial, window

binary, work = sys.argv[1:]


def control(d, caption):
    found = [c for c in d["controls"] if c["caption"] == caption]
    assert len(found) == 1, (caption, d["controls"])
    return found[0]


game = Game(binary, os.path.join(work, "save"), "--start", "level:0:0", "--seed", "2")
d = past_tutorial(game, game.dump())
assert control(d, "slot 0")["kind"] == "QBTurretSlotArea", d["controls"]
assert control(d, "pause")["kind"] == "QBIconButton", d["controls"]
assert control(d, "Start\nwave")["kind"] == "QBTextButton", d["controls"]
gold = d["level"]["gold"]

game.send("press slot 0", "frames 1")
d = game.dump()
assert d["window"] == window("QBShopWindow"), d["window"]
assert d["level"]["paused"] is True and d["level"]["hudState"] == 3, d["level"]
laser, rocket = control(d, "Laser"), control(d, "Rocket")
assert laser["kind"] == "QBIconButtonWithPrice" and laser["enabled"], laser
assert rocket["kind"] == "QBIconButton" and not rocket["enabled"], "level 0:0 forbids rockets"
assert control(d, "close")["kind"] == "QBIconButton"

game.send("press Laser", "seconds 1")
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d
assert d["level"]["gold"] == gold - 40, d["level"]["gold"]
turret, = d["level"]["turrets"]
assert (turret["type"], turret["level"], turret["slot"]) == (1, 1, 0), turret

game.send("tap %g %g" % (turret["x"], turret["y"] + 4), "frames 1")
d = game.dump()
assert d["window"] == window("QBTurretInfoWindow"), d["window"]
assert control(d, "Sell")["kind"] == "QBSellButton"
assert not control(d, "Upgrade")["enabled"], "the level caps lasers at 1"

game.send("press Sell", "frames 1")
d = game.dump()
assert d["dialog"] == {"title": "Selling turret",
                       "message": "Do you really want to sell this turret?",
                       "buttons": ["Yes", "No"]}, d["dialog"]
game.send("dialog 1", "frames 1")
d = game.dump()
assert d["dialog"] is None and d["window"] == window("QBTurretInfoWindow"), "No keeps the window"
assert d["level"]["gold"] == gold - 40

game.send("press Sell", "frames 1", "dialog 0", "frames 1")
d = game.dump()
assert d["window"] is None and d["level"]["paused"] is False, d
assert d["level"]["gold"] == gold - 20, "half the laser's price back"
status = game.quit()
assert status == 0, (status, game.log())
PY
echo ok
