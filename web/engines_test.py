#!/usr/bin/env python3
"""The web edition in the other two browser engines, as a new user tries it from the disk:
Firefox ESR (driven over WebDriver BiDi, which it speaks itself) and WebKitGTK (Safari's
engine, through WebKitWebDriver under Xvfb). In each: the page loads, the lamps change on the
62 ms grid, a tick and Apply change the Set, and Save downloads the bytes the desktop writes.

  engines_test.py PROGRAM SOURCE_DIR        (Debian's /usr/bin/python3)
"""
import json
import os
import pathlib
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

import frame_grid

PROGRAM = SOURCE = None
WORK = pathlib.Path(tempfile.mkdtemp(prefix="gx5-engines-"))

# Run in the page: a tick of step 16 of Flash 1, Apply, and the field's text.
EDIT = """(() => {
    document.getElementById("CheckBox16").click();
    document.getElementById("ApplyBtn").click();
    return document.getElementById("Edit0A").value;
})()"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(condition, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


class Engine:
    """What each engine's test does, given a way to open a page and run a script in it."""

    def check(self, test, page, expected_save, downloads):
        self.open(page.as_uri())
        test.assertTrue(wait_for(lambda: self.run("document.documentElement.dataset.ready === 'true'")))
        # Flash 1 lights on step 1 of every cycle and Flash 2 on step 9, on one grid of 62 ms
        # steps, whenever the frames come.
        frames = json.loads(self.run(frame_grid.record_script(cycles=2, seconds=25)))
        frame_grid.check(test, frames, flash1_steps={1}, flash2_steps={9})
        test.assertEqual(self.run(EDIT), "O--------------O")
        test.assertEqual(self.run("document.title"), "*single.txt — GX-5 Simulator")
        self.run("document.getElementById('SaveBtn').click(), true")
        saved = wait_for(lambda: [p for p in downloads.glob("single*.txt")
                                  if not p.name.endswith(".part") and p.stat().st_size], 20)
        test.assertTrue(saved, "nothing was downloaded")
        time.sleep(0.5)
        test.assertEqual(saved[0].read_bytes(), expected_save)

    # A narrow window with a mouse (a desktop scrollbar takes its share): all 32 steps and
    # Apply still on the first screen.
    NARROW = """(() => { const inside = (e) => { const r = e.getBoundingClientRect();
        return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth; };
        const shown = [...document.querySelectorAll('.step, #ApplyBtn')].map(inside);
        return JSON.stringify([document.documentElement.dataset.layout, innerWidth,
            document.documentElement.clientWidth, shown.length, shown.every(Boolean)]); })()"""


class Firefox(Engine):
    def __init__(self):
        import websocket
        self.profile = WORK / "firefox-profile"
        self.downloads = WORK / "firefox-downloads"
        self.profile.mkdir()
        self.downloads.mkdir()
        (self.profile / "user.js").write_text("\n".join([
            'user_pref("browser.download.folderList", 2);',
            f'user_pref("browser.download.dir", "{self.downloads}");',
            'user_pref("browser.download.useDownloadDir", true);',
            'user_pref("browser.helperApps.neverAsk.saveToDisk", "text/plain");',
            'user_pref("browser.download.always_ask_before_handling_new_types", false);',
            'user_pref("browser.shell.checkDefaultBrowser", false);',
            'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
            # A desktop's scrollbar, 12 px, that takes its share of the width.
            'user_pref("widget.gtk.overlay-scrollbars.enabled", false);',
            'user_pref("widget.non-native-theme.scrollbar.size.override", 12);']) + "\n")
        port = free_port()
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--remote-debugging-port", str(port), "--profile",
             str(self.profile), "--no-remote", "--width=1024", "--height=800"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.socket = wait_for(lambda: self.connect(websocket, port), 60)
        self.next_id = 0
        self.send("session.new", {"capabilities": {}})
        self.context = self.send("browsingContext.getTree", {})["contexts"][0]["context"]

    @staticmethod
    def connect(websocket, port):
        try:
            return websocket.create_connection(f"ws://127.0.0.1:{port}/session",
                                               suppress_origin=True)
        except OSError:
            return None

    def send(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(message)
                return message["result"]

    def open(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def run(self, expression):
        result = self.send("script.evaluate", {"expression": expression, "awaitPromise": True,
                                               "target": {"context": self.context}})["result"]
        return result.get("value")

    def quit(self):
        self.socket.close()
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()


class WebKit(Engine):
    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        self.downloads = WORK / "webkit-home"
        self.downloads.mkdir()
        # A display of its own, whichever number is free: other tests run their Xvfb beside it.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        os.environ["DISPLAY"] = ":" + self.xvfb.stdout.readline().strip()
        os.environ["HOME"] = str(self.downloads)   # where its downloads land
        options = Options()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)

    def open(self, url):
        self.driver.get(url)

    def run(self, expression):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"Promise.resolve({expression}).then(done, (e) => done(String(e)));")

    def quit(self):
        self.driver.quit()
        self.xvfb.kill()
        self.xvfb.wait()


class OtherEngines(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        single = WORK / "single.txt"
        single.write_bytes(b"O---------------\r\n--------O-------\r\n" + b"----------------\r\n" * 14)
        cls.page = WORK / "single.html"
        subprocess.run([PROGRAM, "--export-page", str(cls.page), str(single)], check=True)
        cls.expected = b"O--------------O\r\n" + single.read_bytes()[18:]

    def engine(self, kind):
        try:
            return kind()
        except Exception as failure:  # the engine itself would not start: that is the failure
            self.fail(f"{kind.__name__} did not start: {failure}")

    def test_firefox(self):
        firefox = self.engine(Firefox)
        try:
            firefox.check(self, self.page, self.expected, firefox.downloads)
            firefox.send("browsingContext.setViewport", {"context": firefox.context,
                                                         "viewport": {"width": 390, "height": 844}})
            firefox.open(self.page.as_uri())
            self.assertTrue(wait_for(lambda: firefox.run("document.documentElement.dataset.ready === 'true'")))
            layout, width, client, count, all_shown = json.loads(firefox.run(Engine.NARROW))
            self.assertEqual((layout, width, count), ("hand", 390, 33))
            self.assertTrue(all_shown, f"at {client} px")
        finally:
            firefox.quit()

    def test_webkit(self):
        webkit = self.engine(WebKit)
        try:
            webkit.driver.set_script_timeout(30)
            webkit.check(self, self.page, self.expected, webkit.downloads)
        finally:
            webkit.quit()


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    SOURCE = pathlib.Path(sys.argv.pop(1)).resolve()
    try:
        unittest.main(verbosity=2)
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
