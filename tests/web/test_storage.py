"""The folder in the browser's storage with several tabs of the same site, and when the
browser refuses storage or its storage is full."""
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import PageTest, the_problem

# The stored records' keys, read straight from IndexedDB (not through the page's code).
STORED_NAMES = """
const done = arguments[arguments.length - 1];
const request = indexedDB.open('/MERIDOX');
request.onerror = () => done('cannot open: ' + request.error);
request.onsuccess = () => {
  const db = request.result;
  if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return done([]); }
  const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
  keys.onsuccess = () => { db.close(); done(keys.result.filter(k => k !== '/MERIDOX').sort()); };
};
"""


def listing_names(page):
    """The file names in the tutor's own listing of score files (FILE MENU, LOAD)."""
    import re
    page.choose("FILE SECTION")
    page.wait_for_text("FILE MENU")
    page.choose("DISK SCORES - INPUT")
    page.wait_for_text("TYPE the name")
    return sorted(m.group(1) + ".ZOR" for m in re.finditer(r"(\w+) +\.ZOR\b", page.screen()))


def open_save_prompt(page):
    page.choose("FILE SECTION")
    page.wait_for_text("FILE MENU")
    page.choose("DISK SCORES - OUTPUT")
    page.wait_for_text("TYPE the name and extension carefully")


def save(page, name):
    open_save_prompt(page)
    page.type_line(name)
    page.wait_for_text("The scores are saved in the file %s.ZOR" % name)
    page.keys(Keys.ENTER)
    page.wait_for_text("From the MENU")


def back_to_menu(page):
    page.keys(Keys.ESCAPE)
    page.wait_for_text("From the MENU")


class TwoTabs(PageTest, unittest.TestCase):
    def setUp(self):
        super().setUp()
        self.first = self.page
        self.second = self.first.in_new_tab()
        self.second.open()
        self.start_tutor("Ann", "Lee", page=self.first)
        self.start_tutor("Bo", "Ray", page=self.second)

    def stored(self):
        return self.first.js_async(STORED_NAMES)

    def test_each_tab_keeps_its_saves_and_sees_the_others(self):
        save(self.first, "AAA")
        save(self.second, "BBB")  # this tab had never seen AAA.ZOR
        self.assertEqual(self.stored(), ["/MERIDOX/AAA.ZOR", "/MERIDOX/BBB.ZOR"])
        self.assertEqual(listing_names(self.second), ["AAA.ZOR", "BBB.ZOR"])
        self.second.type_line("AAA.ZOR")
        self.second.wait_for_text("For Ann Lee")
        # The download list of the first tab shows the second tab's file too.
        self.first.js("document.getElementById('download').click()")
        self.first.wait_for(lambda: len(self.first.js("return [...document.querySelectorAll('#file-list button')]")) == 2,
                            "two files in the download list")
        self.assertEqual(self.first.js("return [...document.querySelectorAll('#file-list button')].map(b => b.textContent)"),
                         ["AAA.ZOR", "BBB.ZOR"])
        # A tab that replaces its own file leaves the other's alone.
        save(self.first, "AAA")
        self.assertEqual(self.stored(), ["/MERIDOX/AAA.ZOR", "/MERIDOX/BBB.ZOR"])
        self.first.open()
        self.assertEqual(self.first.js("return window.meridoxPage.files()"), ["AAA.ZOR", "BBB.ZOR"])

    def test_saving_in_both_tabs_at_once_keeps_both_files(self):
        save(self.first, "OLD")
        for page, name in ((self.first, "CCC"), (self.second, "DDD")):
            open_save_prompt(page)
            page.keys(name)
        # RETURN in both, one right after the other, before either save is through.
        self.first.js("window.meridoxPage.pushKey(13)")
        self.second.js("window.meridoxPage.pushKey(13)")
        self.first.wait_for_text("The scores are saved in the file CCC.ZOR")
        self.second.wait_for_text("The scores are saved in the file DDD.ZOR")
        self.assertEqual(self.stored(), ["/MERIDOX/CCC.ZOR", "/MERIDOX/DDD.ZOR", "/MERIDOX/OLD.ZOR"])

    def test_a_tab_whose_storage_another_page_closed_opens_it_again(self):
        # Another page takes the database away (as a newer page upgrading it would): the
        # browser closes this tab's connection, and its next save opens it again.
        deleted = self.second.js_async("""
            const done = arguments[arguments.length - 1];
            const request = indexedDB.deleteDatabase('/MERIDOX');
            request.onsuccess = () => done(true);
            request.onerror = request.onblocked = () => done(false);""")
        self.assertTrue(deleted)
        save(self.first, "AAA")
        self.assertEqual(self.stored(), ["/MERIDOX/AAA.ZOR"])

    def test_tabs_closing_at_once_save_to_names_of_their_own(self):
        # Unsaved results in both tabs of the same student; both pages then close at once,
        # and each saves to the first free name of the series (the check and the store in
        # one transaction).
        self.second.open()
        self.start_tutor("Ann", "Lee", page=self.second)
        for page in (self.first, self.second):
            self.pose_problem(page)
            _, answer = the_problem(page)
            page.type_line(str(answer))
            page.wait_for_text("that's CORRECT!")
        hang_up = "window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false}))"
        self.first.js(hang_up)
        self.second.js(hang_up)
        self.first.wait_for(lambda: len(self.stored()) == 2, "two stored files")
        self.assertEqual(self.stored(), ["/MERIDOX/Ann~1.ZOR", "/MERIDOX/Ann~2.ZOR"])


# A folder as earlier builds of the page stored it (the toolchain's IDBFS: the database
# named after the folder, version 21, the store FILE_DATA with a timestamp index, one
# record per path, the folder's own among them).
EARLIER_FOLDER = """
const done = arguments[arguments.length - 1];
const request = indexedDB.open('/MERIDOX', 21);
request.onupgradeneeded = () => {
  request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
};
request.onsuccess = () => {
  const db = request.result;
  const t = db.transaction('FILE_DATA', 'readwrite');
  const store = t.objectStore('FILE_DATA');
  store.put({timestamp: new Date(), mode: 0o40777}, '/MERIDOX');
  store.put({timestamp: new Date(), mode: 0o100644,
             contents: new TextEncoder().encode(arguments[0])}, '/MERIDOX/OLD.ZOR');
  t.oncomplete = () => { db.close(); done(true); };
};
"""


class EarlierFolder(PageTest, unittest.TestCase):
    def test_a_folder_stored_by_an_earlier_build_loads_and_takes_new_files(self):
        p = self.page
        # Taken from a score file the tutor writes, so the loading below reads it.
        self.start_tutor()
        save(p, "ANN")
        content = bytes(p.js("return Array.from(FS.readFile('/MERIDOX/ANN.ZOR'))")).decode("latin-1")
        p.js("indexedDB.deleteDatabase('/MERIDOX')")
        p.driver.get("about:blank")
        p.driver.get(self.server.url + "missing.html")  # the site, without the page on it
        self.assertTrue(p.js_async(EARLIER_FOLDER.replace("arguments[0]", repr(content))))
        p.open()
        self.assertEqual(p.js("return window.meridoxPage.files()"), ["OLD.ZOR"])
        self.start_tutor("Bo", "Ray")
        save(p, "BO")
        self.assertEqual(p.js_async(STORED_NAMES), ["/MERIDOX/BO.ZOR", "/MERIDOX/OLD.ZOR"])
        self.assertEqual(listing_names(p), ["BO.ZOR", "OLD.ZOR"])
        p.type_line("OLD.ZOR")
        p.wait_for_text("For Ann Lee")


class StorageRefused(PageTest, unittest.TestCase):
    # The ways a browser refuses IndexedDB: open throws, or its request fails.
    REFUSALS = {
        "throws": "IDBFactory.prototype.open = function () {"
                  " throw new DOMException('The operation is insecure.', 'SecurityError'); };",
        "fails": "IDBFactory.prototype.open = function () {"
                 " const request = {}; setTimeout(() => { request.error = new DOMException('denied', 'UnknownError');"
                 " request.onerror && request.onerror({ target: request }); }); return request; };",
    }

    def setUp(self):
        pass  # each case opens its own browser

    def test_the_page_says_nothing_is_kept_and_the_programs_run(self):
        for way, script in self.REFUSALS.items():
            with self.subTest(way=way):
                super().setUp()
                try:
                    p = self.page
                    p.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
                    p.open()
                    notice = p.driver.find_element(By.ID, "storage-notice")
                    p.wait_for(notice.is_displayed, "the storage notice")
                    self.assertIn("your work will not be kept after the page closes", notice.text)
                    self.assertIn("Download a file", notice.text)
                    # The whole screen is still in the window with the notice above it.
                    screen = p.driver.find_element(By.ID, "screen").rect
                    self.assertGreaterEqual(screen["y"], notice.rect["y"] + notice.rect["height"] - 1)
                    self.assertLessEqual(screen["y"] + screen["height"], p.js("return window.innerHeight"))
                    # Saving and loading work for the session.
                    self.start_tutor()
                    save(p, "ANN")
                    self.assertEqual(listing_names(p), ["ANN.ZOR"])
                    p.type_line("ANN.ZOR")
                    p.wait_for_text("For Ann Lee")
                finally:
                    self.tearDown()


class StorageFull(PageTest, unittest.TestCase):
    def test_a_save_that_cannot_be_stored_is_error_61_and_keeps_the_results(self):
        p = self.page
        # A storage of one byte. (The browser checks the quota of an open site's storage
        # only now and then once it has stored something, so this comes before any save.)
        origin = self.server.url.rstrip("/")
        p.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin, "quotaSize": 1})
        self.start_tutor()
        open_save_prompt(p)
        p.type_line("ANN")
        p.wait_for_text("There has been an error  #  61")
        self.assertIn("storage for this site is full, so ANN.ZOR was not saved", p.status())
        self.assertEqual(p.js("return window.meridoxPage.files()"), [])
        self.assertEqual(p.js_async(STORED_NAMES), [])
        p.keys(Keys.ENTER)
        p.wait_for_text("From the MENU, Ann Lee")
        # With room again the same session saves.
        p.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin})
        save(p, "ANN")
        self.assertEqual(p.js_async(STORED_NAMES), ["/MERIDOX/ANN.ZOR"])
        self.assertTrue(bytes(p.js("return Array.from(FS.readFile('/MERIDOX/ANN.ZOR'))")).startswith(b"Ann Lee\r\n"))

if __name__ == "__main__":
    unittest.main()
