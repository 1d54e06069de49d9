"""Drives the browser page in headless Chromium for the web tests and benchmarks.

The static folder is served by Python's http.server on a free local port, and Chromium
runs with a new empty profile, so each test starts with empty browser storage unless it
reuses its own profile (a reload keeps the profile).
"""
import functools
import http.server
import os
import shutil
import socket
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains


def site_folder():
    folder = os.environ.get("MERIDOX_SITE")
    if not folder or not os.path.isfile(os.path.join(folder, "index.html")):
        raise RuntimeError("MERIDOX_SITE must name the built page's folder (build-web/web/site)")
    return folder


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """The static folder on http://127.0.0.1:<port>/, as any web server would serve it."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        handler.extensions_map = dict(QuietHandler.extensions_map, **{".wasm": "application/wasm", ".js": "text/javascript"})
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def program_path(names):
    """The first of the programs found on PATH."""
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("none of %s on PATH (scripts/install-deps.sh web installs them)" % ", ".join(names))


def chromium_path():
    return program_path(("chromium", "chromium-browser", "google-chrome"))


class Browser:
    """Headless Chromium with its own profile folder and download folder."""

    def __init__(self, width=1280, height=900):
        self.profile = tempfile.mkdtemp(prefix="meridox-profile-")
        self.downloads = tempfile.mkdtemp(prefix="meridox-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium_path()
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height)):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        options.add_experimental_option("prefs", {"download.default_directory": self.downloads,
                                                  "download.prompt_for_download": False})
        driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver_path), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
            shutil.rmtree(self.downloads, ignore_errors=True)


class Page:
    """The page's screen and keyboard as a student meets them."""

    def __init__(self, browser, url, tab=None):
        self.driver = browser.driver
        self.url = url
        self.tab = tab  # a window handle: the page of one tab among several

    def in_new_tab(self):
        """Another page of the same site, in a new tab of the same browser (not yet open)."""
        if self.tab is None:
            self.tab = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        other = Page.__new__(Page)
        other.driver, other.url, other.tab = self.driver, self.url, self.driver.current_window_handle
        return other

    def here(self):
        if self.tab is not None:
            self.driver.switch_to.window(self.tab)

    def open(self):
        self.here()
        self.driver.get(self.url)
        self.wait_for(lambda: self.js("return window.meridoxPage && window.meridoxPage.frames > 0"),
                      "the first frame")

    def js(self, script, *args):
        self.here()
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        """A script that ends by calling its last argument with the result."""
        self.here()
        return self.driver.execute_async_script(script, *args)

    def status(self):
        return self.js("return document.getElementById('status').textContent")

    def rows(self):
        """The 25 rows' texts as the page holds them."""
        return self.js("return [...document.querySelectorAll('#screen .row')].map(r => r.textContent)")

    def row(self, n):
        return self.rows()[n - 1].rstrip()

    def screen(self):
        return "\n".join(r.rstrip() for r in self.rows())

    def wait_for(self, condition, what, timeout=20):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            try:
                last = condition()
                if last:
                    return last
            except Exception as error:  # a page still loading
                last = error
            time.sleep(0.02)
        raise AssertionError("timed out waiting for %s (last: %r)\nscreen:\n%s" % (what, last, self.screen_or_none()))

    def screen_or_none(self):
        try:
            return self.screen()
        except Exception:
            return "(no screen)"

    def wait_for_text(self, text, timeout=20):
        return self.wait_for(lambda: text in self.screen(), repr(text), timeout)

    def idle(self):
        """Waits until the program has taken every key and waits for the next one."""
        self.wait_for(lambda: self.js("const p = window.meridoxPage; return p.keys.length === 0 && p.keyWaiter !== null"),
                      "the program to wait for a key")

    def keys(self, *keys):
        """Real key events through the browser, one after another."""
        self.here()
        ActionChains(self.driver).send_keys(*keys).perform()

    def chosen(self):
        """The menu entry the page marks as chosen, or None."""
        return self.js("const m = document.querySelector('#screen mark'); return m && m.textContent.trim()")

    def choose(self, label):
        """Moves a menu's bar down to the entry, then takes it with RETURN."""
        from selenium.webdriver.common.keys import Keys
        for _ in range(12):
            if self.wait_for(self.chosen, "a chosen menu entry") == label:
                self.keys(Keys.ENTER)
                return
            before = self.chosen()
            self.keys(Keys.ARROW_DOWN)
            self.wait_for(lambda: self.chosen() != before, "the bar to move")
        raise AssertionError("no menu entry %r on the screen:\n%s" % (label, self.screen()))

    def type_line(self, text):
        from selenium.webdriver.common.keys import Keys
        self.keys(text, Keys.ENTER)


class PageTest:
    """A unittest mixin: a served folder and a browser per test, and the page open."""

    def site(self):
        """The folder served (a test may serve a changed copy of the page)."""
        return site_folder()

    def setUp(self):
        self.server = Server(self.site())
        self.browser = Browser()
        self.page = Page(self.browser, self.server.url)
        self.page.open()

    def tearDown(self):
        self.browser.close()
        self.server.close()

    def start_tutor(self, first="Ann", last="Lee", page=None):
        """From the launcher's start: the MERIDOX entry, the name entry, the main menu."""
        from selenium.webdriver.common.keys import Keys
        p = page or self.page
        p.wait_for_text("READ   DOCUMENTATION")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("please type")
        p.type_line(first)
        p.wait_for_text("Now please type in your LAST NAME")
        p.type_line(last)
        p.wait_for_text("You typed in %s %s" % (first, last))
        p.keys(Keys.ENTER)
        p.wait_for_text("From the MENU, %s %s, your last choice" % (first, last))

    def pose_problem(self, page=None):
        """From the main menu: WORK EXAMPLES, NUMBER, its first type, posed."""
        from selenium.webdriver.common.keys import Keys
        p = page or self.page
        p.choose("WORK EXAMPLES OF ZAROVA DAVAZOVE")
        p.wait_for_text("Work examples of NUMBER")
        p.keys(Keys.ENTER)
        p.wait_for_text("Press the NUMBER of your choice.")
        p.keys("1")
        p.wait_for_text("You have three more tries.")


def paste(page, text):
    """Text pasted into the page as the browser's paste of the clipboard gives it."""
    page.js("""
        const data = new DataTransfer();
        data.setData('text/plain', arguments[0]);
        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data}));
    """, text)


def paste_long_line(test, page, row):
    """2,000 characters pasted at the prompt waiting on `row` (from 1): every other row of
    the screen stays as it was. The prompt's row after the paste."""
    page.idle()
    before = page.rows()
    paste(page, "9" * 1990 + "0123456789")
    page.idle()
    after = page.rows()
    test.assertEqual([r for i, r in enumerate(after) if i != row - 1], [r for i, r in enumerate(before) if i != row - 1])
    return after[row - 1].rstrip()


def the_problem(page):
    """The posed NUMBER problem's match (its sum and difference) and its answer."""
    import re
    found = re.search(r"The sum of two numbers is\s+(-?\d+) and the larger exceeds the\s+smaller by\s+(-?\d+)",
                      " ".join(page.rows()))
    if not found:
        raise AssertionError("no NUMBER problem on the screen:\n" + page.screen())
    return found, (int(found.group(1)) - int(found.group(2))) // 2


def chord(page, modifier, key):
    """A key pressed with a modifier held."""
    ActionChains(page.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()
