#!/usr/bin/env python3
"""Measures the browser page in headless Chromium on this machine:

    bench/web-bench.py [build-web] [build]

- page load to the first full frame (navigation start to the first frame the program
  drew), over fresh loads;
- a key press to its change on the page (the key event to the rows redrawn), over menu
  moves in the launcher;
- the bytes of the page's files;
- problem sets generated per second: the identity test's generator (the same generator
  code as the page's, without the key wait's ASYNCIFY instrumentation) in Chromium, and
  the terminal edition's on one core (taskset), over the same settings.
"""
import functools
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver  # noqa: E402

print = functools.partial(print, flush=True)  # noqa: A001 (figures as they come)
from selenium.webdriver.common.keys import Keys  # noqa: E402

ROUNDS = 100  # rounds of ten areas over 24 settings: 24,000 problem sets


def main():
    web_build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    native_build = sys.argv[2] if len(sys.argv) > 2 else "build"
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

        generator = os.path.abspath(os.path.join(web_build, "web", "problem_texts.js"))
        with open(generator) as f:
            script = f.read()
        browser.driver.get("about:blank")  # a page without the programs
        browser.driver.execute_script("""
            window.lines = []; window.done = false;
            window.Module = {arguments: [arguments[1]], print: (t) => window.lines.push(t),
                             onExit: () => { window.done = performance.now(); }};
            window.started = performance.now();
            const s = document.createElement('script'); s.textContent = arguments[0]; document.head.appendChild(s);
        """, script, str(ROUNDS))
        page.wait_for(lambda: browser.driver.execute_script("return window.done"), "the generator", timeout=600)
        seconds = browser.driver.execute_script("return (window.done - window.started) / 1000")
        sets = int(browser.driver.execute_script(
            "return window.lines.find(l => l.startsWith('problem sets:')).split(':')[1]"))
        in_page = sets / seconds
    finally:
        browser.close()
        server.close()

    native = os.path.join(native_build, "tests", "problem_texts")
    start = time.monotonic()
    subprocess.run(["taskset", "-c", "3", native, str(ROUNDS)], check=True, stdout=subprocess.DEVNULL)
    native_rate = sets / (time.monotonic() - start)
    print("problem sets per second: %.0f in Chromium, %.0f terminal edition on one core (%.2f of it)"
          % (in_page, native_rate, in_page / native_rate))


if __name__ == "__main__":
    main()
