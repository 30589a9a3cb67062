#!/usr/bin/env bash
# A window on a virtual display, played by synthetic clicks and keys while recorded, then the
# recording replayed headless: the replay ends on the same dump as the window did. Skipped when
# no virtual display can start: a line says why, and status 77 makes ctest report a skip.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

timeout 60 python3 - "$bin" "$work" <<'PY'
import json, os, subprocess, sys, time

binary, work = sys.argv[1], sys.argv[2]

# -displayfd: the server picks a free display number and writes it once it accepts clients.
xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24",
                         "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                        text=True)
number = xvfb.stdout.readline().strip()
if not number:
    print("skipped: Xvfb could not start (status %s)" % xvfb.wait())
    sys.exit(77)
env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
env.pop("WAYLAND_DISPLAY", None)
# The X and GL driver libraries a window loads keep a few allocations to the end, outside our
# code; under the sanitizers the window's run does not count those as leaks (the headless replay
# below still checks ours).
env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))

recording = os.path.join(work, "desktop.replay")
err = open(os.path.join(work, "window.err"), "w")
game = subprocess.Popen([binary, "--save-dir", os.path.join(work, "window-store"), "--seed", "4",
                         "--start", "level:0:0", "--size", "1280x720", "--record", recording,
                         "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        stderr=err, env=env, text=True)

def fail(message):
    game.kill()
    xvfb.kill()
    err.close()
    sys.exit(message + "\n--- game's log:\n" + open(err.name).read())

def dump(frames=5):
    game.stdin.write("frames %d\ndump\n" % frames)
    game.stdin.flush()
    line = game.stdout.readline()
    if not line:
        fail("the window run stopped: status %s" % game.wait())
    return json.loads(line)

def xdotool(*args):
    subprocess.run(["xdotool", *args], env=env, check=True, stdout=subprocess.DEVNULL)

def wait_for(what, test):
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        state = dump()
        if test(state):
            return state
    fail("the window never showed " + what)

def click(state, caption):
    # Dumps give boxes in points from the bottom left; the window is 1:1 from the top left.
    box = next((c for c in state["controls"] if c["caption"] == caption), None)
    if box is None:
        fail("no %r on screen: %s" % (caption, [c["caption"] for c in state["controls"]]))
    x = int(box["x"] + box["w"] / 2)
    y = int(720 - (box["y"] + box["h"] / 2))
    xdotool("mousemove", "--window", window, "--sync", str(x), str(y), "click", "1")

def window_class(state):
    return (state["window"] or {}).get("class")

state = wait_for("the first tutorial page", lambda s: window_class(s) == "QBTutorialWindow1")
window = subprocess.run(["xdotool", "search", "--sync", "--name", "Orbit Warden"], env=env,
                        check=True, capture_output=True, text=True).stdout.split()[0]
# The mouse over the window gives it the keyboard too when no window manager runs.
xdotool("mousemove", "--window", window, "--sync", "640", "360")
for caption, page in [("Next", "QBTutorialWindow2"), ("Next", "QBTutorialWindow3"),
                      ("To battle", None)]:
    click(state, caption)
    state = wait_for(str(page), lambda s: window_class(s) == page)
state = wait_for("the battle", lambda s: window_class(s) is None)
click(state, "slot 1")
state = wait_for("the turret menu", lambda s: any(c["caption"] == "Laser" for c in s["controls"]))
click(state, "Laser")
state = wait_for("a turret", lambda s: len(s["level"]["turrets"]) == 1)
xdotool("key", "space")
state = wait_for("the first wave", lambda s: s["level"]["wavesStarted"] == 1)
xdotool("key", "f")
state = wait_for("x2", lambda s: s["level"]["gameSpeed"] == 2)
xdotool("key", "Escape")
state = wait_for("the pause", lambda s: s["level"]["paused"])
xdotool("key", "Escape")
state = wait_for("the end of the pause", lambda s: not s["level"]["paused"])
final = dump(120)
game.stdin.write("quit\n")
game.stdin.close()
status = game.wait(timeout=20)
xvfb.kill()
if status != 0:
    fail("the window run ended with status %d" % status)

replay = subprocess.run([binary, "--headless", "--save-dir", os.path.join(work, "replay-store"),
                         "--script", recording], capture_output=True, text=True, timeout=30)
if replay.returncode != 0:
    sys.exit("the replay failed (%d): %s" % (replay.returncode, replay.stderr))
replayed = json.loads(replay.stdout.splitlines()[-1])
# Sounds and analytics are heard only by the headless backend; the game itself must agree.
for d in (final, replayed):
    d.pop("events", None)
if final != replayed:
    diff = [k for k in final if final[k] != replayed.get(k)]
    sys.exit("the replay ends elsewhere: %s differ\nwindow: %s\nreplay: %s"
             % (diff, {k: final[k] for k in diff}, {k: replayed.get(k) for k in diff}))
PY
