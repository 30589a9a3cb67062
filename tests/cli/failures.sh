#!/usr/bin/env bash
# Exit statuses and messages: bad options and script lines (2), a press of a caption that is
# not on screen (3), a missing font or display (1).
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

# expect STATUS PATTERN [args...] < script : runs the game, checks the status and that stderr
# contains PATTERN.
expect() {
    local want="$1" pattern="$2"
    shift 2
    local status=0
    "$@" 2>"$work/err" >"$work/out" || status=$?
    if [ "$status" -ne "$want" ]; then
        echo "expected status $want, got $status: $*"
        cat "$work/err"
        exit 1
    fi
    if ! grep -qF -- "$pattern" "$work/err"; then
        echo "stderr lacks '$pattern': $*"
        cat "$work/err"
        exit 1
    fi
}

run=("$bin" --headless --save-dir "$work/save" --script -)

expect 2 "script line 3: 'tap 10'" "${run[@]}" <<'SCRIPT'
frames 1
# a comment, then a bad line
tap 10
dump
SCRIPT
[ ! -s "$work/out" ] || { echo "ran past the bad line"; exit 1; }

expect 3 "script line 2: 'press No Such Button'" "${run[@]}" <<'SCRIPT'
frames 1
press No Such Button
SCRIPT

expect 3 "no native dialog" "${run[@]}" <<<'dialog 0'

mkdir "$work/empty"
expect 1 "$work/empty/fonts/pressStart2P_8.fnt" \
    "$bin" --headless --assets "$work/empty" --save-dir "$work/save" --script - <<<'frames 1'

expect 2 "--size" "$bin" --headless --size 12x --save-dir "$work/save"
expect 2 "unknown option '--fullscreen'" "$bin" --fullscreen
expect 2 "cannot read the script" "$bin" --headless --save-dir "$work/save" --script "$work/nope.txt"

"$bin" --help | grep -q -- "--script"

# A window with no display to show it on: one line that says what to do, status 1, instead of an
# invisible game that never ends. (SDL's own offscreen driver stays usable when asked for.)
expect 1 "run with --headless" \
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    "$bin" --save-dir "$work/save" --script - <<<'frames 1'
# (Display libraries may print a line of their own while SDL looks for a display.)
[ "$(grep -c -e '^orbit-warden:' -e 'SdlBackend' "$work/err")" -eq 1 ] ||
    { echo "said more than once:"; cat "$work/err"; exit 1; }

# A script that ends, or quits early, exits 0 and saves the store.
printf 'frames 1\nquit\nframes 1000000\n' | "${run[@]}"
[ -f "$work/save/store.json" ] || { echo "store not saved on quit"; exit 1; }
echo ok
