#!/usr/bin/env bash
# The built-in player: level 0:0 and level 0:6 won at x1, x2 and x4, the lines of a run repeated
# byte for byte apart from the wall-clock figures, a won first play spending no stock and
# earning what a first win earns, a replay with another build order winning what the first play
# lost, a first play nearly won saved by the repair, the meteor strikes and mines kept from a
# level's first play and spent one at most by its second, capped lasers sold through the native
# dialog and rebuilt as plasma, the player's own store left untouched when no --save-dir is
# given, and bad targets refused with status 2.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

for target in level:0:0 level:0:6; do
  for speed in 1 2 4; do
    name="${target//:/_}_x$speed"
    "$bin" --headless --seed 1 --save-dir "$work/$name" --autoplay "$target" --speed "$speed" \
      >"$work/$name.jsonl" 2>"$work/$name.log"
  done
done
"$bin" --headless --seed 1 --save-dir "$work/again" --autoplay level:0:6 --speed 2 \
  >"$work/again.jsonl" 2>/dev/null
"$bin" --headless --seed 3 --save-dir "$work/replay" --autoplay level:1:7 >"$work/replay.jsonl" \
  2>/dev/null
"$bin" --headless --seed 1 --save-dir "$work/repaired" --autoplay level:1:0 \
  >"$work/repaired.jsonl" 2>/dev/null
"$bin" --headless --seed 1 --save-dir "$work/struck" --autoplay level:1:3 >"$work/struck.jsonl" \
  2>/dev/null
"$bin" --headless --seed 1 --save-dir "$work/sold" --autoplay level:0:9 >"$work/sold.jsonl" \
  2>/dev/null
HOME="$work/home" XDG_DATA_HOME="" "$bin" --headless --seed 1 --autoplay level:0:0 \
  >"$work/fresh.jsonl" 2>/dev/null

python3 - "$work" <<'PY'
import json, os, sys
from driver import read_store

work = sys.argv[1]
WALL = ("wallSeconds", "ratio")


def lines(name):
    with open(os.path.join(work, name + ".jsonl")) as f:
        return [json.loads(line) for line in f]


def stocks(store):
    return (store["meteors"], store["mines"], store["healths"])


def with_earned(held, status, pack):
    """The stocks `held` and what a level's first win rated `status` earns: minefields (two in
    the first pack, four in the second), a meteor strike at three stars or better, a repair for
    a perfect win."""
    meteors, mines, healths = held
    return (meteors + (status >= 4), mines + (2 if pack == 0 else 4), healths + (status == 5))


def field_stocks(play):
    return play["stocks"][0] + play["stocks"][1]


def without_wall(value):
    if isinstance(value, dict):
        return {k: without_wall(v) for k, v in value.items() if k not in WALL}
    return value


for level, target in (("level_0_0", "level_0_0"), ("level_0_6", "level_0_6")):
    for speed in (1, 2, 4):
        name = "%s_x%d" % (target, speed)
        *plays, summary = lines(name)
        assert [p["level"] for p in plays] == [level], (name, plays)
        play = plays[0]
        assert play["won"] and play["attempt"] == 1, (name, play)
        assert 2 <= play["status"] <= 5 and play["score"] > 0, (name, play)
        assert 0 < play["baseHealth"] and play["killed"] <= play["enemiesTotal"], (name, play)
        assert abs(play["gameSeconds"] - play["frames"] / 60) < 0.001, (name, play)
        s = summary["summary"]
        assert (s["levels"], s["won"], s["plays"]) == (1, 1, 1), (name, s)
        assert s["ratio"] > 0 and s["gameSeconds"] == play["gameSeconds"], (name, s)
        # The win is saved as a player's would be.
        store = read_store(os.path.join(work, name))
        assert store[level] == play["status"], (name, store)
        # A first play keeps the new player's stocks for a level that beats the player, and
        # adds what its win earns.
        assert play["stocks"] == [1, 2, 1], play
        assert stocks(store) == with_earned((1, 2, 1), play["status"], 0), (name, store)
        # Nothing was capped: nothing sold, and the line says nothing of it.
        assert "sold" not in play, (name, play)

# Level 1:7 (seed 3) beats the first play; a replay opening with a build order of the coach's
# wins within a few plays. The first play spends no stock, the second one meteor strike or
# minefield at most, and the win earns the second pack's minefields.
*lost, replay = lines("replay")[:-1]
assert lost and not any(p["won"] for p in lost), lost
assert replay["won"] and replay["attempt"] <= 5, replay
plays = lost + [replay]
assert plays[0]["stocks"] == [1, 2, 1], plays[0]
if len(plays) > 1:
    assert plays[1]["stocks"] == plays[0]["stocks"], plays[:2]
if len(plays) > 2:
    assert field_stocks(plays[1]) - field_stocks(plays[2]) <= 1, plays[1:3]
store = read_store(os.path.join(work, "replay"))
assert store["mines"] >= 4 and store["level_1_7_firstWinRewarded"] is True, store

# Level 1:0's first play loses its base with 57 of 59 ships destroyed: the repair brings the
# base back and the play is won, perfect; the meteor strike and mines stay in stock.
play = lines("repaired")[0]
assert play["won"] and play["attempt"] == 1 and play["killed"] == 57, play
store = read_store(os.path.join(work, "repaired"))
assert stocks(store) == with_earned((1, 2, 0), play["status"], 1), store

# Level 1:3's first play falls to one big ship (its hit takes more than the whole base) with 22
# of 113 destroyed, too early for the repair and with no stock spent; a replay wins.
*lost, won = lines("struck")[:-1]
assert lost and not lost[0]["won"] and lost[0]["killed"] == 22, lost[:1]
assert all(not p["won"] for p in lost) and won["won"], won
assert (lost + [won])[1]["stocks"] == [1, 2, 1], lost + [won]

# Level 0:9 caps every type at level 3, where a laser has about half a plasma turret's fire:
# once its lasers are capped and the gold is there, plays sell them one at a time (the sale
# asks through the native dialog, answered by its "Yes") and build plasma on the slot; never
# while a ship that would take the whole base is on the field.
first = lines("sold")[0]
assert first["sold"] >= 1 and first["killed"] >= 80, first

# A faster speed plays more ticks a displayed frame, never longer ones: each tick is the same
# battle time, so the level takes about as many ticks at every speed (the player's presses of
# the speed button shift its later taps by a few ticks, and with them the game).
for speed in (2, 4):
    fast, normal = lines("level_0_6_x%d" % speed)[0], lines("level_0_6_x1")[0]
    assert abs(fast["frames"] - normal["frames"]) < 0.05 * normal["frames"], (fast, normal)
assert [without_wall(l) for l in lines("again")] == [without_wall(l) for l in lines("level_0_6_x2")]
# Without --save-dir the run plays on a store of its own and leaves none behind.
assert lines("fresh")[0]["won"]
assert not os.path.exists(os.path.join(work, "home")), os.listdir(os.path.join(work, "home"))
PY

refused() {  # the player refuses these before playing, with status 2
  local status=0
  "$bin" "$@" >"$work/refused.out" 2>"$work/refused.err" || status=$?
  [[ $status -eq 2 ]] || { echo "status $status for $*"; cat "$work/refused.err"; exit 1; }
  [[ ! -s "$work/refused.out" ]] || { echo "output for $*"; exit 1; }
}
refused --headless --autoplay level:9:0
refused --headless --autoplay level:0:10
refused --headless --autoplay menu
refused --autoplay campaign
refused --headless --autoplay campaign --speed 5
refused --headless --autoplay campaign --speed 0
refused --headless --speed 2
echo ok
