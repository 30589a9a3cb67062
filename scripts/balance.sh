#!/usr/bin/env bash
# Writes docs/balance.md: the built-in player's campaign for seeds 1 to 5 at both speeds, one
# table a speed (won, stars, score, base health left, game time for each level and seed), then
# the summary of each run. Builds first unless BUILD=0; runs up to JOBS campaigns at once.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ "${BUILD:-1}" == 0 ]] || ./scripts/build.sh >/dev/null
bin=build/orbit-warden
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

for speed in 1 2; do
  for seed in 1 2 3 4 5; do
    echo "$seed $speed"
  done
done | xargs -P "${JOBS:-4}" -n 2 sh -c \
  "'$bin' --headless --seed \"\$0\" --speed \"\$1\" --autoplay campaign >'$out'/run_\$0_\$1.jsonl 2>/dev/null"

python3 - "$out" >docs/balance.md <<'PY'
import json, os, sys

out = sys.argv[1]
SEEDS, SPEEDS = range(1, 6), (1, 2)
STARS = {2: "1 star", 3: "2 stars", 4: "3 stars", 5: "perfect"}


def run(seed, speed):
    with open(os.path.join(out, "run_%d_%d.jsonl" % (seed, speed))) as f:
        lines = [json.loads(line) for line in f]
    return lines[:-1], lines[-1]["summary"]


def cell(plays):
    """The level's last play decides; a win after a restart says so."""
    last = plays[-1]
    if not last["won"]:
        return "lost (%d/%d killed, %gs)" % (last["killed"], last["enemiesTotal"],
                                            last["gameSeconds"])
    again = " (play %d)" % last["attempt"] if last["attempt"] > 1 else ""
    return "won, %s, %d, base %g, %gs%s" % (STARS.get(last["status"], "?"), last["score"],
                                           last["baseHealth"], last["gameSeconds"], again)


runs = {(seed, speed): run(seed, speed) for seed in SEEDS for speed in SPEEDS}
print("# Balance: the built-in player's campaign")
print()
print("Written by `scripts/balance.sh` (do not edit by hand): `build/orbit-warden --headless "
      "--autoplay campaign --seed N --speed S` for seeds 1 to 5 at both speeds, each run on a "
      "fresh store carried from level to level. A cell is the level's last play: won or lost, "
      "the rating, the score, the base health left and the game time (60 frames a second; at "
      "x2 the battle runs twice as fast in that time), and which play won it when the first "
      "did not. A lost level is played again, up to 40 plays, each following a variation of "
      "the build orders that got furthest before (what the gold went to, in order), then the "
      "campaign goes on to the next level. Stocks (one meteor strike, two minefields, one "
      "repair) are those of a new player and are never refilled during the campaign; the "
      "meteor strike and the mines wait for a level's 31st play and later, and a level gets "
      "one of them at most; the repair goes to any play whose base falls with nearly every "
      "ship destroyed and none on the field whose hit alone would take a whole base. A capped "
      "turret may be sold and rebuilt as another type; the line's `sold` counts them.")
for speed in SPEEDS:
    print()
    print("## Speed %s" % ("x1" if speed == 1 else "x2 (pressed at every wave)"))
    print()
    print("| level | " + " | ".join("seed %d" % s for s in SEEDS) + " |")
    print("|---|" + "---|" * len(SEEDS))
    levels = []
    for play in runs[(1, speed)][0]:
        if play["level"] not in levels:
            levels.append(play["level"])
    for level in levels:
        cells = [cell([p for p in runs[(s, speed)][0] if p["level"] == level]) for s in SEEDS]
        print("| %s | %s |" % (level, " | ".join(cells)))
print()
print("## Runs")
print()
print("| seed | speed | levels won | plays | game seconds | wall seconds | ratio |")
print("|---|---|---|---|---|---|---|")
for seed in SEEDS:
    for speed in SPEEDS:
        s = runs[(seed, speed)][1]
        print("| %d | x%d | %d of %d | %d | %g | %g | %g |" % (
            seed, speed, s["won"], s["levels"], s["plays"], s["gameSeconds"],
            s["wallSeconds"], s["ratio"]))
PY
echo "wrote docs/balance.md"
