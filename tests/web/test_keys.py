"""The page's keys give the programs the key texts the terminal gives: a table of browser
keys and their texts (an ordinary key is one character, an extended key character 0 and
its PC scan code), and typed, pasted and erased characters at a prompt."""
import os
import re
import shutil
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys

from page_driver import PageTest, chord, paste, paste_long_line, site_folder

EXTENDED = "\0"

# Browser key, the key text the programs get (as from the terminal).
KEY_TEXTS = [
    (Keys.ARROW_UP, EXTENDED + chr(72)),
    (Keys.ARROW_DOWN, EXTENDED + chr(80)),
    (Keys.ARROW_LEFT, EXTENDED + chr(75)),
    (Keys.ARROW_RIGHT, EXTENDED + chr(77)),
    (Keys.HOME, EXTENDED + chr(71)),
    (Keys.END, EXTENDED + chr(79)),
    (Keys.PAGE_UP, EXTENDED + chr(73)),
    (Keys.PAGE_DOWN, EXTENDED + chr(81)),
    (Keys.INSERT, EXTENDED + chr(82)),
    (Keys.DELETE, EXTENDED + chr(83)),
] + [(getattr(Keys, "F%d" % n), EXTENDED + chr(58 + n)) for n in range(1, 11)] + [
    (Keys.ESCAPE, "\x1b"),
    (Keys.ENTER, "\r"),
    (Keys.RETURN, "\r"),
    (Keys.BACKSPACE, "\b"),
    (Keys.TAB, "\t"),
    ("a", "a"),
    ("Z", "Z"),
    ("7", "7"),
    (" ", " "),
    ("?", "?"),
    ("é", bytes([130]).decode("latin-1")),  # code page 437's e acute
    ("ß", bytes([225]).decode("latin-1")),
]

# The page's key numbers as the programs read them (keyTextOfPageKey in
# common/browser/browser_terminal.hpp): -s for scan code s, else a character, which goes
# through code page 437.
KEY_TEXT_OF_NUMBER = """
return arguments[0].map(n => n < 0 ? String.fromCharCode(0, -n)
    : n < 128 ? String.fromCharCode(n) : {0xe9: String.fromCharCode(130), 0xdf: String.fromCharCode(225)}[n]);
"""


class KeyEncodings(PageTest, unittest.TestCase):
    def record_keys(self):
        self.page.js("window.keyLog = []; window.meridoxPage.pushKey = (n) => window.keyLog.push(n);")

    def test_each_key_gives_the_terminal_key_text(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        self.record_keys()
        for key, text in KEY_TEXTS:
            with self.subTest(key=repr(key)):
                p.js("window.keyLog = []")
                p.keys(key)
                numbers = p.wait_for(lambda: p.js("return window.keyLog"), "a key number for %r" % key, timeout=5)
                self.assertEqual(p.js(KEY_TEXT_OF_NUMBER, numbers), [text])
        p.js("window.keyLog = []")
        chord(p, Keys.SHIFT, Keys.TAB)
        p.wait_for(lambda: p.js("return window.keyLog.length") > 0, "Shift+Tab")
        self.assertEqual(p.js("return window.keyLog"), [-15])

    def test_browser_shortcuts_stay_the_browsers(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        self.record_keys()
        chord(p, Keys.CONTROL, "c")
        chord(p, Keys.CONTROL, "v")
        chord(p, Keys.ALT, "x")
        p.keys(Keys.F11, Keys.F12, Keys.SHIFT)
        p.keys("q")
        p.wait_for(lambda: p.js("return window.keyLog.length") > 0, "the q")
        self.assertEqual(p.js("return window.keyLog"), [ord("q")])

    def test_typing_pasting_and_erasing_at_a_prompt(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("please type")
        p.keys("Zoëx", Keys.BACKSPACE)
        p.wait_for(lambda: p.row(21).endswith("? Zoë"), "the typed name")
        p.keys(Keys.ENTER)
        p.wait_for_text("Now please type in your LAST NAME")
        paste(p, "Lee\nnot this line")
        p.keys(Keys.ENTER)
        p.wait_for_text("You typed in Zoë Lee")

    def test_a_long_paste_at_the_name_stays_on_its_row(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("please type")
        # The first name takes 20 letters; nothing else on the screen moved.
        self.assertEqual(paste_long_line(self, p, 21), "  in your first name and press <RETURN> ? " + "9" * 20)


# Browser keys (the event's key) that are no typed character, wider than the page knows.
NAMED_KEYS = (["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End", "PageUp", "PageDown",
               "Insert", "Delete", "Enter", "Escape", "Backspace", "Tab", "Clear", "ContextMenu", "Pause",
               "PrintScreen", "CapsLock", "NumLock", "ScrollLock", "Shift", "Control", "Alt", "Meta",
               "Dead", "Process", "Unidentified"]
              + ["F%d" % n for n in range(1, 25)])
ENTRY = re.compile(r'^  "([^"]+)": (-?\d+),$', re.M)


class KeyNumbersFromTheCore(PageTest, unittest.TestCase):
    """The page's key numbers come from the table the build writes from the core's key
    codes: on a copy of the page whose table is changed, every key follows the change."""

    def site(self):
        self.folder = tempfile.mkdtemp(prefix="meridox-site-")
        shutil.copytree(site_folder(), self.folder, dirs_exist_ok=True)
        path = os.path.join(self.folder, "key_numbers.js")
        with open(path) as f:
            text = f.read()
        # Every number moved away from any key code, keeping its sign (extended or not).
        shifted = lambda n: n - 1000 if n < 0 else n + 1000
        self.table = {name: shifted(int(n)) for name, n in ENTRY.findall(text)}
        self.assertTrue({"ArrowUp", "F10", "Shift+Tab", "Enter", "Tab"} <= set(self.table), self.table)
        with open(path, "w") as f:
            f.write(ENTRY.sub(lambda m: '  "%s": %d,' % (m[1], shifted(int(m[2]))), text))
        return self.folder

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.folder, ignore_errors=True)

    def expected(self, key, shift):
        if shift and "Shift+" + key in self.table:
            return self.table["Shift+" + key]
        if key in self.table:
            return self.table[key]
        return ord(key) if len(key) == 1 else None

    def test_every_key_number_follows_the_table(self):
        self.assertEqual(self.page.js("return PAGE_KEY_NUMBERS"), self.table)
        for key in NAMED_KEYS + ["a", "Z", " ", "\u00e9"]:
            for shift in (False, True):
                with self.subTest(key=key, shift=shift):
                    number = self.page.js("return keyNumberOf(new KeyboardEvent('keydown', "
                                          "{key: arguments[0], shiftKey: arguments[1]}))", key, shift)
                    self.assertEqual(number, self.expected(key, shift))


if __name__ == "__main__":
    unittest.main()
