#!/usr/bin/env bash
# Screenshots of every menu scene and window and of a battle with its windows, at 800x480,
# 1280x720, 1920x1080 and 2340x1080 (or the sizes given), into build/screens/WxH/: the menus,
# the settings window (from the main menu and from the pause window), the tutorial pages, the
# shop, a turret's window and its move, buying a place, the pause window, a new turret's
# notice, wins with one, two and three stars and a perfect one (with and without stocks
# earned), a defeat before and after its countdown, a survival defeat, and a battle with each
# comfort setting on, the colour-blind aid's also as protanopes, deuteranopes and tritanopes see
# it (battle_colour_aid-protanopia.png and the two others).
# Uses build/orbit-warden and build/tools/colourvision/colourvision (built first if missing);
# each size plays on stores of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/orbit-warden
[ -x "$bin" ] || ./scripts/build.sh
vision=build/tools/colourvision/colourvision
[ -x "$vision" ] || cmake --build build --target colourvision >/dev/null
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(800x480 1280x720 1920x1080 2340x1080)
out=build/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # SIZE SAVE_DIR OPTIONS... < script
    local size=$1 save=$2
    shift 2
    "$bin" --headless --size "$size" --save-dir "$save" "$@" --script - >/dev/null 2>"$work/err" ||
        { cat "$work/err" >&2; echo "screens: the run at $size failed" >&2; exit 1; }
}

# A player well into the first zone: levels won with every rating, the rest locked, every
# ship met, so that the menus show their stars, badges, padlocks and the whole bestiary.
seasoned() { # SAVE_DIR
    printf 'frames 1\n' | run 800x480 "$1"
    python3 - "$1/store.json" <<'PY'
import json, sys
path = sys.argv[1]
store = json.load(open(path))
store["knownEnemyEnumIndex"] = 11
for index, status in enumerate([5, 4, 3, 2, 1]):
    store["level_0_%d" % index] = status
json.dump(store, open(path, "w"), indent=2)
PY
}

# A laser on slot 1 of level 0:1, which lets it grow one level: its info window with the
# next level's figures and its range strip. Turrets are tapped, not pressed, so a first
# run finds where the turret stands on this screen.
turret_windows() { # SIZE DIR
    local size=$1 dir=$2 prelude at
    prelude=$'frames 30\npress Ok\nframes 60\npress slot 1\nframes 10\npress Laser\nframes 90'
    at=$(printf '%s\ndump\n' "$prelude" |
        "$bin" --headless --size "$size" --save-dir "$work/turret-find-$size" --start level:0:1 \
            --seed 1 --script - 2>"$work/err" |
        python3 -c 'import json, sys
dump = json.loads([l for l in sys.stdin if l.startswith("{")][-1])
turret = dump["level"]["turrets"][0]
print(turret["x"], turret["y"] + 10)') ||
        { cat "$work/err" >&2; echo "screens: no turret at $size" >&2; exit 1; }
    run "$size" "$work/turret-$size" --start level:0:1 --seed 1 <<SCRIPT
$prelude
tap $at
frames 10
screenshot $dir/turret_info_upgrade.png
SCRIPT
}

# The windows of a battle that need a plan to reach: played through the script driver, which
# reads each dump back, so that a turret is tapped where it stands and the outcome windows
# wait for the end of the level.
outcomes() { # SIZE DIR WORK
    PYTHONPATH=tests/cli/lib python3 - "$bin" "$@" <<'PY' || { echo "screens: the battle windows at $1 failed" >&2; exit 1; }
import json, os, sys
from driver import Game, captions, past_tutorial, play_to_outcome

binary, size, out, work = sys.argv[1:]
os.makedirs(work, exist_ok=True)


def game(name, start, *options, **store):
    """A game at `start` with `options` on a store of its own, with `store` written into it
    first."""
    save = os.path.join(work, name)
    if store:
        first = Game(binary, save, "--size", size)
        first.send("frames 1")
        first.quit()
        path = os.path.join(save, "store.json")
        values = json.load(open(path))
        values.update(store)
        json.dump(values, open(path, "w"))
    return Game(binary, save, "--size", size, "--start", start, "--seed", "1", *options)


def shot(g, name, frames=5):
    g.send("frames %d" % frames, "screenshot %s/%s.png" % (out, name))


def build(g, slots):
    for slot in slots:
        g.send("press slot %d" % slot, "frames 5", "press Laser", "frames 5")


RICH = {"mines": 9, "meteors": 9, "boughtMoneyLeft": 5000}

# A turret's window, its move, buying a place, and the page after the first wave.
g = game("turrets", "level:0:0", **RICH)
d = past_tutorial(g, g.dump())
build(g, [1, 2])
g.send("frames 60")
turret = g.dump()["level"]["turrets"][0]
g.send("tap %g %g" % (turret["x"], turret["y"] + 4))
shot(g, "turret_info")
g.send("press Move")
shot(g, "turret_move")
g.send("press close", "frames 5", "press slot 4")
shot(g, "slot_buy")
g.send("press No", "frames 5", "press Start\\nwave", "press mines")
d = g.dump()
while d["window"] is None:
    g.send("frames 10")
    d = g.dump()
shot(g, "tutorial_4")
g.quit()

# The second level's page, and the third level's notice of its new turret.
g = game("second", "level:0:1", level_0_0=2, level_0_1=1)
shot(g, "tutorial_5")
g.quit()
g = game("third", "level:0:2", level_0_0=2, level_0_1=2, level_0_2=1)
d = g.dump()
assert d["window"]["class"] == "QBNewTurretsWindow", d["window"]
shot(g, "new_turret")
g.quit()

# Wins of each rating, by the turrets built and the waves mined (level 0:0, seed 1); the
# first win of a level earns stocks, shown in the window; a second perfect win earns none.
for name, slots, mines in [("win_1_star", [1], {}), ("win_2_stars", [], {1, 3}),
                           ("win_3_stars", [2], {1, 3}), ("win_perfect", [1, 2], {})]:
    g = game(name, "level:0:0", **RICH)
    past_tutorial(g, g.dump())
    build(g, slots)
    d = play_to_outcome(g, {wave: "mines" for wave in mines})
    assert d["window"]["class"] == "QBLevelCompleteWindow", (name, d["window"])
    shot(g, name, 90)  # the stars fill within about a second
    if name == "win_perfect":
        g.send("press Restart", "frames 5")
        past_tutorial(g, g.dump())
        build(g, slots)
        play_to_outcome(g, {})
        shot(g, "win_perfect_again", 90)
    g.quit()

# A defeat: its repairs (a free video among them) while it counts down, then its ways out.
g = game("defeat", "level:0:0", "--rewarded-video", "on")
d = play_to_outcome(g, {})
assert d["window"]["class"] == "QBLevelLoseWindow", d["window"]
shot(g, "defeat_countdown", 1)
shot(g, "defeat", 6 * 60)
g.quit()

# Survival without a defence, to its end.
g = game("survival", "survival", level_0_8=1)
g.send("frames 60", "press Start\\nwave")
d = g.dump()
while d["window"] is None:
    g.send("frames 30")
    d = g.dump()
assert d["window"]["class"] == "QBLevelLoseWindow", d["window"]
shot(g, "survival_defeat_countdown", 1)
shot(g, "survival_defeat", 6 * 60)
g.quit()
PY
}

for size in "${sizes[@]}"; do
    dir="$out/$size"
    mkdir -p "$dir"
    rm -f "$dir"/*.png
    menus="$work/menus-$size"
    seasoned "$menus"
    run "$size" "$menus" <<SCRIPT
frames 200
screenshot $dir/main_menu.png
press Settings
frames 5
screenshot $dir/settings.png
press close
frames 2
press Play
frames 30
screenshot $dir/play_window.png
press Survival
frames 5
screenshot $dir/play_window_survival_locked.png
press Campaign
frames 30
screenshot $dir/level_select.png
press level 9
frames 5
screenshot $dir/level_select_locked_notice.png
seconds 3.5
press next zone
frames 5
screenshot $dir/level_select_zone_2.png
press Reset
frames 2
screenshot $dir/level_select_reset_question.png
dialog 1
press Back
frames 30
press Bestiary
frames 30
screenshot $dir/bestiary.png
press enemy 1
frames 5
screenshot $dir/enemy_card_1.png
press close
press enemy 7
frames 5
screenshot $dir/enemy_card_7.png
press close
press enemy 12
frames 5
screenshot $dir/enemy_card_12.png
SCRIPT

    # The first level: its tutorial pages, the shop, a turret, a wave under way, the pause
    # window, and the page that follows the first wave.
    run "$size" "$work/battle-$size" --start level:0:0 --seed 1 <<SCRIPT
frames 5
screenshot $dir/tutorial_1.png
press Next
frames 5
screenshot $dir/tutorial_2.png
press Next
frames 5
screenshot $dir/tutorial_3.png
press To battle
frames 120
screenshot $dir/battle_start.png
press slot 1
frames 10
screenshot $dir/shop.png
press Laser
frames 10
press Start\nwave
seconds 6
screenshot $dir/battle_wave.png
press pause
frames 10
screenshot $dir/pause.png
press Settings
frames 5
screenshot $dir/pause_settings.png
press close
frames 2
press close
seconds 40
screenshot $dir/battle_later.png
SCRIPT

    run "$size" "$work/survival-$size" --start survival --seed 1 <<SCRIPT
frames 120
screenshot $dir/survival_start.png
press Start\nwave
seconds 20
screenshot $dir/survival_wave.png
SCRIPT

    # A battle with each comfort setting on: the second zone's fourth level, which stands all
    # three turret types on its slots and sends a ship that takes a whole
    # base about 45 s in.
    for setting in calmMotion colourAid largeTouch; do
        save="$work/$setting-$size"
        mkdir -p "$save"
        printf '{"%s": true}\n' "$setting" >"$save/store.json"
        name=$(printf '%s' "$setting" | sed 's/\([A-Z]\)/_\L\1/g')
        run "$size" "$save" --start level:1:3 --seed 1 <<SCRIPT
frames 60
press Start\nwave
seconds 52
screenshot $dir/battle_$name.png
SCRIPT
    done
    "$vision" "$dir/battle_colour_aid.png" "$dir/battle_colour_aid" >/dev/null
    turret_windows "$size" "$dir"
    outcomes "$size" "$dir" "$work/outcomes-$size"
    echo "$dir: $(ls "$dir" | wc -l) screenshots"
done
