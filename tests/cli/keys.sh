#!/usr/bin/env bash
# The desktop's keys press the buttons they stand for: a run driven by keys prints the same
# dumps (sounds and analytics included) as the run that taps those buttons, and a key whose
# button is not on screen does nothing. Esc closes whatever window is open, a tutorial page
# included.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

# both NAME START TAPS KEYS: runs the two scripts (one command a line, a dump after each) and
# compares their output.
both() {
    local name="$1" start="$2"
    for side in taps keys; do
        local lines="$3"
        [ "$side" = keys ] && lines="$4"
        sed 's/$/\nframes 3\ndump/' <<<"$lines" |
            "$bin" --headless --seed 5 --start "$start" --save-dir "$work/$name-$side" \
                --script - >"$work/$name-$side.out" 2>/dev/null
    done
    if ! cmp -s "$work/$name-taps.out" "$work/$name-keys.out"; then
        echo "$name: keys and taps differ"
        diff "$work/$name-taps.out" "$work/$name-keys.out" | cut -c1-300 | head
        exit 1
    fi
}

# In battle: the new turret's notice closed, the wave, x2, the pause window and its close, the
# super weapons and a repair.
both battle level:0:2 \
'press close
press Start\nwave
press x2
press pause
press close
press mines
press meteors
press health
press x2' \
'key esc
key space
key f
key esc
key esc
key m
key r
key h
key f'

# Esc goes back from the level select and the bestiary, closes the play window, and does
# nothing on the main menu itself; Space has no button there.
both menus levels \
'press Back
press Play
press close
frames 1
press Bestiary
press Back' \
'key esc
press Play
key esc
key esc
press Bestiary
key esc'
# Esc closes a tutorial page as it closes any window: the second page, rather than turning
# back to the first, ends the lesson there.
both tutorial level:0:0 \
'press Next
press close' \
'press Next
key esc'
python3 - "$work/tutorial-keys.out" <<'PY'
import json, sys
dumps = [json.loads(line) for line in open(sys.argv[1])]
assert dumps[0]["window"]["class"] == "QBTutorialWindow2", dumps[0]["window"]
assert dumps[1]["window"] is None and dumps[1]["level"]["paused"] is False, dumps[1]["window"]
PY

grep -q '"scene": "QBMainMenu"' "$work/menus-keys.out"
grep -q '"scene": "QBBestiaryMenu"' "$work/menus-keys.out"
# The battle's keys did act: x2 went on, the pause window opened, a stock was spent.
python3 - "$work/battle-keys.out" <<'PY'
import json, sys
from driver import WINDOW_TAGS
dumps = [json.loads(line) for line in open(sys.argv[1])]
assert dumps[2]["level"]["gameSpeed"] == 2, dumps[2]["level"]["gameSpeed"]
assert dumps[3]["window"]["tag"] == WINDOW_TAGS["QBLevelPauseWindow"], dumps[3]["window"]
assert dumps[4]["window"] is None
spent = [d["level"]["mines"] + d["level"]["meteors"] + d["level"]["healths"] for d in dumps]
assert spent[-1] < spent[0], spent
PY
