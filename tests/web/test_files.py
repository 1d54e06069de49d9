"""Score files carried out of and into the browser's storage: a saved .ZOR downloaded with
its exact bytes, then uploaded into another browser's empty storage and loaded there."""
import os
import re
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import Browser, Page, PageTest


def wait_for_file(folder, name, timeout=20):
    path = os.path.join(folder, name)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
            with open(path, "rb") as f:
                return f.read()
        time.sleep(0.05)
    raise AssertionError("no download of %s in %s: %s" % (name, folder, os.listdir(folder)))


def upload(page, path):
    field = page.driver.find_element(By.ID, "upload-input")
    page.js("arguments[0].hidden = false", field)
    field.send_keys(path)


class CarryingFiles(PageTest, unittest.TestCase):
    def save_scores(self, name):
        p = self.page
        self.start_tutor()
        p.keys(Keys.ENTER)
        p.wait_for_text("FILE MENU")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("TYPE the name and extension carefully")
        p.type_line(name)
        p.wait_for_text("The scores are saved in the file %s.ZOR" % name)

    def test_download_then_upload_into_another_browser(self):
        self.save_scores("ANN")
        p = self.page
        stored = bytes(p.js("return Array.from(FS.readFile('/MERIDOX/ANN.ZOR'))"))
        self.assertTrue(stored.startswith(b"Ann Lee\r\n"), stored[:40])

        p.driver.find_element(By.ID, "download").click()
        p.wait_for(lambda: p.driver.find_elements(By.CSS_SELECTOR, "#file-list button"), "the file list")
        names = [b.text for b in p.driver.find_elements(By.CSS_SELECTOR, "#file-list button")]
        self.assertEqual(names, ["ANN.ZOR"])
        p.driver.find_element(By.CSS_SELECTOR, "#file-list button").click()
        self.assertEqual(wait_for_file(self.browser.downloads, "ANN.ZOR"), stored)

        # Another browser, with storage of its own: empty until the upload.
        other = Browser()
        try:
            q = Page(other, self.server.url)
            q.open()
            self.assertEqual(q.js("return window.meridoxPage.files()"), [])
            upload(q, os.path.join(self.browser.downloads, "ANN.ZOR"))
            q.wait_for(lambda: "Uploaded ANN.ZOR." in q.js("return document.getElementById('status').textContent"),
                       "the upload")
            self.assertEqual(bytes(q.js("return Array.from(FS.readFile('/MERIDOX/ANN.ZOR'))")), stored)
            # The tutor there lists it and loads it.
            self.page, saved = q, self.page
            self.start_tutor("Bo", "Ray")
            q.keys(Keys.ENTER)
            q.wait_for_text("FILE MENU")
            q.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
            q.wait_for(lambda: re.search(r"^ANN +\.ZOR$", q.screen(), re.M), "ANN.ZOR in the listing")
            q.type_line("ANN.ZOR")
            q.wait_for_text("For Ann Lee")
            # And it survives a reload there too.
            q.open()
            self.assertEqual(q.js("return window.meridoxPage.files()"), ["ANN.ZOR"])
            self.page = saved
        finally:
            other.close()

    def test_upload_refuses_other_files_and_keeps_the_folder(self):
        p = self.page
        with tempfile.TemporaryDirectory() as folder:
            for name, content in (("notes.txt", b"x"), ("..ZOR", b"x"), ("a b.ZOR", b"x")):
                path = os.path.join(folder, name)
                with open(path, "wb") as f:
                    f.write(content)
                p.js("document.getElementById('status').textContent = ''")
                upload(p, path)
                p.wait_for(lambda: "Only score files" in p.js("return document.getElementById('status').textContent"),
                           "the refusal of " + name)
            self.assertEqual(p.js("return window.meridoxPage.files()"), [])


if __name__ == "__main__":
    unittest.main()
