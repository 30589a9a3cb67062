#!/usr/bin/env bash
# Writes docs/balance.md: the built-in player's campaign for seeds 1 to 5 at x1, x2 and x4, one
# table a seed with the three speeds side by side (won, stars, score, base health left, game
# time for each level) and one of the plays each level needed and the stocks held at its start,
# the rule of the stocks earned, then the summary of each run and of five more seeds. Builds
# first unless BUILD=0; runs up to JOBS campaigns at once.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ "${BUILD:-1}" == 0 ]] || ./scripts/build.sh >/dev/null
bin=build/orbit-warden
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

for speed in 1 2 4; do
  for seed in 1 2 3 4 5 11 23 42 77 1000; do
    echo "$seed $speed"
  done
done | xargs -P "${JOBS:-4}" -n 2 sh -c \
  "'$bin' --headless --seed \"\$0\" --speed \"\$1\" --autoplay campaign >'$out'/run_\$0_\$1.jsonl 2>/dev/null"

python3 - "$out" >docs/balance.md <<'PY'
import json, os, sys

out = sys.argv[1]
SEEDS, SPEEDS = tuple(range(1, 6)), (1, 2, 4)
MORE_SEEDS = (11, 23, 42, 77, 1000)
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


def plays_cell(plays):
    """How many plays the level took, and the stocks held as its first began."""
    meteors, mines, healths = plays[0]["stocks"]
    lost = "" if plays[-1]["won"] else ", lost"
    return "%d%s (%d/%d/%d)" % (len(plays), lost, meteors, mines, healths)


runs = {(seed, speed): run(seed, speed) for seed in SEEDS + MORE_SEEDS for speed in SPEEDS}
print("# Balance: the built-in player's campaign")
print()
print("Written by `scripts/balance.sh` (do not edit by hand): `build/orbit-warden --headless "
      "--autoplay campaign --seed N --speed S` for seeds 1 to 5 at x1, x2 and x4 (the player "
      "presses the speed button at every wave start until it reaches the speed), each run on a "
      "fresh store carried from level to level. A cell is the level's last play: won or lost, "
      "the rating, the score, the base health left and the game time (60 ticks a second at "
      "every speed: a faster speed plays more ticks a displayed frame, never longer ones), and "
      "which play won it when the first did not. A lost level is played again, up to 40 plays, each following a variation of "
      "the build orders that got furthest before (what the gold went to, in order), then the "
      "campaign goes on to the next level. Stocks start as a new player's (one meteor strike, "
      "two minefields, one repair) and grow by the rewards below, as for any player: a level's "
      "first play spends none, its second one meteor strike or minefield at most, in an "
      "emergency; its third presses with half the strikes and minefields held (mines for every "
      "three ships on the field, meteors for every six, besides the emergencies) and spends a "
      "repair whenever its base falls, and later plays press with all of them. Otherwise the "
      "repair goes to a play whose base falls with nearly every ship destroyed and none on the "
      "field whose hit alone would take a whole base. A capped turret may be sold and rebuilt "
      "as another type; the line's `sold` counts them.")
print()
print("## Stocks earned by play")
print()
print("A player earns stocks by first-time achievements only, once per level and player, so "
      "nothing can be farmed by replaying an easy level (`QBStockRewards::kRewards`, the one "
      "table of the rule):")
print()
print("| achievement | first pack | second pack |")
print("|---|---|---|")
print("| a level's first win | 2 minefields | 4 minefields |")
print("| the first time a level reaches three stars or perfect | 1 meteor strike | "
      "1 meteor strike |")
print("| the first time a level is perfect | 1 repair | 1 repair |")
print()
print("The level-complete window shows what the win earned, with each stock's icon, in a row "
      "over its buttons; the HUD counters show the new stocks. A granted reward is marked "
      "under a new key (the level key followed by `_firstWinRewarded`, `_threeStarsRewarded` "
      "or `_perfectRewarded`); a store from before the rewards lacks them, and its levels earn "
      "their rewards when next won. A reset (new game) keeps the marks: it keeps the stocks "
      "too (it only tops them up), so the player keeps what they earned, and handing the "
      "rewards out again would let a reset and a replay of the first levels farm them. "
      "Survival earns nothing.")
print()
print("Changes from the design: the stocks earned (the design gives a player one meteor "
      "strike, two minefields and one repair for the whole campaign and no way to earn more "
      "but the platform's rewarded videos); the level-complete window 26 units taller when a "
      "win earned stocks, for their row; the 0.2 s pause between a battery's cannons divided "
      "by the game speed like every other battle delay (the design kept it in real time, so "
      "x2 fired up to 17 % less); mines where the formula puts them again (x = first mount + "
      "speed unit x (r mod 100) / 100 x 0.8; at 800 x 480 the last places would put the mine "
      "across the right edge, so there it is laid at the edge); the free-repair video "
      "(network 11) restores the base whatever amount it reports, the gold bounds applying "
      "to gold only. No level row, wave table, price, sell value or ship changed.")
print()
print("Where the speeds differ it is the player, not the game: every tick is the same battle "
      "time at every speed and the same inputs on the same ticks play the same level (a test "
      "holds the game to it), but the presses of the speed button at each wave start take "
      "ticks of their own, so every later tap, and every random draw after it, comes a few "
      "ticks later at x2 and later again at x4.")
levels = []
for play in runs[(1, 1)][0]:
    if play["level"] not in levels:
        levels.append(play["level"])


def speeds_table(seed, show):
    """A row a level, a column a speed, each cell what `show` makes of the level's plays."""
    print("| level | " + " | ".join("x%d" % v for v in SPEEDS) + " |")
    print("|---|" + "---|" * len(SPEEDS))
    for level in levels:
        cells = []
        for speed in SPEEDS:
            plays = [p for p in runs[(seed, speed)][0] if p["level"] == level]
            cells.append(show(plays) if plays else "not reached")
        print("| %s | %s |" % (level, " | ".join(cells)))


for seed in SEEDS:
    print()
    print("## Seed %d" % seed)
    print()
    speeds_table(seed, cell)
    print()
    print("Plays each level needed (stocks held at its start: meteor strikes/minefields/"
          "repairs), seed %d:" % seed)
    print()
    speeds_table(seed, plays_cell)
print()
print("## Runs")
print()
print("Seeds 1 to 5 as above, then five more whose level tables are left out.")
print()
print("| seed | speed | levels won | plays | game seconds | wall seconds | ratio |")
print("|---|---|---|---|---|---|---|")
for seed in SEEDS + MORE_SEEDS:
    for speed in SPEEDS:
        s = runs[(seed, speed)][1]
        print("| %d | x%d | %d of %d | %d | %g | %g | %g |" % (
            seed, speed, s["won"], s["levels"], s["plays"], s["gameSeconds"],
            s["wallSeconds"], s["ratio"]))
PY
echo "wrote docs/balance.md"
