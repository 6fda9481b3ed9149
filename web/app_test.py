#!/usr/bin/env python3
"""The web edition as an app in a hand: the app bar, Back, text that grows, focus, the overview
as a sheet, notices and bars, the page's manners on a touch screen, landscape and narrow
widths, and Save to a phone's share sheet (Chromium's touch emulation).

  app_test.py PROGRAM SOURCE_DIR        (Debian's /usr/bin/python3, python3-selenium)
"""
import base64
import json
import pathlib
import subprocess
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser_test
from browser_test import WORK, browser, export_page, lines, write_set
from hand_test import emulate, wait_ready

PHONE, LANDSCAPE, SMALL_PHONE, TABLET = (390, 844), (844, 390), (320, 568), (768, 1024)

# A wake lock and a share sheet the test can watch, put in before the page's own script runs.
STAND_INS = """
    window.gx5Seen = {locks: [], released: 0, shared: []};
    Object.defineProperty(navigator, "wakeLock", {configurable: true, value: {
        request: async (type) => {
            const lock = new EventTarget();
            lock.release = async () => { ++window.gx5Seen.released;
                lock.dispatchEvent(new Event("release")); };
            window.gx5Seen.locks.push(type);
            return lock;
        }}});
    navigator.canShare = (data) => Boolean(data && data.files && data.files.length);
    navigator.share = async (data) => {
        const files = await Promise.all((data.files || []).map(async (f) =>
            [f.name, f.type, Array.from(new Uint8Array(await f.arrayBuffer()))]));
        window.gx5Seen.shared.push(files);
    };"""


class AppInAHand(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = browser()
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": STAND_INS})
        cls.page, cls.bytes = export_page(browser_test.SOURCE / "examples/Default.txt", "app.html")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open(self, size, touch=True, page=None):
        emulate(self.driver, size, touch)
        uri = (page or self.page).as_uri()
        self.driver.get(uri)
        self.driver.execute_script("localStorage.clear()")
        self.driver.get(uri)
        wait_ready(self.driver)

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def title(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'#menubar [data-name="{name}"]')

    def press(self, *keys):
        self.driver.switch_to.active_element.send_keys(*keys)

    def focused(self):
        return self.script("const e = document.activeElement;"
                           " return e.dataset.name || e.id || e.dataset.sequence || e.tagName;")

    # ---- The app bar ------------------------------------------------------------------------

    def test_the_menus_are_one_row_that_stays_and_open_as_sheets_no_entry_marked(self):
        for size in (PHONE, SMALL_PHONE):
            with self.subTest(size=size):
                self.open(size)
                tops = self.script("return [...document.querySelectorAll('#menubar .title')]"
                                   ".map((t) => t.getBoundingClientRect().top)")
                self.assertEqual(len(set(tops)), 1, "one row")
                self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), size[0])
                self.script("window.scrollTo(0, 400)")
                self.assertGreater(self.script("return window.scrollY"), 100)
                self.assertEqual(self.script("return document.getElementById('menubar')"
                                             ".getBoundingClientRect().top"), 0)
                # A tap on Help, the last title, past the screen's width at first.
                self.title("HelpMenu").click()
                self.assertEqual(self.focused(), "HelpMenu", "the menu itself, no entry marked")
                help_title = self.title("HelpMenu").rect
                self.assertLessEqual(help_title["x"] + help_title["width"], size[0] + 1)
                self.script("document.getElementById('menuShield').dispatchEvent("
                            "new PointerEvent('pointerdown', {bubbles: true}))")
                for menu in ("FileMenu", "StepsMenu"):
                    self.title(menu).click()
                    sheet = self.script("""
                        const items = document.querySelector('.items:not([hidden])');
                        const box = items.getBoundingClientRect();
                        const bar = document.getElementById('menubar').getBoundingClientRect();
                        const keys = [...items.querySelectorAll('.keys')]
                            .filter((k) => getComputedStyle(k).display !== 'none').length;
                        return [box.top - bar.bottom, box.left, box.right, box.bottom, items.scrollHeight,
                                items.clientHeight, keys, items.querySelectorAll('button:focus').length];""")
                    gap, left, right, bottom, content, shown, keys, marked = sheet
                    self.assertAlmostEqual(gap, 0, delta=1, msg="right under the bar")
                    self.assertEqual((left, right), (0, size[0]))
                    self.assertLessEqual(bottom, size[1] + 1)
                    if content <= size[1] - 44:
                        self.assertAlmostEqual(shown, content, delta=2, msg="as tall as its entries")
                    self.assertEqual(keys, 0, "no key text without a keyboard")
                    self.assertEqual(marked, 0)
                    # A key marks the first entry; Escape closes.
                    self.press(Keys.ARROW_DOWN)
                    self.assertEqual(self.focused(), "LoadSetAction" if menu == "FileMenu" else "ApplyAction")
                    self.press(Keys.ESCAPE)
        # The Steps menu's two rows of tools side by side: a phone's screen holds it whole.
        self.open(PHONE)
        self.title("StepsMenu").click()
        heights = self.script("const i = document.querySelector('.items:not([hidden])');"
                              " return [i.scrollHeight, innerHeight];")
        self.assertLess(heights[0], heights[1])

    def test_back_closes_what_was_opened_and_nothing_else(self):
        self.open(PHONE)
        start = self.script("return [location.href, history.length]")
        for opening, is_open in (
                ("window.gx5.run('SetOverviewAction')", "document.getElementById('overview').open"),
                ("window.gx5.run('ShareLinkAction')", "document.getElementById('shareDialog').open"),
                ("document.querySelector('[data-name=\"FileMenu\"]').click()",
                 "!!document.querySelector('.items:not([hidden])')")):
            with self.subTest(opening=opening):
                self.script(opening)
                self.assertTrue(self.script("return " + is_open))
                self.driver.back()
                WebDriverWait(self.driver, 5).until(lambda d: not d.execute_script("return " + is_open))
                self.assertEqual(self.script("return location.href"), start[0], "still the page")
                self.assertEqual(self.script("return document.documentElement.dataset.ready"), "true")
        # Closed by its own Close, a sheet takes its entry back: Back then leaves no sheet behind.
        self.script("window.gx5.run('SetOverviewAction')")
        self.driver.find_element(By.ID, "closeOverview").click()
        WebDriverWait(self.driver, 5).until(lambda d: not d.execute_script("return history.state && history.state.gx5Sheets"))
        # Opened over the overview, the share sheet closes first, then the overview.
        self.script("window.gx5.run('SetOverviewAction'); window.gx5.run('ShareLinkAction')")
        self.driver.back()
        WebDriverWait(self.driver, 5).until(lambda d: not d.execute_script(
            "return document.getElementById('shareDialog').open"))
        self.assertTrue(self.script("return document.getElementById('overview').open"))
        # A reload over a sheet's entry does not leave Back a sheet to close.
        self.driver.refresh()
        wait_ready(self.driver)
        WebDriverWait(self.driver, 5).until(lambda d: not d.execute_script("return history.state && history.state.gx5Sheets"))
        self.assertFalse(self.script("return document.getElementById('overview').open"))

    # ---- Text that grows --------------------------------------------------------------------

    def test_text_grows_with_the_browsers_text_size_and_zoom_without_cutting_anything(self):
        def label_pixels():
            return self.script("const e = document.getElementById('Label1');"
                               " return parseFloat(getComputedStyle(e).fontSize) * devicePixelRatio *"
                               " (e.getBoundingClientRect().height / e.offsetHeight || 1);")
        # A laptop at 100 %, then the same screen zoomed to 200 %: half the CSS pixels, each
        # twice the size.
        self.open((1366, 657), touch=False)
        self.assertEqual(self.script("return document.documentElement.dataset.layout"), "desktop")
        at_100 = label_pixels()
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 683, "height": 328, "deviceScaleFactor": 2, "mobile": False})
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return document.documentElement.dataset.layout") == "hand")
        self.assertGreaterEqual(label_pixels(), 1.7 * at_100)
        # The browser's text at 32 px instead of 16 on a phone: every text twice its size,
        # nothing wider than the screen, no text field cut.
        for size in (PHONE, SMALL_PHONE):
            with self.subTest(size=size):
                self.open(size)
                before = self.script("return ['Label1', 'ApplyBtn', 'Edit0A'].map((id) =>"
                                     " parseFloat(getComputedStyle(document.getElementById(id)).fontSize))")
                self.script("document.documentElement.style.fontSize = '32px';"
                            " window.dispatchEvent(new Event('resize'))")
                after = self.script("return ['Label1', 'ApplyBtn', 'Edit0A'].map((id) =>"
                                    " parseFloat(getComputedStyle(document.getElementById(id)).fontSize))")
                self.assertEqual(after, [2 * b for b in before])
                self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), size[0])
                cut = self.script("return [...document.querySelectorAll('#client .slot, #client button,"
                                  " #client .label, #menubar .title')].filter((e) =>"
                                  " e.scrollWidth > e.clientWidth + 1).map((e) => e.id || e.textContent)")
                self.assertEqual(cut, [])
        # A desktop browser whose text is larger than its default lays the page out to grow too.
        self.open((1280, 800), touch=False)
        self.script("document.documentElement.style.fontSize = '20px';"
                    " window.dispatchEvent(new Event('resize'))")
        self.assertEqual(self.script("return document.documentElement.dataset.layout"), "hand")

    # ---- Focus and what is not applied ------------------------------------------------------

    def test_focus_is_two_pixels_at_high_contrast_above_the_playing_marker(self):
        for size, touch in ((PHONE, True), ((1280, 800), False)):
            with self.subTest(size=size):
                self.open(size, touch)
                self.driver.find_element(By.ID, "CheckBox2").click()
                self.press(Keys.ARROW_LEFT)            # by key: the focus is shown
                self.assertEqual(self.focused(), "CheckBox1")
                self.script("window.gx5.run('HoldAction');"
                            " while (window.gx5.core.shownStep() !== 1) window.gx5.run('StepForwardAction');")
                style = self.script("""
                    const box = document.getElementById('CheckBox1'), s = getComputedStyle(box);
                    const next = getComputedStyle(document.getElementById('CheckBox2'));
                    return [box.classList.contains('playing') || document.querySelector(
                                '#marks .playing') !== null, box.matches(':focus-visible'),
                            s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor,
                            Number(s.zIndex) > (Number(next.zIndex) || 0)];""")
                playing, visible, outline_style, width, colour, above = style
                self.assertTrue(playing and visible)
                self.assertEqual(outline_style, "solid")
                self.assertGreaterEqual(width, 2)
                self.assertEqual(colour, "rgb(255, 255, 0)")   # 19.6:1 on the page's black
                self.assertTrue(above, "drawn over its neighbours and the marker")

    def test_steps_not_applied_fill_apply_not_only_its_border(self):
        self.open(PHONE)
        apply = self.driver.find_element(By.ID, "ApplyBtn")
        plain = apply.value_of_css_property("background-color")
        self.driver.find_element(By.ID, "CheckBox5").click()
        self.assertEqual(apply.get_attribute("data-emphasised"), "true")
        self.assertNotEqual(apply.value_of_css_property("background-color"), plain)
        apply.click()
        self.assertEqual(apply.value_of_css_property("background-color"), plain)

    # ---- The overview as a sheet ------------------------------------------------------------

    def test_the_overview_is_a_modal_sheet_walked_by_arrows_and_heard_as_words(self):
        data = lines(b"O-------O-------", b"O---------------", b"OOOO----O-O-----")  # 0A, 0B, 1A
        page, _ = export_page(write_set("overview.txt", data), "overview.html")
        self.open(PHONE, page=page)
        self.script("window.gx5.run('SetOverviewAction')")
        self.assertTrue(self.script("return document.getElementById('overview').matches(':modal')"))
        # Tab stays inside.
        for _ in range(12):
            self.press(Keys.TAB)
            self.assertTrue(self.script("return document.getElementById('overview')"
                                        ".contains(document.activeElement)"))
        self.script("document.querySelector('#overviewTable tr[data-sequence=\"0\"]').focus()")
        for key, sequence in ((Keys.ARROW_DOWN, "1"), (Keys.END, "7"), (Keys.ARROW_DOWN, "7"),
                              (Keys.HOME, "0"), (Keys.ARROW_UP, "0"), (Keys.ARROW_DOWN, "1")):
            self.press(key)
            self.assertEqual(self.focused(), sequence)
        self.press(Keys.ENTER)
        self.assertEqual(self.script("return window.gx5.core.selection()"), 1)
        self.assertEqual(self.focused(), "1")
        row = self.script("const r = document.querySelector('#overviewTable tr[data-sequence=\"0\"]');"
                          " return [r.getAttribute('role'), r.getAttribute('aria-label')];")
        self.assertEqual(row[0], "option")
        self.assertTrue(row[1].startswith("Sequence 0. Flash 1: steps 1 and 9 lit; 2 flashes, 2.02 a second."),
                        row[1])
        self.assertIn("Flash 1: steps 1 to 4, 9 and 11 lit", self.script(
            "return document.querySelector('#overviewTable tr[data-sequence=\"1\"]').getAttribute('aria-label')"))
        # The patterns as boxes a thumb can read: lit ones where the steps are lit.
        boxes = self.script("const p = document.querySelector('#overviewTable tr[data-sequence=\"0\"] .pattern');"
                            " return [[...p.children].map((b) => b.className.includes('lit') &&"
                            " !b.className.includes('dark') ? 'O' : '-').join(''),"
                            " p.children[0].getBoundingClientRect().width,"
                            " p.children[0].getBoundingClientRect().height];")
        self.assertEqual(boxes[0], "O-------O-------")
        self.assertGreaterEqual(min(boxes[1], boxes[2]), 14)
        # Czech words too, from the core.
        self.script("window.gx5.run('CzechAction')")
        self.assertTrue(self.script(
            "return document.querySelector('#overviewTable tr[data-sequence=\"0\"]').getAttribute('aria-label')")
            .startswith("Sekvence 0. Záblesk 1: svítí kroky 1 a 9; 2 záblesky, 2,02 za sekundu."))
        # Title and Close on one line at 320 px.
        self.open(SMALL_PHONE, page=page)
        self.script("window.gx5.run('SetOverviewAction')")
        tops = self.script("return ['overviewTitle', 'closeOverview'].map((id) =>"
                           " document.getElementById(id).getBoundingClientRect()).map((r) => [r.top, r.bottom])")
        self.assertLess(tops[1][0], tops[0][1])

    # ---- Notices, the tab-conflict bar, the share sheet -------------------------------------

    def test_notices_can_be_dismissed_and_news_leaves_by_itself(self):
        self.open(PHONE)
        not_a_set = write_set("not-a-set.txt", b"\x00" * 40)
        self.driver.find_element(By.ID, "fileInput").send_keys(str(not_a_set))
        WebDriverWait(self.driver, 10).until(lambda d: d.find_element(By.ID, "notice").text)
        self.assertEqual(self.script("return document.getElementById('notice').dataset.kind"), "failure")
        dismiss = self.driver.find_element(By.ID, "dismissNotice")
        self.assertEqual(dismiss.accessible_name, "Dismiss")
        self.assertGreaterEqual(min(dismiss.rect["width"], dismiss.rect["height"]), 44)
        dismiss.click()
        self.assertFalse(self.driver.find_element(By.ID, "noticeBar").is_displayed())
        # A link that holds no Set is news, not a failure: it leaves by itself.
        self.driver.get(self.page.as_uri() + "#set=%%%")
        self.driver.refresh()
        wait_ready(self.driver)
        self.assertEqual(self.script("return document.getElementById('notice').dataset.kind"), "news")
        WebDriverWait(self.driver, 60).until(
            lambda d: not d.find_element(By.ID, "noticeBar").is_displayed())

    def test_the_tab_conflict_bar_takes_the_focus_in_the_pages_style(self):
        self.open(SMALL_PHONE)
        self.driver.find_element(By.ID, "CheckBox3").click()
        self.driver.find_element(By.ID, "ApplyBtn").click()
        # Another tab stores over this one's work.
        self.script("""
            const key = window.gx5.storageKey, entry = JSON.parse(localStorage.getItem(key));
            entry.stamp = 'other.1';
            const text = JSON.stringify(entry);
            localStorage.setItem(key, text);
            window.dispatchEvent(new StorageEvent('storage', {key, newValue: text}));""")
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return document.documentElement.dataset.otherTab") == "waiting")
        self.assertEqual(self.focused(), "takeTheirs")
        buttons = self.script("""return [...document.querySelectorAll('#otherTab button')].map((b) => {
            const r = b.getBoundingClientRect(), s = getComputedStyle(b);
            return [r.left, r.right, r.height, s.backgroundColor, s.borderRadius]; });""")
        for left, right, height, background, radius in buttons:
            self.assertGreaterEqual(left, 0)
            self.assertLessEqual(right, SMALL_PHONE[0])
            self.assertGreaterEqual(height, 44)
            self.assertNotIn(background, ("rgb(239, 239, 239)", "rgb(107, 107, 107)"), "the browser's grey")
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), SMALL_PHONE[0])
        self.driver.find_element(By.ID, "keepMine").click()
        self.assertEqual(self.focused(), "ApplyBtn", "the focus goes back where it was")

    def test_the_share_sheet_rises_from_the_bottom_and_its_buttons_stay_put(self):
        self.open(PHONE)
        self.script("window.gx5.run('ShareLinkAction')")
        sheet = self.driver.find_element(By.ID, "shareDialog").rect
        self.assertLess(sheet["height"], PHONE[1] / 2)
        self.assertAlmostEqual(sheet["y"] + sheet["height"], PHONE[1], delta=1)
        where = "return [...document.querySelectorAll('#shareDialog button')].map((b) => b.getBoundingClientRect().top)"
        before = self.script(where)
        self.script("document.getElementById('shareDone').textContent = 'The link to this Set is copied.'")
        self.assertEqual(self.script(where), before)

    # ---- A touch screen's manners -----------------------------------------------------------

    def test_dark_throughout_inside_the_safe_area_and_no_pull_to_reload(self):
        self.open(PHONE)
        manners = self.script("""
            const html = getComputedStyle(document.documentElement), body = getComputedStyle(document.body);
            return [html.colorScheme, html.overscrollBehaviorY, body.touchAction,
                    document.querySelector('meta[name=viewport]').content];""")
        self.assertEqual(manners[0], "dark")
        self.assertEqual(manners[1], "none")
        self.assertEqual(manners[2], "manipulation")
        self.assertIn("viewport-fit=cover", manners[3])
        # The safe area is padded: the app's padding follows the insets it is given.
        style = pathlib.Path(browser_test.SOURCE / "web/page/style.css").read_text()
        self.assertIn("env(safe-area-inset-left)", style)

    def test_the_screen_stays_on_while_the_lamps_play_in_sight(self):
        self.open(PHONE)
        lock = lambda: self.script("return document.documentElement.dataset.wakeLock")
        WebDriverWait(self.driver, 5).until(lambda d: lock() == "held")
        self.assertEqual(self.script("return window.gx5Seen.locks"), ["screen"])
        self.script("window.gx5.run('HoldAction')")
        WebDriverWait(self.driver, 5).until(lambda d: lock() == "free")
        self.script("window.gx5.run('HoldAction')")
        WebDriverWait(self.driver, 5).until(lambda d: lock() == "held")
        self.script("Object.defineProperty(document, 'visibilityState', {configurable: true, value: 'hidden'});"
                    " document.dispatchEvent(new Event('visibilitychange'))")
        WebDriverWait(self.driver, 5).until(lambda d: lock() == "free")
        self.assertEqual(self.script("return window.gx5Seen.released"), 2)

    def test_no_tap_waits_on_storing_a_set_too_large_to_keep(self):
        # 2 MiB of text: more than a browser's storage holds twice as base64. It is never
        # encoded to learn that; the page says it is not kept, and ticks store only the rows.
        large = write_set("large-app.txt", b"O-" * (1024 * 1024) + b"\r\n" + b"O---------------\r\n" * 15)
        self.open(PHONE)
        self.script("""window.gx5Stored = [];
            const real = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
                window.gx5Stored.push(value.length); return real.call(this, key, value); };""")
        self.driver.find_element(By.ID, "fileInput").send_keys(str(large))
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return window.gx5.core.fileName()") == "large-app.txt")
        self.assertEqual(self.script("return document.documentElement.dataset.kept"), "false")
        self.driver.find_element(By.ID, "CheckBox2").click()
        self.assertLess(max(self.script("return window.gx5Stored") or [0]), 100000)

    # ---- Landscape and narrow widths --------------------------------------------------------

    def test_landscape_and_narrow_windows_keep_what_matters_on_the_first_screen(self):
        inside = """const inside = (e) => { const r = e.getBoundingClientRect();
            return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth; };
            return [...document.querySelectorAll(arguments[0])].map(inside);"""
        self.open(LANDSCAPE)
        self.assertTrue(all(self.script(inside, "#RadioGroup1 input, .strobe")))
        # 390 px less a desktop scrollbar: all 32 steps and Apply.
        self.open(PHONE, touch=False)
        self.assertEqual(self.script("return document.documentElement.dataset.layout"), "hand")
        self.assertLess(self.script("return document.documentElement.clientWidth"), 390)
        shown = self.script(inside, ".step, #ApplyBtn")
        self.assertEqual(len(shown), 33)
        self.assertTrue(all(shown))

    # ---- Save to the share sheet, and the manifest -----------------------------------------

    def test_save_on_a_phone_offers_the_set_file_to_the_share_sheet(self):
        self.open(PHONE)
        self.driver.find_element(By.ID, "CheckBox4").click()
        self.driver.find_element(By.ID, "ApplyBtn").click()
        self.driver.find_element(By.ID, "SaveBtn").click()
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script("return window.gx5Seen.shared.length"))
        [[name, kind, data]] = self.script("return window.gx5Seen.shared[0]")
        self.assertEqual((name, kind), ("Default.txt", "text/plain"))
        self.assertEqual(bytes(data), bytes(self.script("return Array.from(window.gx5.core.setFileBytes())")))
        self.assertFalse(self.script("return window.gx5.core.isModified()"))

    def test_the_installed_app_says_what_an_app_says(self):
        site = WORK / "app-site"
        subprocess.run([browser_test.PROGRAM, "--export-site", str(site)], check=True)
        manifest = json.loads((site / "manifest.webmanifest").read_text())
        self.assertEqual(manifest["display"], "standalone")
        self.assertIn("orientation", manifest)
        self.assertEqual(manifest["file_handlers"][0]["accept"], {"text/plain": [".txt"]})
        factors = {shot["form_factor"] for shot in manifest["screenshots"]}
        self.assertEqual(factors, {"narrow", "wide"})
        for shot in manifest["screenshots"]:
            self.assertTrue((site / shot["src"]).read_bytes().startswith(b"\x89PNG"), shot["src"])



SYSTEM = (b"[Left wingtip]\nflash1 = O-O-------------\nsector = 180..360\n\n"
          b"[Right wingtip]\nflash1 = O-O-------------\nsector = 0..180\n\n"
          b"[Tail]\nflash1 = O---------------\noffset = 8\nsector = 110..250\n")


class SystemOnThePage(unittest.TestCase):
    """A system file with its units' texts inside, opened, played and judged as the window does."""

    @classmethod
    def setUpClass(cls):
        cls.driver = browser()
        cls.page, _ = export_page(browser_test.SOURCE / "examples/Default.txt", "system.html")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def open(self, fragment=""):
        emulate(self.driver, (1280, 800), False)
        self.driver.get(self.page.as_uri())
        self.script("localStorage.clear()")
        self.driver.get(self.page.as_uri() + fragment)
        if fragment:
            self.driver.refresh()
        wait_ready(self.driver)

    def rows(self):
        return self.script("return [...document.querySelectorAll('#systemTable tr[data-sector]')]"
                           ".map((r) => [...r.cells].map((c) => c.textContent))")

    def test_a_system_file_opens_plays_and_is_judged_by_the_core(self):
        self.open()
        self.script("window.gx5.run('OpenSystemAction')")
        self.driver.find_element(By.ID, "systemInput").send_keys(str(write_set("Aircraft.gx5system", SYSTEM)))
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.getElementById('systemDialog').open"))
        self.assertEqual(self.driver.find_element(By.ID, "systemTitle").text, "System: Aircraft.gx5system")
        rows = self.rows()
        self.assertEqual([r[:4] for r in rows], [
            ["0..110", "Right wingtip", "O-O-------------", "60.5"],
            ["110..180", "Right wingtip, Tail", "O-O-----O-------", "121.0"],
            ["180..250", "Left wingtip, Tail", "O-O-----O-------", "121.0"],
            ["250..360", "Left wingtip", "O-O-------------", "60.5"]])
        self.assertEqual(rows[1][4], "✔ pass — 121.0 a minute seen, within overlap_flashes_per_minute 40..180")
        self.assertEqual(self.driver.find_element(By.ID, "systemAll").text,
                         "✔ pass — lit all round, all_round required")
        # Turned to 135°: the right wingtip and the tail, their lamps playing on the clock.
        self.script("const d = document.getElementById('systemDirection'); d.value = '135';"
                    " d.dispatchEvent(new Event('input'))")
        self.assertEqual(self.driver.find_element(By.ID, "systemSeen").text,
                         "Seen from 135° (110..180): Right wingtip, Tail")
        self.assertEqual(self.script("return document.querySelectorAll('#systemLamps .seen-unit').length"), 2)
        seen = set()
        WebDriverWait(self.driver, 10).until(lambda d: seen.add(d.execute_script(
            "return document.getElementById('systemDialog').dataset.step")) or len(seen) > 3)
        # Another rule, and Czech: the core's verdicts in the chosen words.
        self.script("const r = document.getElementById('systemRule'); r.value = 'fire-alarm';"
                    " r.dispatchEvent(new Event('change'))")
        self.assertTrue(self.rows()[1][4].startswith("✖ fail — 121.0 a minute seen, above overlap"))
        self.script("window.gx5.run('CzechAction')")
        self.assertTrue(self.rows()[0][4].startswith("✔ vyhovuje"))
        self.assertEqual(self.driver.find_element(By.ID, "systemTitle").text, "Soustava: Aircraft.gx5system")
        # Back closes it.
        self.driver.back()
        WebDriverWait(self.driver, 5).until(
            lambda d: not d.execute_script("return document.getElementById('systemDialog').open"))

    def test_a_system_that_names_set_files_or_does_not_read_is_said_and_not_opened(self):
        self.open()
        for number, text, said in (
                (1, b"[A]\nset = Wingtip.txt\nsequence = 1\n",
                 "line 2: set Wingtip.txt cannot be read: a system on the page carries its units' texts"),
                (2, b"[A]\nflash1 = O\nsector = 90..90\n", "line 3: sector 90..90 is not A..B")):
            with self.subTest(said=said):
                path = write_set(f"bad{number}.gx5system", text)
                self.driver.find_element(By.ID, "systemInput").send_keys(str(path))
                WebDriverWait(self.driver, 10).until(lambda d: d.find_element(By.ID, "notice").text)
                notice = self.driver.find_element(By.ID, "notice").text
                self.assertIn(f"bad{number}.gx5system is no system the page can open:", notice)
                self.assertIn(said, notice)
                self.assertFalse(self.script("return document.getElementById('systemDialog').open"))
                self.script("document.getElementById('dismissNotice').click()")

    def test_a_site_exported_with_a_system_opens_it(self):
        site = WORK / "system-site"
        subprocess.run([browser_test.PROGRAM, "--export-site", str(site),
                        str(browser_test.SOURCE / "examples/Aircraft.gx5system")], check=True)
        emulate(self.driver, (1280, 800), False)
        self.driver.get((site / "index.html").as_uri())
        wait_ready(self.driver)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.getElementById('systemDialog').open"))
        self.assertEqual(self.driver.find_element(By.ID, "systemTitle").text, "System: Aircraft.gx5system")
        self.assertEqual([r[:3] for r in self.rows()][1], ["110..180", "Right wingtip, Tail", "O-O-----O-------"])

    def test_a_link_brings_a_system(self):
        fragment = "#system=" + base64.urlsafe_b64encode(SYSTEM).decode().rstrip("=") + "&name=Wings.gx5system"
        self.open(fragment)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.getElementById('systemDialog').open"))
        self.assertEqual(self.driver.find_element(By.ID, "systemTitle").text, "System: Wings.gx5system")
        self.assertEqual(len(self.rows()), 4)
        # The page's own Set is still there beneath it.
        self.assertEqual(self.script("return window.gx5.core.fileName()"), "Default.txt")


if __name__ == "__main__":
    browser_test.PROGRAM = sys.argv.pop(1)
    browser_test.SOURCE = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main(verbosity=2)
