#!/usr/bin/env bash
# --record and replays: a recorded run replayed with --headless --script alone ends on the same
# dump, for a plain run and one with x2, a pause and a dialog answer; a recording that is cut
# short, edited, run with another seed or from a level that does not exist is refused; a
# recording from a build that showed less of the battle still replays.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

# record NAME SCRIPT-FILE: plays the script from level 0:0 with seed 3, recording it.
record() {
    "$bin" --headless --save-dir "$work/$1-rec" --seed 3 --start level:0:0 \
        --record "$work/$1.replay" --script "$2" >"$work/$1-rec.out" 2>"$work/$1-rec.err"
}
# replay NAME: the recording on a fresh store, with no option but the script.
replay() {
    "$bin" --headless --save-dir "$work/$1-play-$RANDOM" --script "$work/$1.replay" \
        >"$work/$1-play.out" 2>"$work/$1-play.err"
}
same_end() {
    if ! cmp -s <(tail -n 1 "$work/$1-rec.out") <(tail -n 1 "$work/$1-play.out"); then
        echo "$1: the replay ends on another dump"
        diff <(tail -n 1 "$work/$1-rec.out" | tr ',' '\n') <(tail -n 1 "$work/$1-play.out" | tr ',' '\n') | head -20
        exit 1
    fi
}

tutorial='press Next
press Next
press To battle
press slot 1
press Laser
seconds 1
press Start\nwave'

printf '%s\nseconds 25\ndump\n' "$tutorial" >"$work/plain.txt"
record plain "$work/plain.txt"
replay plain
same_end plain
grep -qx 'seed 3' "$work/plain.replay"
grep -qx 'start level:0:0' "$work/plain.replay"
grep -qx 'size 1280x720' "$work/plain.replay"
[ "$(grep -c '^check ' "$work/plain.replay")" -ge 3 ] || { echo "too few check points"; exit 1; }

# x2, a pause with its window closed, a turret sold through the native dialog, a drag; the
# run goes on past a minute so that several check points are met.
cat >"$work/busy.txt" <<SCRIPT
$tutorial
seconds 2
press x2
seconds 4
press pause
frames 20
press close
seconds 3
tap 546 90
frames 5
press Sell
frames 2
dialog 0
frames 10
down 400 300
move 500 320
up 600 340
background
frames 30
foreground
seconds 40
dump
SCRIPT
record busy "$work/busy.txt"
grep -qx 'dialog 0' "$work/busy.replay" || { echo "the dialog answer was not recorded"; exit 1; }
grep -qx 'background' "$work/busy.replay"
grep -q '^move 500 320$' "$work/busy.replay"
replay busy
same_end busy
python3 - "$work/busy-play.out" <<'PY'
import json, sys
level = json.loads(open(sys.argv[1]).read().splitlines()[-1])["level"]
assert level["turrets"] == [], level["turrets"]  # sold
PY

# expect STATUS PATTERN FILE [options]: the replay of FILE stops with STATUS, saying PATTERN.
expect() {
    local want="$1" pattern="$2" file="$3" status=0
    shift 3
    "$bin" --headless --save-dir "$work/bad-$RANDOM" "$@" --script "$file" \
        >/dev/null 2>"$work/err" || status=$?
    if [ "$status" -ne "$want" ] || ! grep -qF -- "$pattern" "$work/err"; then
        echo "$file $*: expected status $want and '$pattern', got $status:"
        cat "$work/err"
        exit 1
    fi
}

lines=$(wc -l <"$work/busy.replay")
head -n $((lines - 1)) "$work/busy.replay" >"$work/no-end.replay"
expect 2 "script line $lines: the recording stops before its 'end'" "$work/no-end.replay"
head -c $(($(wc -c <"$work/busy.replay") / 2)) "$work/busy.replay" >"$work/half.replay"
expect 2 "the recording stops before its 'end'" "$work/half.replay"
# A touch moved: the first check after it finds another game, and names its frame.
awk '!done && /^tap 546 160$/ {print "tap 417 160"; done=1; next} {print}' \
    "$work/busy.replay" >"$work/edited.replay"
expect 4 "at frame 600 the game is not the one recorded" "$work/edited.replay"
sed 's/^check .*/check 0123456789abcdef/' "$work/plain.replay" >"$work/bad-check.replay"
expect 4 "at frame 600" "$work/bad-check.replay"
expect 2 "script line 2: 'seed 3': the script was recorded with this seed" \
    "$work/plain.replay" --seed 4
expect 2 "script line 3: 'start level:0:0'" "$work/plain.replay" --start level:0:1
sed 's/^start .*/start level:7:3/' "$work/plain.replay" >"$work/no-level.replay"
expect 2 "script line 3: 'start level:7:3': the catalogue has no such level" \
    "$work/no-level.replay"
sed 's/^seed 3$/seed 5/' "$work/plain.replay" >"$work/other-seed.replay"
expect 4 "the game is not the one recorded" "$work/other-seed.replay"
printf 'frames 1\nseed 3\n' >"$work/late-header.txt"
expect 2 "script line 2: 'seed 3': a recording's header line belongs before" \
    "$work/late-header.txt"
expect 2 "cannot write the recording" "$work/plain.txt" --record "$work/no/such/dir/x"

# A recording made by a build whose dump had no wave board: what the interface pictures of the
# battle is not in the fingerprint, so it replays through its check.
"$bin" --headless --save-dir "$work/older-build" \
    --script "$(dirname "$0")/scripts/tutorial_recorded_before_the_wave_board.replay" >/dev/null 2>"$work/older.err" ||
    { echo "an older build's recording no longer replays"; cat "$work/older.err"; exit 1; }
