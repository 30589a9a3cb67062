#!/usr/bin/env bash
# The analytics events the headless run records, as each dump reports those sent since the
# previous one: a level's start with its key, and the HUD's super weapons and repair.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import os, sys
from driver import Game, window

binary, work = sys.argv[1:]


def event(kind, name, **params):
    return {"kind": kind, "name": name, "params": params}


game = Game(binary, os.path.join(work, "save"), "--start", "level:0:2", "--seed", "3")
d = game.dump()
assert d["events"]["analytics"] == [
    event("engagement", "level_started"),
    event("logged", "Level Started", level="0_2"),
], d["events"]["analytics"]
# The level makes plasma level 2 available: its notice holds the HUD until it is closed.
assert d["window"] == window("QBNewTurretsWindow"), d["window"]
game.send("press close", "frames 1")

# Each press is reported once, in the next dump only.
for caption, engaged, logged in [("meteors", "meteor_used", "Use Meteor"),
                                 ("mines", "mines_used", "Use Mine"),
                                 ("health", "use_health_pressed", "Use Health")]:
    game.send("press " + caption, "frames 1")
    d = game.dump()
    assert d["events"]["analytics"] == [event("engagement", engaged), event("logged", logged)], \
        (caption, d["events"]["analytics"])
    assert game.dump()["events"]["analytics"] == [], caption
status = game.quit()
assert status == 0, (status, game.log())
PY
echo ok
