"""The page in a second engine, Firefox ESR: the launcher drawn (its screenshot shows the
screen's lit boxes and text, not a blank page), its keys, the key to the buttons, no
accessibility violation, and a score file kept in Firefox's storage across a reload."""
import io
import os
import types
import unittest

from PIL import Image
from selenium.webdriver.common.keys import Keys

from firefox_driver import Firefox
from page_driver import Page, PageTest, Server, site_folder
from test_access import AXE, RUN_AXE


class FirefoxPage(Page):
    def keys(self, *keys):
        self.driver.keys(*[ch for key in keys for ch in key])

    def js_async(self, script, *args):
        # The same script, its last argument a function that keeps the result.
        self.driver.js("window.asyncResult = undefined; const args = [...arguments];"
                       "(new Function(arguments[0])).apply(null, [...args.slice(1), (r) => { window.asyncResult = [r]; }]);",
                       script, *args)
        return self.wait_for(lambda: self.driver.js("return window.asyncResult"), "the script's result", timeout=60)[0]


class InFirefox(PageTest, unittest.TestCase):
    def setUp(self):
        self.server = Server(site_folder())
        self.firefox = Firefox()
        self.browser = types.SimpleNamespace(driver=self.firefox)
        self.firefox.execute_script = self.firefox.js
        self.page = FirefoxPage(self.browser, self.server.url)
        self.page.open()

    def tearDown(self):
        self.firefox.close()
        self.server.close()

    def test_the_launcher_is_drawn_and_answers_its_keys(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        p.wait_for(lambda: p.js("return document.fonts.status === 'loaded'"), "the screen's font")
        shot = Image.open(io.BytesIO(self.firefox.screenshot_png())).convert("RGB")
        shot.save(os.path.join(os.environ.get("MERIDOX_SHOTS", "/tmp"), "meridox-firefox-launcher.png"))
        colours = shot.getcolors(shot.width * shot.height)
        share = lambda rgb: sum(n for n, c in colours if all(abs(a - b) <= 8 for a, b in zip(c, rgb))) / (shot.width * shot.height)
        # The menu's and the title's lit boxes (#a8a8a8) and the black around them.
        self.assertGreater(share((168, 168, 168)), 0.08)
        self.assertGreater(share((0, 0, 0)), 0.3)
        # The screen takes the room of the window (its height limits it here).
        width = p.js("return document.getElementById('screen').getBoundingClientRect().width / innerWidth")
        self.assertGreater(width, 0.6)

        self.assertEqual(p.chosen(), "READ   DOCUMENTATION")
        p.keys(Keys.ARROW_DOWN)
        p.wait_for(lambda: p.chosen() == "PRINT  DOCUMENTATION", "the bar to move")
        self.assertEqual(p.js("return document.activeElement.id"), "screen")
        self.firefox.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": Keys.CONTROL}, {"type": "keyDown", "value": "m"},
            {"type": "keyUp", "value": "m"}, {"type": "keyUp", "value": Keys.CONTROL}]}]})
        self.assertEqual(p.js("return document.activeElement.id"), "download")
        p.keys(Keys.ESCAPE)
        self.assertEqual(p.js("return document.activeElement.id"), "screen")

        with open(AXE, encoding="utf-8") as f:
            p.js(f.read())
        self.assertEqual(p.js_async(RUN_AXE), [])

    def test_a_saved_score_file_stays_after_a_reload(self):
        p = self.page
        self.start_tutor()
        p.choose("FILE SECTION")
        p.wait_for_text("FILE MENU")
        p.choose("DISK SCORES - OUTPUT")
        p.wait_for_text("TYPE the name and extension carefully")
        p.type_line("ANN")
        p.wait_for_text("The scores are saved in the file ANN.ZOR")
        p.open()
        self.assertEqual(p.js("return window.meridoxPage.files()"), ["ANN.ZOR"])
        self.assertFalse(p.js("return window.meridoxPage.storage.refused"))


if __name__ == "__main__":
    unittest.main()
