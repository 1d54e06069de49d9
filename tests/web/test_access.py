"""The page for a student who uses the keyboard alone or a screen reader: no violation
that the axe-core checker finds (WCAG 2.1 A and AA and its best practices) on the
launcher, a menu, a problem with its hints and the file screens; a key from the screen to
the buttons and back; the changed screen text in a polite live region; the question and
the chosen menu entry in Chromium's accessibility tree; the page at 200% zoom."""
import os
import re
import unittest

from selenium.webdriver.common.keys import Keys

from page_driver import PageTest, chord, the_problem

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core", "axe.min.js")

# Every rule, the screen's own PC colours left out of the contrast rule only (it judges the
# text around the screen).
RUN_AXE = """
const done = arguments[arguments.length - 1];
const options = {resultTypes: ['violations']};
(async () => [
  await axe.run(document, {...options, rules: {'color-contrast': {enabled: false}}}),
  await axe.run({include: [document], exclude: [['#screen']]}, {...options, runOnly: ['color-contrast']}),
])().then(([all, contrast]) => done([...all.violations, ...contrast.violations].map(v =>
    v.id + ': ' + v.help + ' -- ' + v.nodes.map(n => n.target.join(' ') + ' ' + n.failureSummary).join(' | '))),
  (error) => done(['axe failed: ' + error]));
"""


class Accessibility(PageTest, unittest.TestCase):
    def setUp(self):
        with open(AXE, encoding="utf-8") as f:  # installed by scripts/install-deps.sh npm
            self.axe = f.read()
        super().setUp()

    def assert_no_violations(self, where):
        p = self.page
        p.idle()
        if not p.js("return typeof axe !== 'undefined'"):
            p.js(self.axe)
        self.assertEqual(p.js_async(RUN_AXE), [], where)

    def announced(self):
        return self.page.js("return [...document.querySelectorAll('#announcer p')].map(p => p.textContent)")

    def wait_announced(self, pattern, what):
        return self.page.wait_for(lambda: any(re.search(pattern, a) for a in self.announced()), what)

    def start_problem(self):
        self.start_tutor()
        self.pose_problem()

    def test_no_violations_on_the_launcher_a_menu_a_problem_and_the_file_screens(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        self.assert_no_violations("the launcher")
        self.start_problem()
        self.assert_no_violations("a problem")
        _, answer = the_problem(p)
        p.type_line(str(answer + 1))
        p.wait_for_text("That leaves two tries.")
        self.assert_no_violations("a problem with its first hint")
        p.type_line(str(answer))
        p.wait_for_text("that's CORRECT!")
        p.keys(Keys.ENTER)
        p.wait_for_text("From the MENU")
        p.choose("FILE SECTION")
        p.wait_for_text("FILE MENU")
        self.assert_no_violations("the file menu")
        p.choose("DISK SCORES - OUTPUT")
        p.wait_for_text("TYPE the name and extension carefully")
        self.assert_no_violations("the save prompt")
        p.type_line("ANN")
        p.wait_for_text("The scores are saved in the file ANN.ZOR")
        p.keys(Keys.ENTER)
        p.wait_for_text("From the MENU")
        p.choose("FILE SECTION")
        p.choose("DISK SCORES - INPUT")
        p.wait_for_text("TYPE the name")
        self.assert_no_violations("the load prompt with its listing")
        p.js("document.getElementById('download').click()")
        p.wait_for(lambda: p.js("return !document.getElementById('file-list').hidden"), "the download list")
        self.assert_no_violations("the download list")

    def test_no_violations_with_the_notice_of_a_refused_storage(self):
        p = self.page
        p.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "IDBFactory.prototype.open = function () { throw new DOMException('no', 'SecurityError'); };"})
        p.open()
        p.wait_for(lambda: p.js("return !document.getElementById('storage-notice').hidden"), "the notice")
        p.wait_for_text("READ   DOCUMENTATION")
        self.assert_no_violations("the launcher under the notice")

    def test_a_key_leaves_the_screen_for_the_buttons_and_comes_back(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        active = lambda: p.js("return document.activeElement.id")
        self.assertEqual(active(), "screen")
        first = p.chosen()
        # Tab and Shift+Tab on the screen are the programs' keys: the focus stays.
        p.js("window.keyLog = []; const push = window.meridoxPage.pushKey.bind(window.meridoxPage);"
             "window.meridoxPage.pushKey = (n) => { window.keyLog.push(n); push(n); };")
        p.keys(Keys.TAB)
        chord(p, Keys.SHIFT, Keys.TAB)
        p.wait_for(lambda: p.js("return window.keyLog.length") == 2, "Tab and Shift+Tab")
        self.assertEqual((p.js("return window.keyLog"), active()), ([9, -15], "screen"))

        chord(p, Keys.CONTROL, "m")
        self.assertEqual(active(), "download")
        p.keys(Keys.TAB)
        self.assertEqual(active(), "upload")
        # The buttons' keys are theirs: the programs get none of them.
        p.keys(Keys.ARROW_DOWN)
        chord(p, Keys.SHIFT, Keys.TAB)
        self.assertEqual(active(), "download")
        p.keys(Keys.ENTER)  # the download list, opened from the keyboard
        p.wait_for(lambda: p.js("return document.getElementById('status').textContent"), "the download answer")
        self.assertEqual(p.status(), "The folder holds no files yet.")
        self.assertEqual(p.js("return window.keyLog"), [9, -15])
        # Back: Esc, or Ctrl+M again, or Shift+Tab from the first button.
        p.keys(Keys.ESCAPE)
        self.assertEqual(active(), "screen")
        chord(p, Keys.CONTROL, "m")
        chord(p, Keys.CONTROL, "m")
        self.assertEqual(active(), "screen")
        chord(p, Keys.CONTROL, "m")
        chord(p, Keys.SHIFT, Keys.TAB)
        self.assertEqual(active(), "screen")
        self.assertEqual(p.js("return window.keyLog"), [9, -15])
        # And the keys reach the programs again.
        p.keys(Keys.ARROW_DOWN)
        p.wait_for(lambda: p.chosen() != first, "the bar to move")
        self.assertEqual(p.js("return window.keyLog"), [9, -15, -80])
        # The key is told on the page and to screen readers.
        self.assertIn("Ctrl+M moves to these buttons", p.js("return document.getElementById('key-help').textContent")
                      .replace("\n", " ").replace("  ", " "))
        self.assertEqual(p.js("return document.getElementById('screen').getAttribute('aria-describedby')"), "key-help")

    def test_screen_changes_are_announced_politely(self):
        p = self.page
        p.wait_for_text("READ   DOCUMENTATION")
        self.assertEqual(p.js("return document.getElementById('announcer').getAttribute('aria-live')"), "polite")
        self.wait_announced(r"READ DOCUMENTATION", "the launcher's screen")
        p.keys(Keys.ARROW_DOWN)
        self.wait_announced(r"^Chosen: PRINT DOCUMENTATION\.$", "the entry now chosen, alone")
        p.keys(Keys.ARROW_UP)
        self.wait_announced(r"^Chosen: READ DOCUMENTATION\.$", "the entry chosen again")
        self.start_tutor()
        # A new screen whole, each box in one piece: the menu's entries together.
        self.wait_announced(r"^MAIN MENU \{ USE ↑ ↓ to move \} FILE SECTION PARAMETERS SECTION KEY CONCEPTS",
                            "the main menu in reading order")
        self.pose_problem()
        found, answer = the_problem(p)
        # The problem posed: its question (already on the screen in the list of types) with
        # the prompt, in one message.
        self.wait_announced(r"^1\.\) The sum of two numbers is %s and the larger exceeds the smaller by %s\. "
                            r"Find the smaller number\. .*You have three more tries\.$"
                            % (found.group(1), found.group(2)), "the question")
        p.keys(str(answer + 1))
        self.wait_announced(r"^%d$" % (answer + 1), "the typed answer, alone")
        p.keys(Keys.ENTER)
        p.wait_for_text("That leaves two tries.")
        self.wait_announced(r"If X = the smaller then the larger would be X \+", "the hint")
        self.wait_announced(r"That leaves two tries\.", "the verdict")
        p.type_line(str(answer))
        self.wait_announced(r"Good, Ann, that's CORRECT!", "the right answer's verdict")

    def test_the_accessibility_tree_holds_the_question_and_the_chosen_entry(self):
        p = self.page
        self.start_tutor()
        p.keys(Keys.ARROW_DOWN)
        p.wait_for(lambda: p.chosen() == "PARAMETERS SECTION", "the bar on PARAMETERS SECTION")
        nodes = p.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        marked = [n for n in nodes if n.get("role", {}).get("value") == "mark" and not n.get("ignored")]
        names = [self.text_under(nodes, n) for n in marked]
        self.assertEqual([name.strip() for name in names], ["PARAMETERS SECTION"])

        self.pose_problem()
        found, _ = the_problem(p)
        nodes = p.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        texts = " ".join(n["name"]["value"] for n in nodes
                         if n.get("role", {}).get("value") == "StaticText" and not n.get("ignored") and "name" in n)
        self.assertRegex(re.sub(r"\s+", " ", texts), r"The sum of two numbers is %s and the larger exceeds the smaller by %s"
                         % (found.group(1), found.group(2)))

    @staticmethod
    def text_under(nodes, node):
        by_id = {n["nodeId"]: n for n in nodes}
        out = []

        def walk(n):
            if n.get("role", {}).get("value") == "StaticText" and "name" in n:
                out.append(n["name"]["value"])
            for child in n.get("childIds", []):
                if child in by_id:
                    walk(by_id[child])
        walk(node)
        return "".join(out)

    def test_at_200_percent_zoom_the_screen_and_buttons_fit_the_window(self):
        p = self.page
        # The window of 1280x900 pixels at 200%: 640x450 CSS pixels, two pixels each.
        p.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                 {"width": 640, "height": 450, "deviceScaleFactor": 2, "mobile": False})
        p.wait_for_text("READ   DOCUMENTATION")
        box = p.js("""
            const r = (id) => document.getElementById(id).getBoundingClientRect();
            const rows = [...document.querySelectorAll('#screen .row')];
            return {width: innerWidth, height: innerHeight, page: document.documentElement.scrollWidth,
                    screen: r('screen'), download: r('download'), upload: r('upload'), help: r('key-help'),
                    clipped: rows.filter(row => row.scrollWidth > row.clientWidth + 1).length};""")
        self.assertLessEqual(box["page"], box["width"], "no sideways scrolling")
        self.assertLessEqual(box["screen"]["right"], box["width"] + 0.5)
        self.assertGreaterEqual(box["screen"]["top"], -0.5, "the screen's top in the window")
        self.assertGreater(box["screen"]["width"], 0.9 * box["width"], "the screen uses the window's width")
        self.assertEqual(box["clipped"], 0, "every row whole")
        for button in ("download", "upload", "help"):
            self.assertLessEqual(box[button]["bottom"], box["height"] + 0.5, button + " in the window")
            self.assertGreaterEqual(box[button]["top"], box["screen"]["bottom"] - 0.5, button + " below the screen")
        p.driver.save_screenshot(os.path.join(os.environ.get("MERIDOX_SHOTS", "/tmp"), "meridox-zoom-200.png"))
        # Still worked from the keyboard.
        p.keys(Keys.ARROW_DOWN)
        p.wait_for(lambda: p.chosen() == "PRINT  DOCUMENTATION" or p.chosen() == "PRINT DOCUMENTATION", "the bar to move")


if __name__ == "__main__":
    unittest.main()
