"""A print job opens the browser's print dialog on a page of 80 monospace columns, a sheet
per form feed: the launcher's printed documentation, with window.print intercepted."""
import unittest

from selenium.webdriver.common.keys import Keys

from page_driver import PageTest

RECORD_PRINTS = """
window.printed = [];
window.print = () => window.printed.push(
    [...document.querySelectorAll('#print-pages .print-page')].map(sheet => sheet.textContent));
"""


class Printing(PageTest, unittest.TestCase):
    def test_documentation_prints_as_sheets_of_80_columns(self):
        p = self.page
        p.wait_for_text("PRINT  DOCUMENTATION")
        p.js(RECORD_PRINTS)
        p.keys(Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("PRESS  ENTER  TO  PRINT")
        p.keys(Keys.ENTER)
        p.wait_for(lambda: p.js("return window.printed.length") == 1, "one print dialog")
        sheets = p.js("return window.printed[0]")
        self.assertGreater(len(sheets), 1)
        self.assertIn("MERIDOX", sheets[0])
        self.assertIn("A tutor for algebra word problems", sheets[0])
        for number, sheet in enumerate(sheets, 1):
            lines = sheet.split("\n")
            self.assertLessEqual(max(len(line) for line in lines), 80, "sheet %d" % number)
            self.assertLessEqual(len(lines), 67, "sheet %d fits a page of 66 lines" % number)
            self.assertNotIn("\f", sheet)
            self.assertNotIn("\r", sheet)
        # Back at the menu, nothing more printed.
        p.wait_for_text("READ   DOCUMENTATION")
        p.idle()
        self.assertEqual(p.js("return window.printed.length"), 1)

    def test_print_layout_shows_only_the_sheets_in_monospace(self):
        p = self.page
        p.js("window.print = () => {}; window.meridoxPage.print('first\\r\\nsheet\\f' + 'x'.repeat(80) + '\\r\\n\\f')")
        self.p_media("print")
        styles = p.js("""
            const sheets = [...document.querySelectorAll('#print-pages .print-page')];
            const s = getComputedStyle(sheets[0]);
            return {count: sheets.length, screen: getComputedStyle(document.getElementById('frame')).display,
                    breakAfter: s.breakAfter, family: s.fontFamily, space: s.whiteSpace,
                    first: sheets[0].textContent, width: sheets[1].getBoundingClientRect().width,
                    pageWidth: document.documentElement.clientWidth};
        """)
        self.assertEqual(styles["count"], 2, "a trailing form feed makes no empty sheet")
        self.assertEqual(styles["first"], "first\nsheet")
        self.assertEqual(styles["screen"], "none")
        self.assertEqual(styles["breakAfter"], "page")
        self.assertIn("MERIDOX Mono", styles["family"])
        self.assertEqual(styles["space"], "pre")
        self.assertLessEqual(styles["width"], styles["pageWidth"], "80 columns fit the page's width")

    def p_media(self, media):
        self.browser.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": media})


if __name__ == "__main__":
    unittest.main()
