"""The page loads from its static folder, and the launcher's menu and documentation reader
work in it as in the terminal."""
import unittest
from urllib.parse import urlparse

from selenium.webdriver.common.keys import Keys

from page_driver import PageTest


class LauncherPage(PageTest, unittest.TestCase):
    def test_page_loads_from_its_own_folder_only(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        self.assertIn("MAIN MENU  { USE  ↑ ↓ to move }", p.row(3))
        self.assertEqual(len(p.rows()), 25)
        self.assertTrue(all(len(r) == 80 for r in p.rows()), "every row holds its 80 characters")
        # Every file came from the page's own server; the font is the shipped one.
        origin = urlparse(self.server.url).netloc
        resources = p.js("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertTrue(any(r.endswith("meridox.wasm") for r in resources), resources)
        self.assertTrue(any(r.endswith("meridox-mono.woff2") for r in resources), resources)
        for r in resources:
            self.assertEqual(urlparse(r).netloc, origin, r)
        p.wait_for(lambda: p.js("return document.fonts.check('16px \"MERIDOX Mono\"', '╔☼↑')"), "the font")

    def test_notice_tells_of_the_browser_edition(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        self.assertIn("in this web browser, nothing to install.", p.row(14))
        self.assertIn("Score files (.ZOR) are kept in this browser", p.row(19))
        self.assertNotIn("terminal", p.screen())
        self.assertNotIn("directory", p.screen())
        # The tutor's FILE and PARAMETERS menus tell the same.
        self.start_tutor()
        p.keys(*([Keys.ARROW_UP] * 5))
        p.idle()
        p.keys(Keys.ENTER)
        p.wait_for_text("FILE MENU")
        # Under the FILE menu's box of six items, a row lower than under five.
        self.assertEqual(p.row(15).rstrip(), "  ABOUT THIS EDITION")
        self.assertIn("It runs in this web browser.", p.row(16))
        self.assertIn("SCORES  -  PRINTER opens the browser's print dialog", p.row(21))
        self.assertNotIn("terminal", p.screen())

    def test_menu_bar_moves_with_the_arrows_in_reverse_colours(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")

        def bar_text():
            return p.js("return [...document.querySelectorAll('#screen .row')].slice(4, 8)"
                        ".map(r => [...r.children].filter(s => s.className.startsWith('f0 b7') && s.textContent.trim().length > 3)"
                        ".map(s => s.textContent.trim()).join('')).join('|')")

        self.assertIn("READ   DOCUMENTATION", bar_text())
        p.keys(Keys.ARROW_DOWN)
        p.wait_for(lambda: "PRINT  DOCUMENTATION" in bar_text(), "the bar on PRINT")
        p.keys(Keys.ARROW_UP)
        p.wait_for(lambda: "READ   DOCUMENTATION" in bar_text(), "the bar back on READ")

    def test_documentation_reader_scrolls_and_returns(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        p.keys(Keys.ENTER)
        p.wait_for(lambda: "MAIN MENU" not in p.screen(), "the documentation")
        p.idle()
        first = p.screen()
        p.keys(Keys.PAGE_DOWN)
        p.wait_for(lambda: p.screen() != first, "the next page")
        second = p.screen()
        p.keys(Keys.HOME)
        p.wait_for(lambda: p.screen() == first, "the first page again after Home")
        p.keys(Keys.END)
        p.wait_for(lambda: p.screen() not in (first, second), "the last page")
        p.keys(Keys.ESCAPE)
        p.wait_for_text("READ   DOCUMENTATION")


if __name__ == "__main__":
    unittest.main()
