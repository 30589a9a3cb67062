#!/usr/bin/env bash
# --start opens each first scene (a scene this build lacks, or a level beyond the catalogue,
# opens the main menu and says so); without --save-dir the store goes under $XDG_DATA_HOME,
# else under ~/.local/share; a script may come from a file.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

printf 'frames 1\ndump\n' >"$work/look.txt"

# target; the scene type and level (pack:index:freeMode, or - for none) it opens; whether it
# falls back to the main menu: no, may (its scene is still to come) or must (no such level).
while read -r target type level fallback; do
    "$bin" --headless --save-dir "$work/save" --start "$target" --script "$work/look.txt" \
        >"$work/out" 2>"$work/err"
    python3 - "$work/out" "$work/err" "$target" "$type" "$level" "$fallback" <<'PY'
import json, sys
out, err, target, scene_type, level, fallback = sys.argv[1:]
d = json.load(open(out))
logged = "start: no scene for '%s'; starting the main menu" % target in open(err).read()
fell_back = fallback == "must" or (fallback == "may" and d["scene"] == "QBMainMenu")
assert logged == fell_back, (target, d["scene"], logged)
if fell_back:
    scene_type, level = "1", "-"
    assert d["scene"] == "QBMainMenu", (target, d["scene"])
lv = d["level"]
got = "-" if lv is None else "%d:%d:%s" % (lv["pack"], lv["index"], str(lv["freeMode"]).lower())
assert (d["sceneType"], got) == (int(scene_type), level), (target, d["sceneType"], got)
assert d["previousSceneType"] == 0, d
PY
done <<'TABLE'
menu       1 -         no
levels     1 -         no
bestiary   3 -         no
survival   2 1:9:true  no
level:0:0  2 0:0:false no
level:1:9  2 1:9:false no
level:1:10 1 -         must
level:2:0  1 -         must
TABLE

# The default save directory: env settings, then where the store must appear.
default_dir() {
    local want="$1"
    shift
    env "$@" "$bin" --headless --script "$work/look.txt" >/dev/null 2>&1
    [ -f "$want/store.json" ] || { echo "no store in $want with $*"; exit 1; }
}
default_dir "$work/xdg/orbit-warden" XDG_DATA_HOME="$work/xdg" HOME="$work/h1"
default_dir "$work/h2/.local/share/orbit-warden" -u XDG_DATA_HOME HOME="$work/h2"
default_dir "$work/h3/.local/share/orbit-warden" XDG_DATA_HOME= HOME="$work/h3"
echo ok
