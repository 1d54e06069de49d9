"""The page as an activity of a learning management system: the course package built from
the page, imported (unzipped and served) beside a course page that plays the system with
a SCORM 1.2 runtime (scorm-again, from npm). The student's name goes in, two problems are
worked, and every value the system receives is checked; then the activity is launched
again in another browser from what the system kept, and the student's results are back."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import Browser, Page, Server, site_folder, the_problem

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
RUNTIME = os.path.join(HERE, "node_modules", "scorm-again", "dist", "scorm12.js")  # scripts/install-deps.sh npm
PACKAGER = os.path.join(TOP, "web", "scorm_package.py")
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
TIMESPAN = r"^\d{4}:[0-5]\d:[0-5]\d\.\d\d$"


def kept_bytes(text):
    """The score file's name and bytes in the kept text (the tutor's own encoding)."""
    tag, name, body = text.split("|", 2)
    if tag != "MX1":
        raise AssertionError("not kept scores: %r" % text[:40])

    def unescape(t):
        t = t.replace("~", "\r\n")
        return re.sub(r"%([0-9A-F]{2})", lambda m: chr(int(m.group(1), 16)), t).encode("latin-1")

    return unescape(name).decode("ascii"), unescape(body)


class Course:
    """The system's course page in a browser, the activity in its frame."""

    def __init__(self, browser, url):
        self.page = Page(browser, url)
        self.driver = browser.driver
        self.url = url

    def launch(self, record):
        d = self.driver
        d.switch_to.default_content()
        d.get(self.url + "lms/host.html")
        d.execute_script("window.lms.launch(arguments[0], '../package/index.html')", record)
        frame = d.find_element(By.ID, "activity-frame")
        d.switch_to.frame(frame)
        self.page.wait_for(lambda: self.page.js("return window.meridoxPage && window.meridoxPage.frames > 0"),
                           "the activity's first frame")
        d.find_element(By.ID, "screen").click()  # the keys go to the activity

    def in_system(self, script, *args):
        d = self.driver
        d.switch_to.default_content()
        try:
            return d.execute_script(script, *args)
        finally:
            d.switch_to.frame(d.find_element(By.ID, "activity-frame"))

    def calls(self):
        return self.in_system("return window.lms.calls")

    def values(self):
        """The last value set of each element."""
        return {c[1]: c[2] for c in self.calls() if c[0] == "LMSSetValue"}

    def close_activity(self):
        """The student leaves: the system's page goes elsewhere, which closes the frame."""
        d = self.driver
        d.switch_to.default_content()
        d.execute_script("window.keptCalls = window.lms.calls; window.keptRecord = window.lms.record;"
                         "document.getElementById('activity-frame').remove()")
        return d.execute_script("return [window.keptCalls, window.lms.record()]")


class InACourse(unittest.TestCase):
    def setUp(self):
        if not os.path.isfile(RUNTIME):
            raise AssertionError("the SCORM runtime is not installed: run scripts/install-deps.sh npm")
        self.folder = tempfile.mkdtemp(prefix="meridox-course-")
        self.zip = os.path.join(self.folder, "meridox-scorm.zip")
        subprocess.run([sys.executable, PACKAGER, site_folder(), self.zip], check=True, stdout=subprocess.DEVNULL)
        with zipfile.ZipFile(self.zip) as package:
            package.extractall(os.path.join(self.folder, "package"))
        os.mkdir(os.path.join(self.folder, "lms"))
        shutil.copy(os.path.join(HERE, "lms", "host.html"), os.path.join(self.folder, "lms"))
        shutil.copy(RUNTIME, os.path.join(self.folder, "lms"))
        self.server = Server(self.folder)
        self.browsers = []

    def tearDown(self):
        for b in self.browsers:
            b.close()
        self.server.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def course(self):
        browser = Browser()
        self.browsers.append(browser)
        return Course(browser, self.server.url)

    def test_the_package_names_one_activity_and_every_file(self):
        with zipfile.ZipFile(self.zip) as package:
            names = set(package.namelist())
            manifest = ElementTree.fromstring(package.read("imsmanifest.xml"))
        self.assertEqual(manifest.findtext(CP + "metadata/" + CP + "schema"), "ADL SCORM")
        self.assertEqual(manifest.findtext(CP + "metadata/" + CP + "schemaversion"), "1.2")
        items = manifest.findall(".//" + CP + "item")
        resources = manifest.findall(".//" + CP + "resource")
        self.assertEqual(len(items), 1)
        self.assertEqual(len(resources), 1)
        sco = resources[0]
        self.assertEqual(items[0].get("identifierref"), sco.get("identifier"))
        self.assertEqual(sco.get(ADLCP + "scormtype"), "sco")
        self.assertEqual(sco.get("href"), "index.html")
        listed = {f.get("href") for f in sco.findall(CP + "file")}
        self.assertEqual(listed, names - {"imsmanifest.xml"})
        site = site_folder()
        for path in listed:
            self.assertTrue(os.path.isfile(os.path.join(site, path)), path)
        self.assertTrue({"index.html", "page.js", "scorm.js", "meridox.js", "meridox.wasm"} <= listed, listed)

    def confirm_offered_name(self, p):
        """From the launcher's start: the MERIDOX entry, and the course's name at the name
        entry kept with RETURN."""
        p.wait_for_text("READ   DOCUMENTATION")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("in your first name and press <RETURN> ? Ann")
        p.keys(Keys.ENTER)
        p.wait_for_text("and then press <RETURN> ? Lee")
        p.keys(Keys.ENTER)
        p.wait_for_text("You typed in Ann Lee")
        p.keys(Keys.ENTER)

    def work_number_problem(self, p, answers):
        """WORK EXAMPLES, NUMBER, type 1, answered with answers(right answer) in turn."""
        p.wait_for_text("Press the NUMBER of your choice.")
        p.keys("1")
        p.wait_for_text("You have three more tries.")
        _, right = the_problem(p)
        typed = answers(right)
        for i, answer in enumerate(typed):
            p.idle()
            p.type_line(answer)
            if i + 1 < len(typed):
                p.wait_for_text(["That leaves two tries.", "This is your last try."][i])
        return right, typed

    def test_name_in_scores_out_and_the_next_launch_goes_on(self):
        first = self.course()
        first.launch({"core": {"student_id": "s-17", "student_name": "Lee, Ann", "entry": "ab-initio"}})
        p = first.page
        self.assertEqual(first.calls()[0], ["LMSInitialize"])

        self.confirm_offered_name(p)
        p.wait_for_text("From the MENU, Ann Lee, your last choice")

        # Two problems: right at the second try, then missed.
        p.keys(*([Keys.ARROW_DOWN] * 4), Keys.ENTER)
        p.wait_for_text("Work examples of NUMBER")
        p.keys(Keys.ENTER)
        right, _ = self.work_number_problem(p, lambda r: [str(r + 1), str(r)])
        p.wait_for_text("that's CORRECT!")
        commits_after_one = [c[0] for c in first.calls()].count("LMSCommit")
        p.keys(Keys.ENTER)
        p.wait_for_text("Total problems worked =  1")
        p.idle()
        p.keys(*([Keys.ARROW_DOWN] * 4), Keys.ENTER)
        p.wait_for_text("Work examples of NUMBER")
        p.keys(Keys.ENTER)
        second, typed = self.work_number_problem(p, lambda r: [str(r + 1), str(r + 2), "none"])
        self.assertNotEqual(second, 0)  # "none" reads as 0: surely wrong
        p.wait_for_text("is X = ")
        p.keys(Keys.ENTER)

        values = first.values()
        self.assertEqual(values["cmi.interactions.0.id"], "P1NUMBERTYPE1")
        self.assertEqual(values["cmi.interactions.0.objectives.0.id"], "NUMBER")
        self.assertEqual(values["cmi.interactions.0.type"], "numeric")
        self.assertEqual(values["cmi.interactions.0.student_response"], str(right))
        self.assertEqual(values["cmi.interactions.0.result"], "correct")
        self.assertEqual(values["cmi.interactions.1.id"], "P2NUMBERTYPE1")
        self.assertEqual(values["cmi.interactions.1.objectives.0.id"], "NUMBER")
        self.assertEqual(values["cmi.interactions.1.type"], "fill-in")
        self.assertEqual(values["cmi.interactions.1.student_response"], "none")
        self.assertEqual(values["cmi.interactions.1.result"], "wrong")
        for n in (0, 1):
            self.assertRegex(values["cmi.interactions.%d.latency" % n], TIMESPAN)
            self.assertRegex(values["cmi.interactions.%d.time" % n], r"^\d\d:\d\d:\d\d$")
        self.assertEqual(values["cmi.core.score.raw"], "50")
        self.assertEqual(values["cmi.core.score.min"], "0")
        self.assertEqual(values["cmi.core.score.max"], "100")
        self.assertEqual(values["cmi.core.lesson_status"], "incomplete")  # nine areas not worked yet
        self.assertEqual(values["cmi.core.exit"], "suspend")
        kept = values["cmi.suspend_data"]
        self.assertLessEqual(len(kept), 4096)
        name, bytes_ = kept_bytes(kept)
        self.assertEqual(name, "COURSE.ZOR")
        lines = bytes_.split(b"\r\n")
        self.assertEqual(lines[0], b"Ann Lee")
        self.assertEqual(lines[3:7], [b" 5 ", b" 1 ", b" 1 ", b" 50 "])  # NUMBER: 5 types; type 1 1 right, 1 wrong
        calls = first.calls()
        kinds = [c[0] for c in calls]
        self.assertGreaterEqual(commits_after_one, 1)
        self.assertEqual(kinds.count("LMSCommit"), commits_after_one + 1)
        self.assertNotIn("LMSFinish", kinds)

        # Saving the scores commits them under the file's name.
        p.keys(*([Keys.ARROW_UP] * 5))
        p.idle()
        p.keys(Keys.ENTER)
        p.wait_for_text("FILE MENU")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("TYPE the name and extension carefully")
        p.type_line("ANN")
        p.wait_for_text("The scores are saved in the file ANN.ZOR")
        self.assertEqual(kept_bytes(first.values()["cmi.suspend_data"])[0], "ANN.ZOR")
        self.assertEqual([c[0] for c in first.calls()].count("LMSCommit"), commits_after_one + 2)

        # Leaving: the session time, a last commit, the end of the session.
        calls, record = first.close_activity()
        kinds = [c[0] for c in calls]
        self.assertEqual(kinds[-1], "LMSFinish")
        self.assertEqual(kinds[-2], "LMSCommit")
        self.assertEqual(kinds.count("LMSFinish"), 1)
        self.assertRegex({c[1]: c[2] for c in calls if c[0] == "LMSSetValue"}["cmi.core.session_time"], TIMESPAN)
        stored = record["core"]
        self.assertEqual(stored["score"]["raw"], "50")
        self.assertEqual(stored["lesson_status"], "incomplete")
        suspend = record["suspend_data"]
        self.assertEqual(suspend, [c[2] for c in calls if c[:2] == ["LMSSetValue", "cmi.suspend_data"]][-1])
        self.assertEqual(kept_bytes(suspend)[0], "ANN.ZOR")

        # The next launch, on another computer (a browser with empty storage), for a class
        # that offers only NUMBER: the scores come back from the course.
        again = self.course()
        again.launch({"core": {"student_id": "s-17", "student_name": "Lee, Ann", "entry": "resume",
                               "lesson_status": stored["lesson_status"]},
                      "suspend_data": suspend})
        q = again.page
        self.assertEqual(q.js("return window.meridoxPage.files()"), [])  # nothing of this student's here
        q.js("FS.writeFile('/MERIDOX/CLASS.CFG', 'areas = NUMBER\\n')")
        self.confirm_offered_name(q)
        q.wait_for_text("An Overall Summary Sheet")
        self.assertIn("For Ann Lee", q.screen())
        self.assertRegex(q.screen(), r"NUMBER PROBLEMS\n For # 1 +1 +1 +50\n")
        self.assertEqual(bytes(q.js("return Array.from(FS.readFile('/MERIDOX/ANN.ZOR'))")), kept_bytes(suspend)[1])
        # Loading the kept file reports it: every offered area (NUMBER) is worked now.
        values = again.values()
        self.assertEqual(values["cmi.core.lesson_status"], "completed")
        self.assertEqual(values["cmi.core.score.raw"], "50")
        self.assertEqual(kept_bytes(values["cmi.suspend_data"])[0], "ANN.ZOR")


class WithoutACourse(unittest.TestCase):
    def test_the_page_alone_finds_no_course_and_calls_nothing(self):
        server = Server(site_folder())
        browser = Browser()
        try:
            p = Page(browser, server.url)
            p.open()
            self.assertFalse(p.js("return window.meridoxPage && Module.meridoxCourse.connected"))
        finally:
            browser.close()
            server.close()


if __name__ == "__main__":
    unittest.main()
