#!/usr/bin/env bash
# Level 0:0 from scripts that only tap: a laser bought through the shop and the waves started from
# the HUD win the level at normal and at double speed (the x2 toggle tapped after each start), and
# the win is saved with the next level unlocked; starting the waves with nothing built loses it
# and saves nothing.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
scripts="$(dirname "$0")/scripts"

play() {  # NAME SCRIPT: the last dump of the script, on standard output
  "$bin" --headless --seed 1 --save-dir "$work/$1" --start level:0:0 --script "$2" \
    2>"$work/$1.log" | tail -n 1
}

play win "$scripts/level_0_0_win.txt" >"$work/win.json"
sed 's/^press Start\\nwave$/&\npress x2/' "$scripts/level_0_0_win.txt" >"$work/win_x2.txt"
grep -c '^press x2$' "$work/win_x2.txt" | grep -qx 3
play win_x2 "$work/win_x2.txt" >"$work/win_x2.json"
play idle "$scripts/level_0_0_idle.txt" >"$work/idle.json"

python3 - "$work" <<'PY'
import json, os, sys
from driver import read_store, WINDOW_TAGS

work = sys.argv[1]
COMPLETE, LOSE = WINDOW_TAGS["QBLevelCompleteWindow"], WINDOW_TAGS["QBLevelLoseWindow"]


def last(name):
    with open(os.path.join(work, name + ".json")) as f:
        return json.load(f)


for name in ("win", "win_x2"):
    d = last(name)
    level = d["level"]
    assert d["window"]["tag"] == COMPLETE, (name, d["window"])
    assert level["wavesStarted"] == level["wavesTotal"] == 3, (name, level)
    assert level["killed"] > 0 and level["baseHealth"] > 0, (name, level)
    store = read_store(os.path.join(work, name))
    assert store["level_0_0"] >= 2, (name, store)
    assert store["level_0_1"] >= 1, (name, store)

d = last("idle")
assert d["window"]["tag"] == LOSE, d["window"]
assert d["level"]["baseHealth"] == 0 and d["level"]["killed"] == 0, d["level"]
store_path = os.path.join(work, "idle", "store.json")
if os.path.exists(store_path):
    store = read_store(os.path.join(work, "idle"))
    assert store.get("level_0_0", 1) <= 1 and store.get("level_0_1", 0) == 0, store
PY
echo ok
