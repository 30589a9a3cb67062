#!/usr/bin/env bash
# Screenshots of every menu scene and window and of a battle with its windows, at 800x480,
# 1280x720, 1920x1080 and 2340x1080 (or the sizes given), into build/screens/WxH/, and of a
# battle with each comfort setting on; the colour-blind aid's battle also as protanopes,
# deuteranopes and tritanopes see it (battle_colour_aid-protanopia.png and the two others).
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
    echo "$dir: $(ls "$dir" | wc -l) screenshots"
done
