#!/usr/bin/env python3
"""Measures the browser build in headless Chromium (driven over --remote-debugging-pipe, so no
extra packages): the time from navigation to the first drawn frame, and the frame callback's
work with a crowd of ships on the field (owBench), for each renderer.

    web_measure.py URL [--runs N] [--ships N] [--seconds S] [--dpr D]

Prints one JSON object. scripts/web-measure.sh builds, serves and runs this."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

LEVEL = "level:0:2"      # a level whose start notice is closed by a tap, then the field plays
VIEW = (844, 390)        # a landscape phone, in CSS pixels


class Browser:
    """Chromium with the DevTools protocol on file descriptors 3 (in) and 4 (out)."""

    def __init__(self):
        self.profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()
        flags = ["--headless", "--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--remote-debugging-pipe",
                 "--user-data-dir=" + self.profile.name, "about:blank"]

        def fds():
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)

        self.process = subprocess.Popen(["chromium"] + flags, pass_fds=(3, 4), preexec_fn=fds,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_chrome, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.receive()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_chrome, 1 << 16)
            if not chunk:
                raise RuntimeError("chromium went away")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.profile.cleanup()


class Page:
    """A tab in a browser context of its own: an empty cache and empty local storage."""

    def __init__(self, browser, dpr):
        self.browser = browser
        context = browser.send("Target.createBrowserContext")["browserContextId"]
        target = browser.send("Target.createTarget",
                              {"url": "about:blank", "browserContextId": context})["targetId"]
        self.session = browser.send("Target.attachToTarget",
                                    {"targetId": target, "flatten": True})["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": VIEW[0], "height": VIEW[1], "deviceScaleFactor": dpr,
                   "mobile": dpr > 1})

    def call(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def eval(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def open(self, url, timeout=30.0):
        self.call("Page.navigate", {"url": url})
        deadline = time.time() + timeout
        while time.time() < deadline:
            state = self.eval("document.body ? document.body.dataset.state : 'loading'")
            if state and state != "loading":
                return state
            time.sleep(0.02)
        raise RuntimeError("the page did not start within %g s" % timeout)

    def press(self, caption):
        """Clicks the centre of the first control with that caption, as owDump places it."""
        at = self.eval("""(() => {
            const c = JSON.parse(owDump()).controls.find(c => c.caption === %s && c.enabled);
            const box = document.getElementById('game').getBoundingClientRect();
            return c ? [box.left + c.x + c.w / 2, box.top + box.height - (c.y + c.h / 2)] : null;
        })()""" % json.dumps(caption))
        if not at:
            raise RuntimeError("no control " + caption)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": at[0], "y": at[1],
                                                   "button": "left", "clickCount": 1})


def first_frames(browser, url, runs, dpr):
    times = []
    for _ in range(runs):
        page = Page(browser, dpr)
        if page.open(url) != "running":
            raise RuntimeError("the page did not run")
        times.append(page.eval("owFirstFrameMs"))
    return {"runs": runs, "medianMs": round(statistics.median(times)),
            "maxMs": round(max(times))}


def crowded_frames(browser, url, ships, seconds, dpr):
    page = Page(browser, dpr)
    page.open(url + ("&" if "?" in url else "?") + "start=" + LEVEL + "&seed=1")
    time.sleep(1.0)
    page.press("close")
    time.sleep(0.3)
    if not page.eval("owBench(%d)" % ships):
        raise RuntimeError("owBench found no level")
    page.eval("owFrameStats()")
    time.sleep(seconds)
    stats = page.eval("owFrameStats()")
    level = json.loads(page.eval("owDump()"))["level"]
    stats["fps"] = round(stats["frames"] / seconds, 1)
    stats["renderer"] = page.eval("owRenderer")
    stats["playing"] = not level["paused"]
    stats["ships"] = len(level["enemies"])
    return stats


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("url")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--ships", type=int, default=150)
    parser.add_argument("--seconds", type=float, default=2.0)
    parser.add_argument("--dpr", type=float, default=1.0)
    args = parser.parse_args()
    browser = Browser()
    try:
        report = {"dpr": args.dpr, "firstFrame": first_frames(browser, args.url, args.runs,
                                                              args.dpr)}
        for renderer, query in (("webgl", ""), ("canvas2d", "?renderer=canvas2d")):
            report[renderer] = crowded_frames(browser, args.url + query, args.ships,
                                              args.seconds, args.dpr)
    finally:
        browser.close()
    print(json.dumps(report))


if __name__ == "__main__":
    sys.exit(main())
