#!/usr/bin/env python3
"""The web edition's figures, in headless Chromium through Selenium (Debian's python3):
the page's size, the time from navigation to the first lamps drawn (on a desktop, and on a
390 x 844 phone with the CPU slowed four times), the step timing read from the page's own
frames over a while, and a tick of a step box on a 64 MiB Set, with the overview shut and open.

  /usr/bin/python3 bench/web_page_bench.py build/ui/gx5sim [SECONDS] [LOADS]
"""
import http.server
import pathlib
import statistics
import subprocess
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

STEP_MS = 62


def browser():
    options = webdriver.ChromeOptions()
    for flag in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update",
                 "--no-first-run", f"--user-data-dir={tempfile.mkdtemp()}"]:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def first_lamps(driver, page, loads):
    firsts = []
    for _ in range(loads):
        driver.get(page.as_uri())
        WebDriverWait(driver, 60).until(lambda d: d.execute_script(
            "return performance.getEntriesByName('gx5-first-lamps').length"))
        firsts.append(driver.execute_script(
            "return performance.getEntriesByName('gx5-first-lamps')[0].startTime"))
    return firsts


def as_phone(driver):
    """A 390 x 844 phone with a touch screen, the CPU slowed four times."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})


def where_the_time_goes(driver):
    """The page's own marks of its last load: the script started, the core ready, lamps drawn."""
    return driver.execute_script(
        "return ['gx5-script', 'gx5-core', 'gx5-mounted', 'gx5-shown', 'gx5-first-lamps'].map((n) =>"
        " (performance.getEntriesByName(n)[0] || {startTime: NaN}).startTime)")


def phone_first_lamps(page, loads):
    """From the disk, on the phone."""
    driver = browser()
    try:
        as_phone(driver)
        firsts = first_lamps(driver, page, loads)
        marks = where_the_time_goes(driver)
    finally:
        driver.quit()
    print(f"phone (390 x 844, CPU slowed 4 times), from the disk, navigation to the first lamps "
          f"drawn: median {statistics.median(firsts):.1f} ms, slowest {max(firsts):.1f} ms of "
          f"{loads} loads (target at most 400 ms); the last load's script started at "
          f"{marks[0]:.0f} ms, core ready at {marks[1]:.0f} ms, views mounted at {marks[2]:.0f} ms, "
          f"drawn at {marks[3]:.0f} ms")


def installed_first_lamps(site, loads):
    """From the installed site on 127.0.0.1, its worker serving it from its cache, on the phone."""
    handler = lambda *a, **k: QuietHandler(*a, directory=str(site), **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    driver = browser()
    try:
        driver.get(url)
        WebDriverWait(driver, 30).until(lambda d: d.execute_script(
            "return !!navigator.serviceWorker.controller") or d.execute_script("location.reload()") or False)
        as_phone(driver)
        firsts = []
        for _ in range(loads):
            driver.get(url)
            WebDriverWait(driver, 60).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('gx5-first-lamps').length"))
            firsts.append(driver.execute_script(
                "return performance.getEntriesByName('gx5-first-lamps')[0].startTime"))
        marks = where_the_time_goes(driver)
    finally:
        driver.quit()
        server.shutdown()
        server.server_close()
    print(f"phone (390 x 844, CPU slowed 4 times), installed site, navigation to the first lamps "
          f"drawn: median {statistics.median(firsts):.1f} ms, slowest {max(firsts):.1f} ms of "
          f"{loads} loads (target at most 500 ms); the last load's script started at "
          f"{marks[0]:.0f} ms, core ready at {marks[1]:.0f} ms, views mounted at {marks[2]:.0f} ms, "
          f"drawn at {marks[3]:.0f} ms")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


# A tick of a step box, from the click to the frame that shows it: the handler's own time and
# the time to the next frame's start, 21 ticks.
TICKS = """
    const done = arguments[arguments.length - 1];
    const box = document.getElementById("CheckBox7");
    const handler = [], framed = [];
    let left = 21;
    const tick = () => {
        const start = performance.now();
        box.click();
        handler.push(performance.now() - start);
        requestAnimationFrame(() => {
            framed.push(performance.now() - start);
            if (--left) setTimeout(tick, 30); else done({handler, framed});
        });
    };
    tick();"""


def large_set_ticks(work):
    """The 64 MiB Set: one text of 64 MiB less a little, the rest short, loaded as a user does."""
    large = work / "large.txt"
    with large.open("wb") as out:
        out.write(b"O-" * ((64 * 1024 * 1024 - 4096) // 2) + b"\r\n")
        out.write(b"O---------------\r\n" * 15)
    page = work / "blank.html"
    driver = browser()
    try:
        driver.get(page.as_uri())
        WebDriverWait(driver, 20).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.ready"))
        driver.find_element("id", "fileInput").send_keys(str(large))
        WebDriverWait(driver, 120).until(lambda d: d.execute_script(
            "return window.gx5.core.fileName()") == "large.txt")
        driver.set_script_timeout(120)
        shut = driver.execute_async_script(TICKS)
        driver.execute_script("window.gx5.run('SetOverviewAction')")
        shown = driver.execute_async_script(TICKS)
    finally:
        driver.quit()
    for name, figures in (("overview shut", shut), ("overview open", shown)):
        print(f"a tick on the 64 MiB Set, {name}: the first to its frame "
              f"{figures['framed'][0]:.1f} ms; then handler median "
              f"{statistics.median(figures['handler'][1:]):.2f} ms, to its frame median "
              f"{statistics.median(figures['framed'][1:]):.2f} ms, slowest "
              f"{max(figures['framed'][1:]):.1f} ms of 20 (target at most 16 ms; open at most 1.5 "
              "times shut)")


def main():
    program = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    loads = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    source = pathlib.Path(__file__).resolve().parent.parent
    page = pathlib.Path(tempfile.mkdtemp()) / "Default.html"
    subprocess.run([program, "--export-page", str(page), str(source / "examples/Default.txt")],
                   check=True)
    print(f"page: {page.stat().st_size:,} bytes (target at most 340 KB = 348,160 bytes)")

    phone_first_lamps(page, loads)
    site = page.parent / "site"
    subprocess.run([program, "--export-site", str(site), str(source / "examples/Default.txt")],
                   check=True)
    installed_first_lamps(site, loads)
    subprocess.run([program, "--export-page", str(page.parent / "blank.html"),
                    str(source / "examples/Default.txt")], check=True)
    large_set_ticks(page.parent)
    driver = browser()
    try:
        firsts = first_lamps(driver, page, loads)
        print(f"navigation to the first lamps drawn: median {statistics.median(firsts):.1f} ms, "
              f"slowest {max(firsts):.1f} ms of {loads} loads (target at most 300 ms)")

        driver.set_script_timeout(seconds + 30)
        changes = driver.execute_async_script("""
            const done = arguments[arguments.length - 1], seen = [];
            const marks = document.getElementById("marks");
            new MutationObserver(() => seen.push(performance.now())).observe(marks,
                {attributes: true, attributeFilter: ["data-step"]});
            const frames = [];
            const frame = (t) => { frames.push(t); if (frames.length < 100000) requestAnimationFrame(frame); };
            requestAnimationFrame(frame);
            setTimeout(() => done({seen, frames}), arguments[0] * 1000);""", seconds)
    finally:
        driver.quit()
    seen = changes["seen"]
    frames = changes["frames"]
    display_frame = statistics.median(b - a for a, b in zip(frames, frames[1:]))
    steps = [b - a for a, b in zip(seen, seen[1:])]
    # Each step's offset from a grid of 62 ms started at the first: a frame's worth of jitter
    # either way is the display's; drift is how far the grid's phase moved from the first
    # cycle to the last.
    offsets = [(t - seen[0]) - round((t - seen[0]) / STEP_MS) * STEP_MS for t in seen]
    drift = statistics.mean(offsets[-16:]) - statistics.mean(offsets[:16])
    print(f"steps over {seconds} s: {len(steps)}, mean {statistics.mean(steps):.3f} ms, "
          f"longest {max(steps):.1f} ms (display frame {display_frame:.1f} ms), "
          f"drift from the first cycle to the last {drift:+.1f} ms")

if __name__ == "__main__":
    main()
