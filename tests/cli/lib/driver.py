"""Drives build/orbit-warden --headless through a script on standard input, one command at a
time, reading each dump back as it is printed."""

import json
import os
import subprocess

# The dump's window tags (the game's QBWindow::WindowTag) by window class: kept here once for
# every check.
WINDOW_TAGS = {
    "QBTurretInfoWindow": 0,
    "QBTurretMoveWindow": 1,
    "QBShopWindow": 3,
    "QBLevelPauseWindow": 4,
    "QBLevelCompleteWindow": 5,
    "QBSlotBuyConfirmWindow": 6,
    "QBLevelLoseWindow": 7,
    "QBNewTurretsWindow": 10,
    "QBEnemyInfoWindow": 11,
    "QBSettingsWindow": 12,
}


def window(name):
    """The dump's "window" entry of an open window of class `name`."""
    return {"class": name, "tag": WINDOW_TAGS[name]}


class Game:
    def __init__(self, binary, save_dir, *options):
        self.log_path = save_dir.rstrip("/") + ".log"
        self._log = open(self.log_path, "w")
        self._proc = subprocess.Popen(
            [binary, "--headless", "--save-dir", save_dir, *options, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, text=True)

    def send(self, *lines):
        for line in lines:
            self._proc.stdin.write(line + "\n")
        self._proc.stdin.flush()

    def dump(self):
        self.send("dump")
        line = self._proc.stdout.readline()
        if not line:
            raise AssertionError("the game stopped: status %s, log:\n%s"
                                 % (self._proc.wait(), self.log()))
        return json.loads(line)

    def quit(self):
        """Sends quit and returns the exit status."""
        self.send("quit")
        self._proc.stdin.close()
        status = self._proc.wait()
        self._log.close()
        return status

    def kill(self):
        """Ends the game with SIGKILL, as a phone that drops a hidden app or a power cut does:
        nothing of it runs on the way out."""
        self._proc.kill()
        self._proc.wait()
        self._log.close()

    def log(self):
        if not self._log.closed:
            self._log.flush()
        with open(self.log_path) as f:
            return f.read()


# The button that moves each tutorial page on: the first two turn the page, the others close it.
TUTORIAL_ONWARD = {
    "QBTutorialWindow1": "Next",
    "QBTutorialWindow2": "Next",
    "QBTutorialWindow3": "To battle",
    "QBTutorialWindow4": "Ok",
    "QBTutorialWindow5": "Ok",
}


def tutorial_page(dump):
    """The class of the tutorial page open in dump, or None."""
    window = dump["window"]
    return window["class"] if window and window["class"] in TUTORIAL_ONWARD else None


def past_tutorial(game, dump):
    """Presses on through the tutorial pages open in dump, a frame after each press; returns
    the dump taken once none is open."""
    while tutorial_page(dump):
        game.send("press " + TUTORIAL_ONWARD[tutorial_page(dump)], "frames 1")
        dump = game.dump()
    return dump


def play_to_outcome(game, weapons):
    """Plays the running level with its waves started as soon as they may be, pressing
    weapons[wave] (a caption, e.g. "mines") as wave `wave` starts; returns the dump taken once
    a window other than a tutorial page is open (the level's outcome)."""
    d = past_tutorial(game, game.dump())
    while d["window"] is None or tutorial_page(d):
        d = past_tutorial(game, d)
        assert d["frame"] < 20000, "the level never ended"
        if "Start\nwave" in captions(d):
            game.send("press Start\\nwave")
            wave = d["level"]["wavesStarted"] + 1
            if wave in weapons:
                game.send("press " + weapons[wave])
        game.send("frames 10")
        d = game.dump()
    return d


def captions(dump, enabled_only=True):
    return [c["caption"] for c in dump["controls"] if c["enabled"] or not enabled_only]


def read_store(save_dir):
    with open(os.path.join(save_dir, "store.json")) as f:
        store = json.load(f)
    assert isinstance(store, dict), store
    bad = {k: v for k, v in store.items() if not isinstance(v, (int, bool))}
    assert not bad, "store values must be integers or booleans: %s" % bad
    return store
