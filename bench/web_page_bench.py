#!/usr/bin/env python3
"""The web edition's figures, in headless Chromium through Selenium (Debian's python3):
the page's size, the time from navigation to the first lamps drawn, and the step timing read
from the page's own frames over a while.

  /usr/bin/python3 bench/web_page_bench.py build/ui/gx5sim [SECONDS] [LOADS]
"""
import pathlib
import statistics
import subprocess
import sys
import tempfile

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


def main():
    program = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    loads = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    source = pathlib.Path(__file__).resolve().parent.parent
    page = pathlib.Path(tempfile.mkdtemp()) / "Default.html"
    subprocess.run([program, "--export-page", str(page), str(source / "examples/Default.txt")],
                   check=True)
    print(f"page: {page.stat().st_size:,} bytes (target at most 400 KB = 409,600 bytes)")

    driver = browser()
    try:
        firsts = []
        for _ in range(loads):
            driver.get(page.as_uri())
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('gx5-first-lamps').length"))
            firsts.append(driver.execute_script(
                "return performance.getEntriesByName('gx5-first-lamps')[0].startTime"))
            if "-v" in sys.argv:
                print(driver.execute_script(
                    "return performance.getEntriesByType('mark').map((m) => m.name + ' ' +"
                    " m.startTime.toFixed(1)).join(', ')"))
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
