#!/usr/bin/env bash
# The platform services as a script meets them: rewards wait for the next frame, add to the
# reserve gold that a level then shows, and are refused outside the rules; a settings file that
# is malformed leaves the services empty and the game playing; with settings, a score post opens
# its https page with the score text escaped into it.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
scripts="$(dirname "$0")/scripts"

python3 - "$bin" "$work" "$scripts/level_0_0_win.txt" <<'PY'
import json, os, sys
from urllib.parse import quote
from driver import captions, Game, past_tutorial, read_store, window

binary, work, win_script = sys.argv[1:]
save = os.path.join(work, "save")

# ---- in the menu, without settings: a reward is paid at the next frame, bad amounts never
game = Game(binary, save, "--seed", "1")
d = game.dump()
assert d["scene"] == "QBMainMenu", d["scene"]
game.send("reward video 3 50", "frames 1")
for bad in ("reward video 3 0", "reward video 3 -5", "reward video 3 1000000000",
            "reward offerwall 8 0.5", "reward offerwall 8 -2"):
    game.send(bad)
game.send("frames 1")
game.dump()
assert game.quit() == 0
log = game.log()
assert "no settings at %s" % os.path.join(save, "services.json") in log, log
assert log.count("refused") == 5, log
assert read_store(save)["boughtMoneyLeft"] == 50, read_store(save)

# ---- in a level: the reserve is part of the gold shown; a reward lands a frame later
game = Game(binary, save, "--seed", "1", "--start", "level:0:0")
d = game.dump()
level = d["level"]
assert level["reserveGold"] == 50 and level["moneyTotal"] == level["gold"] + 50, level
assert str(level["moneyTotal"]) in d["labels"], d["labels"]
game.send("reward video 3 50")
assert game.dump()["level"]["reserveGold"] == 50, "paid inside the script line"
game.send("frames 1")
d = game.dump()
assert d["level"]["reserveGold"] == 100, d["level"]
assert str(d["level"]["moneyTotal"]) in d["labels"], d["labels"]
assert game.quit() == 0

# ---- a malformed settings file: said in the log, the services run empty, the game plays
broken = os.path.join(work, "broken")
os.makedirs(broken)
with open(os.path.join(broken, "services.json"), "w") as f:
    f.write('{"storePage": ')
game = Game(binary, broken, "--seed", "1", "--start", "level:0:0")
past_tutorial(game, game.dump())
game.send("press Start\\nwave", "frames 30")
d = game.dump()
assert d["level"]["wavesStarted"] == 1, d["level"]
assert game.quit() == 0
assert "are ignored (not JSON)" in game.log(), game.log()

# ---- with settings: a won level's score post opens its page, the text escaped into it
settings = os.path.join(work, "services.json")
with open(settings, "w") as f:
    json.dump({"storePage": "https://store.example/orbit?id=7",
               "shareTwitter": "https://share.example/post?text={text}&url={link}",
               "kit": {"consumerSecret": "s3cret"}}, f)
posted = os.path.join(work, "posted")
game = Game(binary, posted, "--seed", "1", "--start", "level:0:0", "--services", settings)
with open(win_script) as f:
    game.send(*[line.rstrip("\n") for line in f
                if line.strip() and not line.startswith(("#", "dump"))])
d = game.dump()
assert d["window"] == window("QBLevelCompleteWindow"), d["window"]
game.send("press share twitter", "press share facebook")
d = game.dump()
score = read_store(posted)["level_0_0_maxScore"]
text = "I bet you can't beat my score on Orbit Warden TD : %d points. Try it if you dare :)" % score
want = ("https://share.example/post?text=" + quote(text, safe="") +
        "&url=" + quote("https://store.example/orbit?id=7", safe=""))
# Facebook has no address in these settings: nothing opens for it.
assert d["events"]["urls"] == [want], (d["events"]["urls"], want)
assert game.quit() == 0
log = game.log()
assert "settings read from %s" % settings in log and "no shareFacebook address" in log, log
assert "s3cret" not in log, "a key reached the log"
PY
