#!/usr/bin/python3
"""Measures the browser page in headless Chromium on this machine:

    bench/web-bench.py [build-web] [build]

- page load to the first full frame (navigation start to the first frame the program
  drew), over fresh loads;
- a key press to its change on the page (the key event to the rows redrawn), over menu
  moves in the launcher;
- the bytes of the page's files;
- problem sets generated per second: bench/generation_rate.cpp, built with the page's
  own flags, in Chromium, and the same program of the terminal edition on one core
  (taskset), in pairs run back to back, since the machine's speed drifts between minutes.
"""
import argparse
import functools
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver  # noqa: E402

print = functools.partial(print, flush=True)  # noqa: A001 (figures as they come)
from selenium.webdriver.common.keys import Keys  # noqa: E402

ROUNDS = 50  # rounds of ten areas over 24 settings: 12,000 problem sets a run
RUNS = 8     # runs in a row in one program; its best counts (the browser optimises as it runs)
PAIRS = 5    # browser and terminal edition, one after the other


def arguments():
    parser = argparse.ArgumentParser(
        description="Measures the browser page in headless Chromium: load, key reaction, "
                    "bytes, and problem sets per second beside the terminal edition.")
    parser.add_argument("web_build", nargs="?", default="build-web",
                        help="the page's build folder (default: build-web)")
    parser.add_argument("native_build", nargs="?", default="build",
                        help="the terminal edition's build folder (default: build)")
    args = parser.parse_args()
    site = os.path.join(args.web_build, "web", "site")
    if not os.path.isfile(os.path.join(site, "index.html")):
        parser.error("no page in %s: build it first with scripts/web.sh --build-only" % site)
    if not os.path.isdir(args.native_build):
        parser.error("no terminal edition build in %s: build it first" % args.native_build)
    return args.web_build, args.native_build


def main():
    web_build, native_build = arguments()
    site = os.path.join(web_build, "web", "site")
    os.environ["MERIDOX_SITE"] = site

    total = 0
    for folder, _, files in os.walk(site):
        for name in files:
            total += os.path.getsize(os.path.join(folder, name))
    print("page files: %d bytes (%.2f MB)" % (total, total / 1e6))

    server = page_driver.Server(site)
    browser = page_driver.Browser()
    try:
        page = page_driver.Page(browser, server.url)
        loads = []
        for _ in range(10):
            page.open()
            loads.append(page.js("return window.meridoxPage.firstFrameAt"))
        print("load to first full frame: median %.1f ms, worst %.1f ms (%d loads)"
              % (statistics.median(loads), max(loads), len(loads)))

        page.wait_for_text("READ   DOCUMENTATION")
        page.idle()
        reactions = []
        for i in range(40):
            page.keys(Keys.ARROW_DOWN if i % 8 < 4 else Keys.ARROW_UP)
            page.wait_for(lambda: page.js("return window.meridoxPage.lastKeyFrameAt !== null"), "the change")
            reactions.append(page.js("const p = window.meridoxPage; return p.lastKeyFrameAt - p.lastKeyAt"))
            page.idle()
        print("key press to change: median %.2f ms, worst %.2f ms (%d presses)"
              % (statistics.median(reactions), max(reactions), len(reactions)))

        generator = os.path.abspath(os.path.join(web_build, "web", "generation_rate.js"))
        with open(generator) as f:
            script = f.read()
        native = os.path.join(native_build, "bench", "generation_rate")
        pairs = []
        for _ in range(PAIRS):
            browser.driver.get("about:blank")  # a page without the programs
            browser.driver.execute_script("""
                window.lines = []; window.done = false;
                window.Module = {arguments: [arguments[1], arguments[2]], print: (t) => window.lines.push(t),
                                 onExit: () => { window.done = true; }};
                const s = document.createElement('script'); s.textContent = arguments[0]; document.head.appendChild(s);
            """, script, str(ROUNDS), str(RUNS))
            page.wait_for(lambda: browser.driver.execute_script("return window.done"), "the generator", timeout=600)
            in_page = best_rate(browser.driver.execute_script("return window.lines"))
            result = subprocess.run(["taskset", "-c", "3", native, str(ROUNDS), str(RUNS)], check=True,
                                    stdout=subprocess.PIPE, text=True)
            pairs.append((in_page, best_rate(result.stdout.splitlines())))
            print("problem sets per second: %.0f in Chromium, %.0f terminal edition (%.2f of it)"
                  % (pairs[-1][0], pairs[-1][1], pairs[-1][0] / pairs[-1][1]))
    finally:
        browser.close()
        server.close()

    print("problem sets per second, median of %d pairs: %.0f in Chromium, %.0f terminal edition; "
          "ratio median %.2f, lowest %.2f"
          % (len(pairs), statistics.median(p[0] for p in pairs), statistics.median(p[1] for p in pairs),
             statistics.median(p[0] / p[1] for p in pairs), min(p[0] / p[1] for p in pairs)))


def best_rate(lines):
    """The best rate from generation_rate's last line."""
    last = [line for line in lines if line.startswith("problem sets per second: best ")][-1]
    return float(last.split("best ")[1].split(",")[0])

if __name__ == "__main__":
    main()
