#!/usr/bin/env python3
"""The web edition in a hand and as a site: phones and tablets (Chromium's touch emulation),
the menus by the WAI-ARIA menubar pattern, a Set shared as a link, and the site written by
`gx5sim --export-site`, installed and used offline from 127.0.0.1.

  hand_test.py PROGRAM SOURCE_DIR        (Debian's /usr/bin/python3, python3-selenium)
"""
import base64
import http.server
import pathlib
import sys
import threading
import time
import unittest
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser_test
from browser_test import HOSTILE_TEXTS, WORK, browser, export_page, lines, write_set

PHONE, PHONE_LANDSCAPE, TABLET, LAPTOP = (390, 844), (844, 390), (768, 1024), (1366, 657)


def emulate(driver, size, touch):
    width, height = size
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": touch, "maxTouchPoints": 5})


def wait_ready(driver):
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready"))


# Every control a finger uses, with its box: [name, width, height].
TARGETS = """
    const named = (e) => e.getAttribute("aria-label") || e.textContent.trim() || e.id;
    return [...document.querySelectorAll(
        "#client input, #client button, #menubar button.title")]
        .filter((e) => e.offsetParent !== null)
        .map((e) => { const r = e.getBoundingClientRect(); return [named(e), r.width, r.height]; });"""


class Hand(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = browser()
        cls.page, cls.bytes = export_page(browser_test.SOURCE / "examples/Default.txt", "hand.html")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open(self, size, touch=True, page=None, fragment=""):
        emulate(self.driver, size, touch)
        uri = (page or self.page).as_uri()
        self.driver.get(uri)
        self.driver.execute_script("localStorage.clear()")
        self.driver.get(uri + fragment)
        if fragment:
            self.driver.refresh()
        wait_ready(self.driver)

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def test_every_target_is_a_fingers_size_and_nothing_needs_sideways_scrolling(self):
        for size in (PHONE, PHONE_LANDSCAPE, TABLET, (320, 640)):
            with self.subTest(size=size):
                self.open(size)
                self.assertEqual(self.script("return document.documentElement.dataset.layout"), "hand")
                targets = self.script(TARGETS)
                self.assertGreaterEqual(len(targets), 32 + 8 + 3 + 7)
                small = [t for t in targets if t[1] < 44 or t[2] < 44]
                self.assertEqual(small, [])
                # WCAG 1.4.10: nothing scrolls sideways, down to 320 CSS px.
                self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), size[0])
                # Text that can be edited is never smaller than 16 px, so no browser zooms on focus.
                sizes = self.script("return [...document.querySelectorAll('#client input.slot')]"
                                    ".map((e) => parseFloat(getComputedStyle(e).fontSize))")
                self.assertGreaterEqual(min(sizes), 16)
                # The menus' entries too, once open.
                for index in range(len(self.script("return document.querySelectorAll('#menubar .title')"))):
                    self.script("document.querySelectorAll('#menubar .title')[arguments[0]].click()", index)
                    entries = self.script("return [...document.querySelectorAll('.items:not([hidden]) button')]"
                                          ".map((e) => [e.textContent, e.getBoundingClientRect().height])")
                    self.assertEqual([e for e in entries if e[1] < 44], [])
                    self.script("document.getElementById('menuShield').dispatchEvent("
                                "new PointerEvent('pointerdown', {bubbles: true}))")

    def test_every_size_has_the_same_controls_under_the_same_names_and_tab_follows_what_is_seen(self):
        seen = []
        for size, touch in (((1280, 800), False), (PHONE, True), (PHONE_LANDSCAPE, True)):
            self.open(size, touch)
            seen.append([e.accessible_name for e in self.driver.find_elements(
                By.CSS_SELECTOR, "#client input, #client button, #client img")])
            if touch:
                # In the order of the keyboard, each control is right of the one before on its
                # line, or on a line below it.
                boxes = self.script("return [...document.querySelectorAll('#client input, #client button')]"
                                    ".map((e) => { const r = e.getBoundingClientRect();"
                                    " return [e.id, r.left, r.top, r.bottom]; })")
                for before, after in zip(boxes, boxes[1:]):
                    same_line = abs(after[2] - before[2]) < 4
                    self.assertTrue(after[2] >= before[3] - 4 or (same_line and after[1] > before[1]),
                                    f"{size}: {after[0]} after {before[0]}")
        self.assertIn("Flash 1, step 2", seen[0])
        self.assertIn("Sequence 0, Flash 2 text", seen[0])
        # On the desktop the window's order: the texts before the steps.
        self.assertLess(seen[0].index("Sequence 0, Flash 1 text"), seen[0].index("Flash 1, step 1"))
        self.assertEqual(sorted(seen[1]), sorted(seen[0]))
        self.assertEqual(seen[2], seen[1])

    def test_a_phone_shows_the_lamps_every_step_and_apply_at_once(self):
        self.open(PHONE)
        shown = self.script("""
            const inside = (e) => { const r = e.getBoundingClientRect();
                return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth; };
            return [...document.querySelectorAll('.strobe, .step, #ApplyBtn')].map(inside);""")
        self.assertEqual(len(shown), 3 + 32 + 1)
        self.assertTrue(all(shown))
        # Grouped by four, as on the desktop: a wider gap after steps 4, 8 and 12.
        lefts = self.script("return [...document.querySelectorAll('#CheckBox1, #CheckBox2, #CheckBox3,"
                            " #CheckBox4, #CheckBox5')].map((e) => e.getBoundingClientRect().left)")
        gaps = [b - a for a, b in zip(lefts, lefts[1:])]
        self.assertGreater(gaps[3], gaps[0])

    def test_a_desktop_with_a_mouse_keeps_the_windows_layout(self):
        self.open((1280, 800), touch=False)
        self.assertEqual(self.script("return document.documentElement.dataset.layout"), "desktop")
        # The client area's places, scaled as one: step 2 is 13 px right of step 1 in the window.
        boxes = self.script("return ['CheckBox1', 'CheckBox2', 'ApplyBtn'].map((id) =>"
                            " document.getElementById(id).getBoundingClientRect())"
                            ".map((r) => [r.left, r.top, r.width, r.height])")
        scale = boxes[2][2] / 93
        self.assertAlmostEqual((boxes[1][0] - boxes[0][0]) / scale, 13, delta=0.5)
        self.assertAlmostEqual(boxes[0][2] / scale, 13, delta=0.5)

    def test_every_menu_entry_can_be_reached_and_no_menu_runs_off_the_screen(self):
        for size, touch in ((PHONE, True), (PHONE_LANDSCAPE, True), (LAPTOP, False)):
            with self.subTest(size=size):
                self.open(size, touch)
                for index in range(len(self.script("return document.querySelectorAll('#menubar .title')"))):
                    self.script("document.querySelectorAll('#menubar .title')[arguments[0]].click()", index)
                    reach = self.script("""
                        const menu = document.querySelector('.items:not([hidden])');
                        const box = menu.getBoundingClientRect();
                        const out = [];
                        for (const entry of menu.querySelectorAll('button')) {
                            entry.scrollIntoView({block: 'nearest'});
                            const r = entry.getBoundingClientRect();
                            if (r.top < Math.max(0, box.top) - 1 || r.bottom > innerHeight + 1 ||
                                    r.left < -1 || r.right > innerWidth + 1)
                                out.push(entry.textContent);
                        }
                        return [out, box.left >= 0, box.right <= innerWidth + 1,
                                getComputedStyle(menu).overflowY];""")
                    self.assertEqual(reach[0], [], f"out of reach in menu {index}")
                    self.assertTrue(reach[1] and reach[2], f"menu {index} past an edge")
                    self.script("document.getElementById('menuShield').dispatchEvent("
                                "new PointerEvent('pointerdown', {bubbles: true}))")

    def test_a_tap_outside_an_open_menu_only_closes_it(self):
        self.open(PHONE)
        before = self.script("return [...document.querySelectorAll('.step')].map((b) => b.checked)")
        self.script("[...document.querySelectorAll('#menubar .title')].find((t) =>"
                    " t.textContent === 'Edit').click()")
        # A tap where a step box lies, below the open menu, under its shield.
        box = self.driver.find_element(By.ID, "CheckBox32")
        point = self.script("const r = arguments[0].getBoundingClientRect();"
                            "return [r.left + r.width / 2, r.top + r.height / 2];", box)
        menu_bottom = self.script("return document.querySelector('.items:not([hidden])')"
                                  ".getBoundingClientRect().bottom")
        self.assertGreater(point[1], menu_bottom)
        for kind in ("touchStart", "touchEnd"):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [{"x": point[0], "y": point[1]}] if kind == "touchStart" else []})
        time.sleep(0.3)
        self.assertEqual(self.script("return document.querySelectorAll('.items:not([hidden])').length"), 0)
        self.assertEqual(self.script("return [...document.querySelectorAll('.step')].map((b) => b.checked)"),
                         before)

    def test_the_menu_bar_follows_the_menubar_pattern(self):
        self.open((1280, 800), touch=False)
        body = self.driver.find_element(By.TAG_NAME, "body")
        focused = lambda: self.script(
            "const e = document.activeElement; return e.dataset.name || e.id;")
        # One Tab stop for the whole bar.
        self.assertEqual(self.script("return [...document.querySelectorAll('#menubar [tabindex=\"0\"]')]"
                                     ".map((e) => e.dataset.name)"), ["FileMenu"])
        self.driver.find_element(By.ID, "CheckBox5").click()
        self.script("document.querySelector('#menubar .title').focus()")
        active = self.driver.switch_to.active_element
        active.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(focused(), "EditMenu")
        self.driver.switch_to.active_element.send_keys(Keys.END)
        self.assertEqual(focused(), "HelpMenu")
        self.driver.switch_to.active_element.send_keys(Keys.HOME)
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(focused(), "HelpMenu")                  # round from the first
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(focused(), "LanguageMenu")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
        self.assertEqual(focused(), "PlaybackMenu")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(focused(), "NormalSpeedAction")         # the first entry
        self.driver.switch_to.active_element.send_keys(Keys.END)
        self.assertEqual(focused(), "HoldAction")                # Step Forward and Back are off
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(focused(), "PlaybackMenu")
        self.assertEqual(self.script("return document.querySelectorAll('.items:not([hidden])').length"), 0)
        # An entry runs and the focus goes back where it was before the menu bar.
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(focused(), "HalfSpeedAction")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.script("return window.gx5.core.speed()"), 2)
        self.assertEqual(focused(), "CheckBox5")
        # Escape on the bar itself leaves it for where the focus was.
        self.script("document.querySelector('#menubar .title').focus()")
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(focused(), "CheckBox5")
        # Names without key text or check mark; the keys and the mark are said by attributes.
        entry = self.script("const e = document.querySelector('[data-name=\"HalfSpeedAction\"]');"
                            "return [e.getAttribute('role'), e.getAttribute('aria-checked'),"
                            " e.getAttribute('aria-keyshortcuts')];")
        self.assertEqual(entry, ["menuitemradio", "true", "Alt+Shift+2"])
        names = {}
        for menu in ("PlaybackMenu", "ViewMenu"):
            self.script(f"document.querySelector('[data-name=\"{menu}\"]').click()")
            names.update({e.get_attribute("data-name"): e.accessible_name
                          for e in self.driver.find_elements(By.CSS_SELECTOR, ".items:not([hidden]) button")})
            self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(names["HalfSpeedAction"], "1/2 Speed")
        self.assertEqual(names["SetOverviewAction"], "Set Overview")
        # The row tools, told apart by the group named for their channel.
        groups = self.script("return [...document.querySelectorAll('.items [role=group]')].map((g) =>"
                             " [g.getAttribute('aria-label'), g.querySelector('[role^=menuitem]').dataset.name])")
        self.assertEqual(groups[:2], [["Flash 1", "Flash1RotateLeftAction"],
                                      ["Flash 2", "Flash2RotateLeftAction"]])
        body.send_keys(Keys.ALT, Keys.SHIFT, "o")               # the page's key for the overview
        self.assertTrue(self.script("return document.getElementById('overview').open"))
        self.assertEqual(self.script("return document.querySelector('[data-name=\"SetOverviewAction\"]')"
                                     ".getAttribute('aria-keyshortcuts')"), "Alt+Shift+O")

    def test_the_overview_on_a_phone_closes_by_escape_and_shows_the_held_step(self):
        self.open(PHONE)
        self.script("window.gx5.run('HoldAction');"
                    "window.gx5.run('StepForwardAction');"
                    "window.gx5.run('StepForwardAction');")
        self.script("window.gx5.run('SetOverviewAction')")
        dialog = self.driver.find_element(By.ID, "overview")
        self.assertTrue(dialog.get_attribute("open") is not None)
        step = self.script("return window.gx5.core.shownStep()")
        # The playing step marked under each channel's box for that step, in all eight rows.
        markers = self.script("return [...document.querySelectorAll('#overviewTable .pattern .playing')]"
                              ".map((m) => [...m.parentNode.children].indexOf(m) + 1)")
        self.assertEqual(markers, [step] * 16)
        close = self.driver.find_element(By.ID, "closeOverview").rect
        self.assertGreaterEqual(min(close["width"], close["height"]), 44)
        self.assertLessEqual(self.script("return document.getElementById('overview').getBoundingClientRect().right"),
                             PHONE[0])
        # The chosen sequence's row is marked, and only it, also after another is chosen.
        chosen = "return [...document.querySelectorAll('#overviewTable tr[data-sequence]')]" \
                 ".map((r) => r.classList.contains('chosen'))"
        self.assertEqual(self.script(chosen), [True] + [False] * 7)
        self.script("document.querySelector('#overviewTable tr[data-sequence=\"2\"]').click()")
        self.assertEqual(self.script(chosen), [False, False, True] + [False] * 5)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertIsNone(dialog.get_attribute("open"))

    def test_a_tick_reads_only_what_it_changed(self):
        """A 64 MiB text must not cross into the script at every tick: the tick of a step box
        asks the core for no slot text and no set file, and for the selected row only."""
        self.open((1280, 800), touch=False)
        self.script("window.gx5.run('SetOverviewAction');"
                    "const r = document.getElementById('rule'); r.value = 'warning';"
                    "r.dispatchEvent(new Event('change'));"
                    # the first act keeps the Set as the page opened it; later ones need not
                    "document.getElementById('CheckBox6').click();")
        counts = self.script("""
            const core = window.gx5.core, counts = {};
            for (const name of ["setFileBytes", "savedBytes", "slotText", "shownSlotText",
                                "overviewRow", "readOverview"]) {
                const real = core[name].bind(core);
                counts[name] = 0;
                core[name] = (...args) => { ++counts[name]; return real(...args); };
            }
            document.getElementById("CheckBox7").click();
            return counts;""")
        self.assertEqual(counts, {"setFileBytes": 0, "savedBytes": 0, "slotText": 0,
                                  "shownSlotText": 0, "overviewRow": 1, "readOverview": 1})
        # Apply changes the Set: its texts and bytes are read again, once.
        counts = self.script("""
            const counts = {};
            for (const name of ["setFileBytes", "shownSlotText"]) {
                const real = Object.getPrototypeOf(window.gx5.core)[name].bind(window.gx5.core);
                counts[name] = 0;
                window.gx5.core[name] = (...args) => { ++counts[name]; return real(...args); };
            }
            document.getElementById("ApplyBtn").click();
            return counts;""")
        self.assertEqual(counts, {"setFileBytes": 1, "shownSlotText": 16})

    def test_a_comparison_tells_same_steps_in_other_text_from_the_same_text(self):
        own = (browser_test.SOURCE / "examples/Default.txt").read_bytes().split(b"\r\n")[:16]
        theirs = list(own)
        theirs[0] = b"$8000" if own[0] == b"O---------------" else own[0]  # the same steps
        theirs[2] = b"OOOOOOOOOOOOOOOO"                                      # other steps
        path = write_set("theirs.txt", b"".join(t + b"\r\n" for t in theirs))
        self.open((1280, 800), touch=False)
        self.driver.find_element(By.ID, "compareInput").send_keys(str(path))
        WebDriverWait(self.driver, 10).until(
            lambda d: d.find_elements(By.CSS_SELECTOR, "#overviewTable .same, #overviewTable .differs"))
        marks = self.script("return [0, 1, 2].map((s) => document.querySelector("
                            "`#overviewTable tr[data-sequence='${s}'] .comparison`)"
                            ".textContent)")
        self.assertEqual(marks, ["= same steps as theirs.txt, other text",
                                 "≠ plays differently in theirs.txt", "= the same as in theirs.txt"])
        # The comparison opened the overview, and View > Set Overview says so.
        self.assertEqual(self.script("return document.querySelector('[data-name=\"SetOverviewAction\"]')"
                                     ".getAttribute('aria-checked')"), "true")

    def test_the_language_and_kept_work_outlast_a_reload_and_the_next_edit(self):
        self.open((1280, 800), touch=False)
        self.script("window.gx5.run('CzechAction')")
        self.driver.find_element(By.ID, "CheckBox9").click()
        self.driver.find_element(By.ID, "ApplyBtn").click()
        self.driver.refresh()
        wait_ready(self.driver)
        self.assertEqual(self.script("return document.documentElement.lang"), "cs")
        # The next edit after a resume is kept too, and so is the one after the next reload.
        self.driver.find_element(By.ID, "CheckBox10").click()
        self.assertEqual(self.script("return document.documentElement.dataset.kept"), "true")
        self.driver.find_element(By.ID, "ApplyBtn").click()
        self.driver.refresh()
        wait_ready(self.driver)
        self.assertEqual(self.driver.find_element(By.ID, "Edit0A").get_attribute("value")[8:10], "OO")

    def test_copy_and_paste_take_the_focused_row_or_the_sequence(self):
        self.open((1280, 800), touch=False)
        clipboard = """
            const [kind, id, text] = arguments;
            document.getElementById(id).focus();
            const data = new DataTransfer();
            if (text !== null) data.setData("text/plain", text);
            const event = new ClipboardEvent(kind, {clipboardData: data, bubbles: true, cancelable: true});
            document.activeElement.dispatchEvent(event);
            return [event.defaultPrevented, data.getData("text/plain")];"""
        self.assertEqual(self.script(clipboard, "copy", "CheckBox17", None),
                         [True, self.script("return window.gx5.core.rowText(1)")])
        self.assertEqual(self.script(clipboard, "paste", "CheckBox3", "OOOO------------")[0], True)
        self.assertEqual(self.script("return window.gx5.core.rowText(0)"), "OOOO------------")
        copied = self.script(clipboard, "copy", "RadioGroup1Item0", None)
        self.assertEqual(copied[1], self.script("return window.gx5.core.sequenceText()"))
        # Elsewhere the browser's own copy and paste go on, and nothing of the Set changes.
        self.assertEqual(self.script(clipboard, "paste", "ApplyBtn", "O-O-O-O-O-O-O-O-")[0], False)
        self.assertEqual(self.script("return window.gx5.core.rowText(0)"), "OOOO------------")

    def linked(self, fields):
        return "#" + "&".join(f"{k}={v}" for k, v in fields)

    def test_a_set_travels_as_a_link_and_arrives_unsaved(self):
        texts = [b"O-O-O-----------", b"--------OOOO----"] + HOSTILE_TEXTS
        data = lines(*texts)
        name = "Vánoce <b>2026</b>.txt"
        fragment = self.linked([("set", base64.urlsafe_b64encode(data).decode().rstrip("=")),
                                ("name", urllib.parse.quote(name, safe=""))])
        self.open((1280, 800), touch=False, fragment=fragment)
        self.assertIsNone(self.script("return window.__pwned"))
        self.assertEqual(self.script("return window.gx5.core.fileName()"), name)
        self.assertEqual(self.driver.title, "*" + name + " — GX-5 Simulator")
        self.assertEqual(self.driver.find_element(By.ID, "Edit0A").get_attribute("value"), "O-O-O-----------")
        self.assertEqual(self.driver.find_element(By.ID, "Edit1A").get_attribute("value"),
                         HOSTILE_TEXTS[0].decode())
        self.assertEqual(self.script("return document.querySelectorAll('b, img[src=x]').length"), 0)
        # Saved, it is the file the link was made of.
        self.assertEqual(bytes(self.script("return Array.from(window.gx5.core.setFileBytes())")), data)
        # Share Link makes the same link again.
        self.script("window.gx5.run('ShareLinkAction')")
        link = self.driver.find_element(By.ID, "shareLink").get_attribute("value")
        self.assertTrue(link.endswith(fragment), link)
        self.assertNotIn("=", link.split("#set=")[1].split("&")[0])
        # Work kept for the page's own Set is still there when its own page opens again.
        self.driver.get(self.page.as_uri())
        wait_ready(self.driver)
        self.assertEqual(self.driver.find_element(By.ID, "Edit0A").get_attribute("value"),
                         self.bytes.split(b"\r\n")[0].decode())

    def test_a_link_opened_where_the_page_is_open_is_read_at_once(self):
        """A second link in the same tab (no load of the page, only a new fragment): its Set is
        shown at once, under its own name, and its work kept under its own Set's key; the name
        may come first and the Set's text may carry padding."""
        first = self.linked([("set", base64.urlsafe_b64encode(lines(b"O---------------")).decode().rstrip("="))])
        self.open((1280, 800), touch=False, fragment=first)
        key = self.script("return window.gx5.storageKey")
        second = lines(b"OO--OO--OO--OO--") + b"x"  # 289 bytes: base64 pads them
        self.script("location.hash = arguments[0]",
                    "name=Second.txt&set=" + base64.urlsafe_b64encode(second).decode().replace("=", "%3D"))
        WebDriverWait(self.driver, 10).until(
            lambda d: d.find_element(By.ID, "Edit0A").get_attribute("value") == "OO--OO--OO--OO--")
        self.assertEqual(self.driver.title, "*Second.txt — GX-5 Simulator")
        self.assertNotEqual(self.script("return window.gx5.storageKey"), key)
        # With work on it, the page asks first: No keeps it, Yes shows the link's Set.
        self.driver.find_element(By.ID, "CheckBox16").click()
        third = "set=" + base64.urlsafe_b64encode(lines(b"O-O-O-O-O-O-O-O-")).decode()
        self.script("location.hash = arguments[0]", third)
        WebDriverWait(self.driver, 10).until(lambda d: d.switch_to.alert).dismiss()
        self.assertEqual(self.driver.find_element(By.ID, "Edit0A").get_attribute("value"),
                         "OO--OO--OO--OO--")
        self.script("location.hash = arguments[0]", "name=Third.txt&" + third)
        WebDriverWait(self.driver, 10).until(lambda d: d.switch_to.alert).accept()
        WebDriverWait(self.driver, 10).until(
            lambda d: d.find_element(By.ID, "Edit0A").get_attribute("value") == "O-O-O-O-O-O-O-O-")

    def test_a_link_whose_set_has_kept_work_shows_the_link_and_offers_the_work(self):
        data = lines(b"O-------O-------")
        fragment = self.linked([("set", base64.urlsafe_b64encode(data).decode().rstrip("=")),
                                ("name", "Kept.txt")])
        self.open((1280, 800), touch=False, fragment=fragment)
        self.driver.find_element(By.ID, "CheckBox3").click()
        self.driver.find_element(By.ID, "ApplyBtn").click()
        edited = self.driver.find_element(By.ID, "Edit0A").get_attribute("value")
        self.driver.refresh()                               # the same link again
        wait_ready(self.driver)
        self.assertEqual(self.driver.find_element(By.ID, "Edit0A").get_attribute("value"),
                         "O-------O-------", "the link's own Set, not the kept work")
        self.assertEqual(self.driver.title, "*Kept.txt — GX-5 Simulator")
        self.assertEqual(self.driver.find_element(By.ID, "otherWorkSays").text,
                         "Work on this Set from an earlier visit is kept in this browser.")
        self.driver.find_element(By.ID, "openOther").click()
        self.assertEqual(self.driver.find_element(By.ID, "Edit0A").get_attribute("value"), edited)

    def test_a_broken_link_is_said_and_the_page_keeps_its_own_set(self):
        for fragment in ("#set=%%%", "#set=" + base64.urlsafe_b64encode(
                (browser_test.SOURCE / "docs/screenshot.png").read_bytes()[:3000]).decode(), "#set="):
            with self.subTest(fragment=fragment[:20]):
                self.open((1280, 800), touch=False, fragment=fragment)
                self.assertEqual(self.driver.find_element(By.ID, "notice").text,
                                 "This link holds no Set, so the page shows its own.")
                self.assertEqual(self.script("return window.gx5.core.fileName()"), "Default.txt")

    def test_a_set_too_long_for_a_link_offers_the_file(self):
        long_set = write_set("long.txt", lines(*[b"O-" * 400] * 16))
        page, _ = export_page(long_set, "long.html")
        self.open((1280, 800), touch=False, page=page)
        self.script("window.gx5.run('ShareLinkAction')")
        says = self.driver.find_element(By.ID, "shareSays").text
        self.assertIn("too long for a link", says)
        self.assertFalse(self.driver.find_element(By.ID, "shareLink").is_displayed())
        self.assertTrue(self.driver.find_element(By.ID, "shareFile").is_displayed())


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    requests = []

    def log_message(self, *args):
        QuietHandler.requests.append((self.path, str(args[2]) if len(args) > 2 else ""))


def serve(site, handler_class):
    """The folder on 127.0.0.1, and a browser online to reach it."""
    handler = lambda *a, **k: handler_class(*a, directory=str(site), **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    driver = browser()
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    return server, driver, f"http://127.0.0.1:{server.server_address[1]}/"


class Site(unittest.TestCase):
    def test_the_exported_site_installs_and_works_offline(self):
        site = WORK / "site"
        import subprocess
        subprocess.run([browser_test.PROGRAM, "--export-site", str(site),
                        str(browser_test.SOURCE / "examples/Alternating.txt")], check=True)
        server, driver, url = serve(site, QuietHandler)
        try:
            driver.get(url)
            wait_ready(driver)
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return !!navigator.serviceWorker.controller") or
                d.execute_script("location.reload()") or False)
            wait_ready(driver)
            self.assertEqual(driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})
            self.assertEqual(driver.execute_cdp_cmd("Page.getAppManifest", {}).get("errors"), [])
            failed = [r for r in QuietHandler.requests if not r[1].startswith(("200", "304"))]
            self.assertEqual(failed, [])
            server.shutdown()
            server.server_close()
            driver.refresh()
            wait_ready(driver)
            self.assertEqual(driver.title, "Alternating.txt — GX-5 Simulator")
        finally:
            driver.quit()


    def test_a_site_published_again_shows_at_the_first_reload_and_leaves_other_caches(self):
        """The browser keeps the old page in its HTTP cache (an hour's max-age): the worker still
        fetches the new one, the first reload after publishing shows it, and a cache of another
        application on the same host is left alone."""
        import subprocess
        site = WORK / "republished"
        publish = lambda name: subprocess.run([browser_test.PROGRAM, "--export-site", str(site),
                                               str(browser_test.SOURCE / "examples" / name)],
                                              check=True)
        publish("Alternating.txt")

        class Cached(QuietHandler):
            def end_headers(self):
                self.send_header("Cache-Control", "max-age=3600")
                super().end_headers()

        server, driver, url = serve(site, Cached)
        try:
            driver.get(url)
            wait_ready(driver)
            driver.execute_async_script(
                "const done = arguments[0];"
                "caches.open('other-app').then((c) => c.put('/other', new Response('kept')))"
                ".then(() => caches.open('gx5sim-old ' + location.origin + '/'))"
                ".then(() => done())")
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return !!navigator.serviceWorker.controller") or
                d.execute_script("location.reload()") or False)
            wait_ready(driver)
            self.assertEqual(driver.title, "Alternating.txt — GX-5 Simulator")
            publish("Default.txt")
            driver.refresh()
            wait_ready(driver)
            self.assertEqual(driver.title, "Default.txt — GX-5 Simulator")
            older = "gx5sim-old " + driver.execute_script("return location.origin") + "/"
            names = lambda: driver.execute_async_script(
                "const done = arguments[0]; caches.keys().then(done)")
            # The new page's worker drops the older caches of its own once it is active.
            WebDriverWait(driver, 20).until(lambda d: older not in names())
            self.assertIn("other-app", names())
        finally:
            driver.quit()
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    browser_test.PROGRAM = sys.argv.pop(1)
    browser_test.SOURCE = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main(verbosity=2)
