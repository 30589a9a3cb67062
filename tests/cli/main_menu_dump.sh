#!/usr/bin/env bash
# The game starts headless on the main menu; a dump reports the scene, its type, the menu
# music and the interface scale that follows the visible height.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
save="$work/save"

check() {
    local size="$1" scale="$2"
    local out
    out="$(printf 'frames 2\ndump\n' | "$bin" --headless --size "$size" --save-dir "$save" --script -)"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "dump is not one line: $out"; exit 1; }
    python3 - "$out" "$size" "$scale" <<'PY'
import json, sys
d = json.loads(sys.argv[1])
w, h = (int(v) for v in sys.argv[2].split("x"))
expect = {"guiScale": int(sys.argv[3]), "scene": "QBMainMenu", "sceneType": 1,
          "previousSceneType": 0, "music": "sound/music_menu", "visibleSize": [w, h],
          "frame": 2, "level": None, "soundEnabled": True, "musicEnabled": True,
          "fasterSpeeds": False, "calmMotion": False, "colourAid": False, "largeTouch": False}
bad = {k: (d.get(k), v) for k, v in expect.items() if d.get(k) != v}
assert not bad, bad
assert isinstance(d["guiScale"], int), d["guiScale"]
for key in ("controls", "labels", "window", "dialog", "events"):
    assert key in d, key
assert set(d["events"]) == {"sounds", "analytics", "urls"}, d["events"]
PY
}

check 1280x900 3
check 1280x800 2
check 480x300 1
# The literal form tools grep for.
printf 'frames 2\ndump\n' | "$bin" --headless --size 1280x900 --save-dir "$save" --script - |
    grep -q '"guiScale": 3'
echo ok
