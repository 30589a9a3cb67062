#!/usr/bin/env bash
# Times the resume of a ten-minute level: plays survival for ten minutes of game time by a
# script from seed 2 (lasers bought and upgraded as the gold comes; the base holds), sends the
# game to the background, kills it with SIGKILL, starts it again and resumes; prints the
# recording's size and the game's own figure for the replay. Needs a built build/orbit-warden (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(pwd)/tests/cli/lib" python3 - build/orbit-warden "$work/save" <<'PY'
import os, sys
from driver import Game, captions

binary, save = sys.argv[1:]
game = Game(binary, save, "--start", "survival", "--seed", "2")
game.send("press Start\\nwave")
for second in range(600):
    if second % 5 == 0:
        level = game.dump()["level"]
        free = [s["tag"] for s in level["slots"] if s["state"] == 1]
        if free and level["moneyTotal"] >= 100:
            game.send("press slot %d" % free[-1], "frames 1")
            wanted = "Laser"
        elif level["turrets"] and level["moneyTotal"] >= 150:
            t = level["turrets"][second // 5 % len(level["turrets"])]
            game.send("tap %d %d" % (t["x"], t["y"] + 30), "frames 1")
            wanted = "Upgrade"
        else:
            wanted = None
        if wanted:
            shown = captions(game.dump())
            if wanted in shown:
                game.send("press " + wanted)
            elif "close" in shown:
                game.send("press close")
    game.send("seconds 1")
level = game.dump()["level"]
game.send("background")
game.dump()
game.kill()
print("played: %s s survived, %d turrets, %d ships destroyed, base %s"
      % (level["secondsSurvived"], len(level["turrets"]), level["killed"], level["baseHealth"]))
print("recording: %d bytes" % os.path.getsize(os.path.join(save, "level.replay")))
again = Game(binary, save)
again.send("press Resume level")
again.dump()
again.quit()
print("\n".join(l for l in again.log().splitlines() if l.startswith("level recording")))
PY
