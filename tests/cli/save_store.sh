#!/usr/bin/env bash
# The save store in --save-dir: a store.json the game cannot read is kept aside as
# store.json.bad-1 (older copies move up to -10) with its bytes intact, the game starts from defaults (or from the last good
# copy) and says so, and exits 0; of a store with some bad values the sound ones are kept; a good store is read and written back; the store is flushed
# when the game goes to the background and when it quits.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

python3 - "$bin" "$work" <<'PY'
import json, os, resource, signal, stat, subprocess, sys
from driver import Game, past_tutorial, read_store

binary, work = sys.argv[1:]
FREE_MINES = 2  # the stock a new player is granted


def start_level(save, *commands):
    """Opens level 0:0, closes its tutorial, runs the commands, quits; returns the first dump
    and the log."""
    game = Game(binary, save, "--start", "level:0:0")
    first = game.dump()
    past_tutorial(game, first)
    game.send(*commands)
    status = game.quit()
    assert status == 0, (status, game.log())
    assert first["level"] is not None, first
    return first, game.log()


def start_on_bad_store(name, content):
    """Starts level 0:0 on a store holding `content`; checks that the file was kept aside
    byte for byte as store.json.bad-1 and returns the log and the store written since."""
    save = os.path.join(work, name)
    os.makedirs(save)
    path = os.path.join(save, "store.json")
    with open(path, "wb") as f:
        f.write(content)
    _, log = start_level(save)
    assert "kept it as %s.bad-1" % path in log, (content, log)
    with open(path + ".bad-1", "rb") as f:
        assert f.read() == content, content
    return log, read_store(save)


# A file that is not a JSON object is not read at all.
for n, content in enumerate([b"not json at all", b"", b'[{"mines": 9}]']):
    log, store = start_on_bad_store("bad%d" % n, content)
    assert "cannot be read" in log and "starting from defaults" in log, (content, log)
    assert store["mines"] == FREE_MINES, (content, store)

# A value the game cannot take reads as its default; the sound values are kept, and the file
# is still kept aside as it was.
for n, content in enumerate([b'{"mines": 9, "freeMinesGained": true, "healths": 0.5}',
                             b'{"mines": 9, "freeMinesGained": true, "lastPack": 99999999999}']):
    log, store = start_on_bad_store("partly%d" % n, content)
    assert "read as defaults" in log, (content, log)
    assert store["mines"] == 9, (content, store)

# A second bad store does not overwrite the first one kept aside: the newest copy is -1.
save = os.path.join(work, "bad0")
with open(os.path.join(save, "store.json"), "w") as f:
    f.write("{broken again")
start_level(save)
with open(os.path.join(save, "store.json.bad-1")) as f:
    assert f.read() == "{broken again"
with open(os.path.join(save, "store.json.bad-2"), "rb") as f:
    assert f.read() == b"not json at all"

# A good store is read from the save directory and written back with the change.
save = os.path.join(work, "good")
os.makedirs(save)
with open(os.path.join(save, "store.json"), "w") as f:
    json.dump({"mines": 7, "freeMinesGained": True, "musicEnabled": True}, f)
start_level(save, "frames 2", "press mines", "frames 1")
store = read_store(save)
assert store["mines"] == 6 and store["musicEnabled"] is True, store

# With that store broken, the game goes back to its last good copy.
path = os.path.join(save, "store.json")
with open(path + ".bak") as f:
    last_good = json.load(f)
with open(path, "w") as f:
    f.write('{"mines": ')
_, log = start_level(save)
assert "restored the last good copy %s.bak" % path in log, log
assert read_store(save)["mines"] == last_good["mines"], (read_store(save), last_good)

# Background and quit each write the whole store, even when it vanished meanwhile.
save = os.path.join(work, "flush")
game = Game(binary, save, "--start", "level:0:0")
game.dump()
os.remove(os.path.join(save, "store.json"))
game.send("background")
game.dump()  # answered after the background was handled
assert read_store(save)["mines"] == FREE_MINES
os.remove(os.path.join(save, "store.json"))
game.send("foreground", "frames 1")
assert game.quit() == 0
assert read_store(save)["mines"] == FREE_MINES


def keeps_playing_unsaved(save, preexec_fn=None):
    """Plays survival on a save directory the store cannot be written to: going to the
    background and quitting each say in the log that the store could not be saved, and the
    game goes on and exits 0. The log is a pipe, not a file, so a file size limit spares it."""
    run = subprocess.run(
        [binary, "--headless", "--save-dir", save, "--start", "survival", "--script", "-"],
        input="frames 2\nbackground\nforeground\nframes 30\ndump\nquit\n",
        capture_output=True, text=True, preexec_fn=preexec_fn, timeout=60)
    assert run.returncode == 0, run.stderr
    assert json.loads(run.stdout)["frame"] == 32, run.stdout
    assert run.stderr.count("flush failed") >= 2, run.stderr
    return run.stderr


def full_disk():
    # Files may not grow past a few bytes, as on a full disk; the signal that would end the
    # game is ignored so that the write fails with an error instead.
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))


save = os.path.join(work, "full")
os.makedirs(save)
kept = b'{"mines": 5}'
with open(os.path.join(save, "store.json"), "wb") as f:
    f.write(kept)
log = keeps_playing_unsaved(save, full_disk)
assert "File too large" in log, log
with open(os.path.join(save, "store.json"), "rb") as f:
    assert f.read() == kept  # the old store is left whole
assert not os.path.exists(os.path.join(save, "store.json.tmp"))

if os.geteuid() == 0:
    print("skipped the read-only save directory: root ignores directory permissions")
else:
    save = os.path.join(work, "readonly")
    os.makedirs(save)
    os.chmod(save, stat.S_IRUSR | stat.S_IXUSR)
    try:
        keeps_playing_unsaved(save)
    finally:
        os.chmod(save, stat.S_IRWXU)
PY
echo ok
