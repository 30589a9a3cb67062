#!/usr/bin/env bash
# What a player can be handed or left with: scripts with endless lines, recordings that try a
# test script's powers, settings files that are no files, a screenshot onto a full disk, and no
# home to save under. Each ends with the status the docs give and a short message, and none
# writes where it should not.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

timeout 300 python3 - "$bin" "$work" <<'PY'
import json, os, resource, shutil, signal, stat, subprocess, sys

binary, work = sys.argv[1:]


def run(args, script=None, env=None, preexec_fn=None, cwd=None):
    return subprocess.run([binary, *args], input=script, capture_output=True,
                          env=env, preexec_fn=preexec_fn, cwd=cwd, timeout=60)


def save_dir(name, store=None):
    path = os.path.join(work, name)
    os.makedirs(path)
    if store is not None:
        with open(os.path.join(path, "store.json"), "w") as f:
            json.dump(store, f)
    return path


def snapshot(path):
    """Every file under path with its bytes."""
    files = {}
    for root, _, names in os.walk(path):
        for name in names:
            full = os.path.join(root, name)
            with open(full, "rb") as f:
                files[os.path.relpath(full, path)] = f.read()
    return files


def check(result, status, says, what):
    err = result.stderr.decode(errors="replace")
    assert result.returncode == status, (what, result.returncode, err[:2000])
    assert says in err, (what, says, err[:2000])
    # A hostile line is quoted, not copied: the message stays short whatever the line held.
    assert len(result.stderr) < 4096, (what, len(result.stderr))


# ---- scripts: lines past any script's length, a folder, an endless file
save = save_dir("scripts")
long_line = b"tap 1 1 " * (1 << 17)  # 1 MiB of words on one line
scripts = [
    ("a line of a megabyte of words", b"frames 1\n" + long_line + b"\ndump\n",
     "script line 2: 'tap 1 1 tap"),
    ("a single word of a megabyte", b"x" * (1 << 20) + b"\n", "script line 1: 'xxxx"),
    ("a word just under the limit", b"y" * 65000 + b"\n", "unknown command 'yyyy"),
]
for what, script, says in scripts:
    path = os.path.join(work, "script.txt")
    with open(path, "wb") as f:
        f.write(script)
    result = run(["--headless", "--save-dir", save, "--script", path])
    check(result, 2, says, what)
    assert result.stdout == b"", what
check(run(["--headless", "--save-dir", save, "--script", "/dev/zero"]), 2, "longer than 65536",
      "/dev/zero")
check(run(["--headless", "--save-dir", save, "--script", work]), 2, "cannot read the script",
      "a folder")

# ---- screenshots: a full disk is a failure (status 1) and leaves no empty picture behind
def file_size_limit():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (1 << 12, 1 << 12))


shot = os.path.join(work, "shot.png")
check(run(["--headless", "--save-dir", save, "--script", "-"], b"frames 1\nscreenshot /dev/full\n"),
      1, "could not write the screenshot /dev/full", "/dev/full")
check(run(["--headless", "--save-dir", save, "--script", "-"],
          ("frames 1\nscreenshot %s\n" % shot).encode(), preexec_fn=file_size_limit),
      1, "could not write the screenshot", "a full disk")
assert not os.path.exists(shot)

# ---- recordings: inputs only, on a throwaway copy of the store
progress = {"level_0_0": 4, "level_0_0_maxScore": 480, "level_0_1": 1, "freeMeteorsGained": True,
            "freeMinesGained": True, "freeHealthsGained": True, "meteors": 3,
            "boughtMoneyLeft": 20}
header = "# orbit-warden replay\nseed 1\nstart levels\nsize 800x480\nframes 2\n"
reset_taps = "tap 680 46\nframes 1\ndialog 0\nframes 2\n"  # Reset, then Yes
victim = os.path.join(work, "victim.png")
recordings = [
    ("a screenshot", "screenshot %s\nend\n" % victim, "line 6: 'screenshot"),
    ("a saved reward", "reward video 0 100000\nframes 2\nend\n", "line 6: 'reward video"),
    ("a press by caption", "press Reset\nend\n", "line 6: 'press Reset'"),
    ("a key", "key esc\nend\n", "line 6: 'key esc'"),
    ("a quit", "quit\n", "line 6: 'quit'"),
]
for what, body, says in recordings:
    save = save_dir("recording %s" % what, progress)
    before = snapshot(save)
    check(run(["--headless", "--save-dir", save, "--script", "-"], (header + body).encode()),
          2, says, what)
    assert snapshot(save) == before, what
    assert not os.path.exists(victim), what

# Taps on Reset and Yes are inputs a recording may hold: they reset the throwaway copy only.
save = save_dir("recording reset", progress)
before = snapshot(save)
script = header + reset_taps + "dump\nend\n"
result = run(["--headless", "--save-dir", save, "--script", "-"], script.encode())
assert result.returncode == 0, result.stderr.decode()
assert snapshot(save) == before, "a recording changed the player's files"
# The same taps in a test script do reset: the recording above was given the real chance.
result = run(["--headless", "--save-dir", save, "--start", "levels", "--size", "800x480",
              "--script", "-"], ("frames 2\n" + reset_taps + "quit\n").encode())
assert result.returncode == 0, result.stderr.decode()
with open(os.path.join(save, "store.json")) as f:
    assert json.load(f)["level_0_1"] == 0, "the taps did not reach Reset"

# Anything given to --replay is a recording, header or not (a window on SDL's offscreen driver).
window = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
# The display libraries keep allocations of their own to the end (as in desktop_replay.sh).
window["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
for what, body, says in [("a screenshot", "frames 1\nscreenshot %s\nend\n" % victim,
                          "line 2: 'screenshot"),
                         ("a saved reward", "reward video 0 100000\nend\n", "line 1: 'reward")]:
    save = save_dir("replay %s" % what, progress)
    before = snapshot(save)
    path = os.path.join(work, "replay.txt")
    with open(path, "w") as f:
        f.write(body)
    check(run(["--save-dir", save, "--replay", path], env=window), 2, says, "--replay " + what)
    assert snapshot(save) == before, what
    assert not os.path.exists(victim), what

# ---- settings files that are no files: ignored with a log line, never waited on
for what, make in [("a FIFO", lambda p: os.mkfifo(p)), ("a folder", lambda p: os.mkdir(p)),
                   ("a link to a device", lambda p: os.symlink("/dev/zero", p))]:
    save = save_dir("services %s" % what)
    make(os.path.join(save, "services.json"))
    result = run(["--headless", "--save-dir", save, "--script", "-"], b"frames 1\nquit\n")
    assert result.returncode == 0, (what, result.stderr.decode())
    assert b"services.json" in result.stderr and b"cannot be read" in result.stderr, what

# ---- where the store goes: an absolute XDG_DATA_HOME or HOME, else a refusal
home = os.path.join(work, "home")
os.makedirs(home)
bare = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_DATA_HOME")}
for env, store in [
    (dict(bare, HOME=home, XDG_DATA_HOME="relative"),
     os.path.join(home, ".local/share/orbit-warden/store.json")),
    (dict(bare, HOME=home, XDG_DATA_HOME=os.path.join(work, "xdg")),
     os.path.join(work, "xdg/orbit-warden/store.json")),
]:
    result = run(["--headless", "--script", "-"], b"frames 1\nquit\n", env=env, cwd=work)
    assert result.returncode == 0, result.stderr.decode()
    assert os.path.isfile(store), (env.get("XDG_DATA_HOME"), os.listdir(work))
    assert stat.S_IMODE(os.stat(os.path.dirname(store)).st_mode) == 0o700
    assert stat.S_IMODE(os.stat(store).st_mode) == 0o600
assert not os.path.exists(os.path.join(work, "relative"))
for env in [bare, dict(bare, HOME="home", XDG_DATA_HOME="data"), dict(bare, HOME="")]:
    check(run(["--headless", "--script", "-"], b"frames 1\nquit\n", env=env, cwd=work), 2,
          "--save-dir", "no usable home")
assert not os.path.exists(os.path.join(work, ".local"))
PY
echo ok
