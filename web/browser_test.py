#!/usr/bin/env python3
"""The web edition in a real browser: headless Chromium driven through Selenium, on pages
written by `gx5sim --export-page`, opened from the disk with the network off. Controls are
found by the names a screen reader hears.

  browser_test.py PROGRAM SOURCE_DIR        (Debian's /usr/bin/python3, python3-selenium)
"""
import base64
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import unittest

import frame_grid
from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PROGRAM = SOURCE = None
WORK = pathlib.Path(tempfile.mkdtemp(prefix="gx5-web-"))
DOWNLOADS = WORK / "downloads"


def export_page(set_file, out_name):
    """The page for a set file, and the bytes the desktop saves for that Set unchanged."""
    out = WORK / out_name
    subprocess.run([PROGRAM, "--export-page", str(out), str(set_file)], check=True)
    page = out.read_text()
    content = re.search(r'<meta name="gx5-set" content="([^"]*)"', page).group(1)
    return out, base64.b64decode(content)


def write_set(name, data):
    path = WORK / name
    path.write_bytes(data)
    return path


def lines(*texts):
    texts = list(texts) + [b"----------------"] * (16 - len(texts))
    return b"".join(t + b"\r\n" for t in texts)


# The overview's figures lines of four rows, as the window's overview says them: "!" marks a
# channel outside the warning rule.
FIGURES_ROWS = [b"O---------------", b"O-O-------------", b"O---O---O---O---", b"O-O-O-O-O-O-O-O-"]
FIGURES_LINES = {
    "en": ["Flash 1: 1 pulse, 1 flash, 1.01/s, 6.25 % lit",
           "Flash 1: 2 pulses, 1 flash, 1.01/s, 12.5 % lit",
           "Flash 1: 4 pulses, 4 flashes, 4.03/s, 25 % lit  !",
           "Flash 1: 8 pulses, 8 flashes, 8.06/s, 50 % lit  !"],
    "cs": ["Záblesk 1: 1 puls, 1 záblesk, 1,01/s, svítí 6,25 %",
           "Záblesk 1: 2 pulzy, 1 záblesk, 1,01/s, svítí 12,5 %",
           "Záblesk 1: 4 pulzy, 4 záblesky, 4,03/s, svítí 25 %  !",
           "Záblesk 1: 8 pulzů, 8 záblesků, 8,06/s, svítí 50 %  !"],
}


def overview_figures_lines(driver):
    """The overview's Flash 1 figures line of each sequence, opened with the page's key."""
    driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ALT, Keys.SHIFT, "o")
    return driver.execute_script(
        "return [...document.querySelectorAll('#overviewTable .figures[data-channel=\"1\"]')]"
        ".map((line) => line.textContent);")


def figures_page():
    texts = []
    for row in FIGURES_ROWS:
        texts += [row, b"----------------"]
    return export_page(write_set("figures.txt", lines(*texts)), "figures.html")[0]


HOSTILE_TEXTS = [b"</script><script>window.__pwned=1</script>",
                 b"<img src=x onerror=window.__pwned=2>", b"\" onmouseover=\"window.__pwned=3"]


def browser(language="en-US"):
    options = webdriver.ChromeOptions()
    for flag in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update",
                 "--no-first-run", "--disable-sync", "--window-size=1024,800",
                 f"--user-data-dir={tempfile.mkdtemp(prefix='profile-', dir=WORK)}",
                 f"--lang={language}"]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {
        "download.default_directory": str(DOWNLOADS), "download.prompt_for_download": False,
        "intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": str(DOWNLOADS)})
    # No network at all: the page must need none.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
    return driver


class WebEdition(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        DOWNLOADS.mkdir(parents=True, exist_ok=True)
        cls.driver = browser()
        cls.blank, _ = export_page(SOURCE / "examples/Default.txt", "blank.html")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open(self, page):
        self.driver.get(page.as_uri())
        self.driver.execute_script("localStorage.clear()")
        self.driver.get(page.as_uri())
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))

    def control(self, name):
        for element in self.driver.find_elements(By.CSS_SELECTOR, "input, button, img"):
            if element.accessible_name == name:
                return element
        self.fail(f"no control named {name!r}")

    def field(self, sequence, channel):
        return self.control(f"Sequence {sequence}, Flash {channel} text").get_attribute("value")

    def load(self, path):
        self.driver.find_element(By.ID, "fileInput").send_keys(str(path))
        WebDriverWait(self.driver, 10).until(
            lambda d: d.find_element(By.ID, "notice").text or
            d.execute_script("return window.gx5.core.fileName()") == path.name)

    def save(self):
        for old in DOWNLOADS.iterdir():
            old.unlink()
        self.control("Save Set").click()
        try:
            WebDriverWait(self.driver, 10).until(
                lambda d: [p for p in DOWNLOADS.iterdir() if not p.name.endswith(".crdownload")])
        except TimeoutException:
            self.fail("nothing was downloaded")
        time.sleep(0.2)
        saved = [p for p in DOWNLOADS.iterdir() if not p.name.endswith(".crdownload")][0]
        return saved.name, saved.read_bytes()

    def test_every_fixture_loads_and_saves_as_the_desktop_saves_it(self):
        fixtures = sorted((SOURCE / "examples").glob("*.txt")) + [
            SOURCE / "ui/testdata/report-set.txt"] + sorted(
            (SOURCE / "fuzz/corpus/set_file").glob("*.txt"))
        fixtures += [
            write_set("hostile.txt", lines(*HOSTILE_TEXTS)),
            write_set("odd-lines.txt", b"O-O\rX\r\n\x1a\n$A000\x1aRest\nNUL\x00cut\n\xc8esk\xe1\n" +
                      b"\x1b[31mred\r\n" * 14 + b"seventeenth\r\n"),
            write_set("short.txt", b"O\nO-O"),
        ]
        self.open(self.blank)
        for fixture in fixtures:
            with self.subTest(fixture=fixture.name):
                # A NUL byte in the sixteen lines makes a file no Set, for the page as for
                # the command line: both refuse it in the same words.
                sixteen = b"\n".join(fixture.read_bytes().split(b"\n")[:16])
                if b"\0" in sixteen:
                    refusal = subprocess.run([PROGRAM, "--export-page", str(WORK / "no.html"),
                                              str(fixture)], capture_output=True)
                    self.assertEqual(refusal.returncode, 1)
                    self.load(fixture)
                    reason = "it is not a set file: it holds a NUL byte, as a picture, a " \
                             "document, an archive or a program does"
                    self.assertIn(reason.encode(), refusal.stderr)
                    self.assertEqual(self.driver.find_element(By.ID, "notice").text,
                                     f"{fixture.name} was not loaded: {reason}.")
                    continue
                _, desktop = export_page(fixture, "desktop.html")
                self.load(fixture)
                self.assertEqual(self.driver.find_element(By.ID, "notice").text, "")
                name, saved = self.save()
                self.assertEqual(name, fixture.name)
                self.assertEqual(saved, desktop)

    def test_ticks_apply_undo_and_keys_edit_as_on_the_desktop(self):
        self.open(self.blank)
        self.control("Sequence 2").click()
        self.control("Flash 1, step 16").click()
        self.assertEqual(self.control("Apply").get_attribute("data-emphasised"), "true")
        self.control("Apply").click()
        self.assertEqual(self.control("Apply").get_attribute("data-emphasised"), "false")
        first = self.field(2, 1)
        self.assertEqual(first[15], "O")
        box = self.control("Flash 2, step 1")
        box.send_keys(" ")                                   # tick with the space bar
        box.send_keys(Keys.CONTROL, Keys.ARROW_RIGHT)        # rotate the row right
        box.send_keys(Keys.CONTROL, Keys.RETURN)             # apply
        self.assertEqual(self.field(2, 2)[:2], "-O")
        self.assertEqual(self.driver.title, "*Default.txt — GX-5 Simulator")
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.CONTROL, "z")                    # the apply
        body.send_keys(Keys.CONTROL, "z")                    # the rotation
        self.assertTrue(self.control("Flash 2, step 1").is_selected())
        body.send_keys(Keys.CONTROL, "y")
        body.send_keys(Keys.CONTROL, "y")
        self.assertEqual(self.field(2, 2)[:2], "-O")
        name, saved = self.save()
        expected = bytearray((SOURCE / "examples/Default.txt").read_bytes())
        texts = expected.split(b"\r\n")[:16]
        texts[4] = first.encode()
        texts[5] = self.field(2, 2).encode()
        self.assertEqual(saved, b"".join(t + b"\r\n" for t in texts))
        self.assertEqual(name, "Default.txt")
        self.assertEqual(self.driver.title, "Default.txt — GX-5 Simulator")

    def test_the_lamps_follow_the_pattern_at_62_ms_a_step(self):
        single = write_set("single.txt", lines(b"O---------------", b"--------O-------"))
        page, _ = export_page(single, "single.html")
        self.open(page)
        self.driver.set_script_timeout(90)
        frames = json.loads(self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];" +
            frame_grid.record_script(cycles=2) + ".then(done);"))
        # Flash 1 lit on step 1 only, Flash 2 half a cycle later, on step 9.
        frame_grid.check(self, frames, flash1_steps={1}, flash2_steps={9})
        for name in ("Flash 1 lamp", "Flash 1 lamp, right", "Flash 2 lamp"):
            self.assertIn(self.control(name).get_attribute("data-lit"), ("true", "false"))

    def test_the_overviews_verdicts_are_those_of_check(self):
        fixture = SOURCE / "examples/Alternating.txt"
        page, _ = export_page(fixture, "alternating.html")
        self.open(page)
        self.driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ALT, Keys.SHIFT, "o")
        for rule in ("warning", "hazard", "emergency", "screen", "anticollision"):
            with self.subTest(rule=rule):
                self.driver.execute_script(
                    "const r = document.getElementById('rule'); r.value = arguments[0];"
                    "r.dispatchEvent(new Event('change'));", rule)
                shown = self.driver.execute_script(
                    "return [...document.querySelectorAll('#overviewTable .verdict')].map((v) =>"
                    " [v.dataset.sequence, v.dataset.channel, v.dataset.result, v.dataset.reason]);")
                checked = subprocess.run([PROGRAM, "--check", rule, str(fixture)],
                                         capture_output=True, text=True).stdout
                expected = [line.split("\t")[1:] for line in checked.splitlines()[1:]]
                self.assertEqual(shown, expected)
        # Each sequence's effective intensity, as --report gives it.
        shown = self.driver.execute_script(
            "return [...document.querySelectorAll('#overviewTable .effective')].map((e) =>"
            " [e.dataset.flash1, e.dataset.flash2]);")
        reported = subprocess.run([PROGRAM, "--report", str(fixture)],
                                  capture_output=True, text=True).stdout.splitlines()[1:]
        column = [line.split("\t")[12] for line in reported]
        self.assertEqual(shown, [column[i:i + 2] for i in range(0, 16, 2)])

    def test_the_overview_says_the_windows_figures_lines(self):
        self.open(figures_page())
        self.assertEqual(overview_figures_lines(self.driver)[:4], FIGURES_LINES["en"])

    def test_a_hostile_set_file_runs_no_script_of_its_own(self):
        hostile = write_set("hostile-page.txt", lines(*HOSTILE_TEXTS))
        page, _ = export_page(hostile, "hostile.html")
        self.open(page)
        time.sleep(0.3)
        self.assertIsNone(self.driver.execute_script("return window.__pwned"))
        self.assertEqual(self.field(0, 1), HOSTILE_TEXTS[0].decode())
        self.assertEqual(self.field(0, 2), HOSTILE_TEXTS[1].decode())
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "img[src='x']")), 0)

    def test_a_file_that_is_no_set_file_is_refused_and_the_set_stays(self):
        self.open(self.blank)
        before = self.field(0, 1)
        picture = SOURCE / "docs/screenshot.png"
        self.load(picture)
        self.assertIn("screenshot.png", self.driver.find_element(By.ID, "notice").text)
        self.assertIn("not a set file", self.driver.find_element(By.ID, "notice").text)
        self.assertEqual(self.field(0, 1), before)

    def test_a_reload_loses_nothing(self):
        self.open(self.blank)
        self.control("Flash 1, step 9").click()
        self.control("Apply").click()
        edited = self.field(0, 1)
        self.driver.refresh()
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        self.assertEqual(self.field(0, 1), edited)
        self.assertTrue(self.driver.title.startswith("*"))

    def open_again(self, page):
        """The page as a returning user opens it: what the browser keeps is kept."""
        self.driver.get(page.as_uri())
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))

    def stored_rows(self):
        """The Set kept for the page, as the tab that stored last stored it."""
        return self.driver.execute_script(
            "const k = window.gx5.storageKey, entry = JSON.parse(localStorage.getItem(k));"
            "return JSON.parse(localStorage.getItem(k + '.set.' + entry.setStamp)).set;")

    def test_two_tabs_never_overwrite_each_others_work_unasked(self):
        self.open(self.blank)
        first = self.driver.current_window_handle
        self.control("Flash 1, step 9").click()
        self.control("Apply").click()
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.open_again(self.blank)
        self.assertEqual(self.field(0, 1)[8], "O")           # the first tab's work, resumed
        self.control("Flash 1, step 10").click()
        self.control("Apply").click()
        seconds_work = self.stored_rows()
        self.driver.switch_to.window(first)
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return document.documentElement.dataset.otherTab") == "waiting")
        self.assertTrue(self.driver.find_element(By.ID, "otherTab").is_displayed())
        self.control("Flash 1, step 11").click()            # editing goes on, nothing is stored
        self.control("Apply").click()
        self.assertEqual(self.stored_rows(), seconds_work)
        self.control("Keep Mine").click()
        mine = self.stored_rows()
        self.assertNotEqual(mine, seconds_work)
        self.assertEqual(self.field(0, 1)[8:11], "O-O")
        self.driver.switch_to.window(second)
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return document.documentElement.dataset.otherTab") == "waiting")
        self.control("Take the Other Tab's").click()
        self.assertEqual(self.field(0, 1)[8:11], "O-O")
        self.assertEqual(self.stored_rows(), mine)
        self.driver.close()
        self.driver.switch_to.window(first)

    def test_a_store_that_fails_in_another_tab_leaves_this_tabs_work_whole(self):
        """Tab B's Set goes in, its entry does not (the storage is full for it): the work tab A
        kept is still whole and is what a reload finds, not rows that name a Set gone."""
        self.open(self.blank)
        first = self.driver.current_window_handle
        self.control("Flash 1, step 9").click()
        self.control("Apply").click()
        kept = self.stored_rows()
        self.driver.switch_to.new_window("tab")
        self.open_again(self.blank)
        self.driver.execute_script("""
            const real = Storage.prototype.setItem, key = window.gx5.storageKey;
            Storage.prototype.setItem = function (k, value) {
                if (k === key)
                    throw new DOMException("full", "QuotaExceededError");
                return real.call(this, k, value);
            };""")
        self.control("Flash 1, step 10").click()
        self.control("Apply").click()
        self.assertEqual(self.driver.execute_script("return document.documentElement.dataset.kept"),
                         "false")
        self.assertEqual(self.stored_rows(), kept)
        self.open_again(self.blank)
        self.assertEqual(self.field(0, 1)[8:10], "O-")
        self.driver.close()
        self.driver.switch_to.window(first)

    def test_work_of_an_earlier_version_of_the_page_is_offered_when_it_is_published_again(self):
        """The same page published again with another Set: the ticks kept for the old one are
        offered (Open It brings them back whole), not lost without a word."""
        page, _ = export_page(SOURCE / "examples/Alternating.txt", "republished.html")
        self.open(page)
        self.control("Flash 1, step 16").click()
        self.control("Apply").click()
        edited = self.field(0, 1)
        self.control("Flash 2, step 16").click()            # and a step not applied
        export_page(SOURCE / "examples/Default.txt", "republished.html")
        self.open_again(page)
        self.assertTrue(self.driver.find_element(By.ID, "otherWork").is_displayed())
        self.assertEqual(self.driver.find_element(By.ID, "otherWorkSays").text,
                         "Work from an earlier version of this page is kept in this browser.")
        self.assertEqual(self.driver.title, "Default.txt — GX-5 Simulator")
        self.control("Open It").click()
        self.assertEqual(self.field(0, 1), edited)
        self.assertTrue(self.control("Flash 2, step 16").is_selected())
        self.assertFalse(self.driver.find_element(By.ID, "otherWork").is_displayed())
        self.open_again(page)                                # kept now as this page's work
        self.assertEqual(self.field(0, 1), edited)
        self.assertFalse(self.driver.find_element(By.ID, "otherWork").is_displayed())

    def test_keep_both_sets_this_tabs_whole_work_aside_and_offers_it_again(self):
        self.open(self.blank)
        first = self.driver.current_window_handle
        self.control("Flash 1, step 5").click()
        self.control("Apply").click()
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.open_again(self.blank)
        self.control("Flash 1, step 6").click()
        self.control("Apply").click()
        theirs = self.field(0, 1)
        self.driver.switch_to.window(first)
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return document.documentElement.dataset.otherTab") == "waiting")
        self.control("Flash 2, step 7").click()             # mine, not applied
        self.control("Keep Both (Mine Set Aside)").click()
        self.assertEqual(self.field(0, 1), theirs)
        self.open_again(self.blank)
        self.assertEqual(self.driver.find_element(By.ID, "otherWorkSays").text,
                         "Work another tab set aside is kept in this browser.")
        self.control("Open It").click()
        self.assertTrue(self.control("Flash 2, step 7").is_selected())
        self.assertEqual(self.field(0, 1)[4:6], "O-")
        self.driver.switch_to.window(second)
        self.driver.close()
        self.driver.switch_to.window(first)

    def test_every_store_that_fails_is_said_and_marked_until_one_succeeds(self):
        large = [write_set(f"large-{n}.txt", lines(*[bytes([65 + n]) * 6000] * 16))
                 for n in range(2)]
        self.open(self.blank)
        # A full storage for anything larger than a small Set.
        self.driver.execute_script("""
            const real = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
                if (key.startsWith("gx5sim.session") && value.length > 20000)
                    throw new DOMException("full", "QuotaExceededError");
                return real.call(this, key, value);
            };""")
        kept = lambda: self.driver.execute_script("return document.documentElement.dataset.kept")
        notice = lambda: self.driver.find_element(By.ID, "notice").text
        for path, stored in ((large[0], "false"), (SOURCE / "examples/Default.txt", "true"),
                             (large[1], "false")):
            with self.subTest(path=path.name):
                self.load(path)
                self.assertEqual(kept(), stored)
                self.assertEqual("does not let this page keep" in notice(), stored == "false")
                self.assertEqual(self.driver.title.startswith("⚠"), stored == "false")
                self.assertEqual(self.driver.find_element(By.ID, "keptMark").is_displayed(),
                                 stored == "false")
        self.driver.execute_script("document.getElementById('notice').textContent = ''")
        self.control("Flash 1, step 1").click()              # each failure, not the first only
        self.assertIn("does not let this page keep", notice())
        self.assertEqual(kept(), "false")

    def test_kept_work_is_found_by_the_whole_set_not_a_short_hash(self):
        # Two Sets whose pages had the same 32-bit key: FNV-1a over the base64 of their bytes.
        def old_key(text):
            h = 2166136261
            for c in text:
                h = ((h ^ ord(c)) * 16777619) & 0xffffffff
            return h
        pages = []
        for number in (32559, 118986):
            path = write_set(f"same-key-{number}.txt", lines(b"O-O-%06d" % number))
            page, embedded = export_page(path, f"same-key-{number}.html")
            pages.append((page, embedded))
        keys = [old_key(base64.b64encode(embedded).decode()) for _, embedded in pages]
        self.assertEqual(keys[0], keys[1])                   # the fixture is what it claims
        self.open(pages[0][0])
        self.control("Flash 2, step 3").click()
        self.control("Apply").click()
        self.open_again(pages[1][0])
        self.assertEqual(self.field(0, 1), "O-O-118986")
        self.assertEqual(self.driver.execute_script("return window.gx5.core.fileName()"),
                         "same-key-118986.txt")
        self.assertEqual(self.driver.title, "same-key-118986.txt — GX-5 Simulator")
        # An entry under the page's key that names another Set is not used either.
        self.driver.execute_script("""
            const key = Object.keys(localStorage).find((k) => k.startsWith("gx5sim.session.") &&
                !k.includes(".set") && JSON.parse(localStorage.getItem(k)).rows[1].startsWith("--O"));
            const entry = JSON.parse(localStorage.getItem(key));
            for (const k of Object.keys(localStorage)) if (k !== key) localStorage.setItem(k,
                JSON.stringify(Object.assign({}, entry, {stamp: "planted"})));""")
        self.open_again(pages[1][0])
        self.assertEqual(self.field(0, 1), "O-O-118986")
        self.assertFalse(self.driver.title.startswith("*"))

    def test_a_name_keeps_its_letters_and_its_direction_marks_are_shown(self):
        cases = [(b"Plze\xf2.txt", "Plzeň.txt", "Plzeň.txt — GX-5 Simulator"),
                 ("evil\u202etxt.exe".encode(), "evil\u202etxt.exe",
                  "evil\\u202etxt.exe — GX-5 Simulator")]
        for native, name, title in cases:
            with self.subTest(name=name):
                folder = WORK / "names"
                folder.mkdir(exist_ok=True)
                path = folder / native.decode("utf-8", "surrogateescape")
                path.write_bytes((SOURCE / "examples/Default.txt").read_bytes())
                out = WORK / "named.html"
                subprocess.run([PROGRAM, "--export-page", str(out), bytes(path)], check=True)
                self.open(out)
                self.assertEqual(self.driver.execute_script("return window.gx5.core.fileName()"), name)
                self.assertEqual(self.driver.title, title)
                if native.startswith(b"Plze"):
                    saved_as, _ = self.save()
                    self.assertEqual(saved_as, name)

    def test_a_refusal_is_cleared_once_a_later_act_succeeds(self):
        self.open(self.blank)
        self.load(SOURCE / "docs/screenshot.png")
        self.assertIn("not a set file", self.driver.find_element(By.ID, "notice").text)
        self.driver.find_element(By.ID, "compareInput").send_keys(str(SOURCE / "examples/Alternating.txt"))
        WebDriverWait(self.driver, 10).until(
            lambda d: d.find_element(By.ID, "overview").get_attribute("open") is not None)
        self.assertEqual(self.driver.find_element(By.ID, "notice").text, "")

    def test_nothing_is_fetched_from_the_network(self):
        self.open(self.blank)
        fetched = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)"
            ".filter((n) => !n.startsWith('data:') && !n.startsWith('blob:'))")
        self.assertEqual(fetched, [])


class Czech(unittest.TestCase):
    def test_the_page_speaks_czech_to_a_czech_browser(self):
        driver = browser("cs-CZ")
        try:
            page, _ = export_page(SOURCE / "examples/Default.txt", "czech.html")
            driver.get(page.as_uri())
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            names = [e.accessible_name for e in driver.find_elements(By.CSS_SELECTOR, "input")]
            self.assertIn("Záblesk 1, krok 2", names)
            self.assertIn("Sekvence 3, text Záblesk 1", names)
            self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "cs")
            # The overview's figures in the window's Czech: three plural forms, a decimal comma.
            driver.get(figures_page().as_uri())
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            self.assertEqual(overview_figures_lines(driver)[:4], FIGURES_LINES["cs"])
        finally:
            driver.quit()


class ReducedMotion(unittest.TestCase):
    def test_a_user_who_asks_for_less_motion_gets_it_held_with_a_play_control(self):
        driver = browser()
        try:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
            page, _ = export_page(SOURCE / "examples/Default.txt", "held.html")
            driver.get(page.as_uri())
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            play = driver.find_element(By.ID, "play")
            self.assertTrue(play.is_displayed())
            self.assertTrue(driver.execute_script("return window.gx5.core.isHeld()"))
            play.click()
            self.assertFalse(driver.execute_script("return window.gx5.core.isHeld()"))
        finally:
            driver.quit()


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    SOURCE = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main(verbosity=2)
