"""A student's visit: the tutor started from the launcher, the name entry, the main menu,
a problem worked wrong and then right, the score saved; then the page reloaded, the file
still listed, and loaded back."""
import re
import unittest

from selenium.webdriver.common.keys import Keys

from page_driver import PageTest, paste, paste_long_line, the_problem


class StudentVisit(PageTest, unittest.TestCase):
    def choose_file_item(self, downs):
        """From the main menu with the bar anywhere: FILE SECTION, then an item of it."""
        p = self.page
        p.keys(*([Keys.ARROW_UP] * 5))
        p.idle()
        p.keys(Keys.ENTER)
        p.wait_for_text("FILE MENU")
        p.keys(*([Keys.ARROW_DOWN] * downs), Keys.ENTER)

    def answer_number_problem(self):
        """The answer of the NUMBER problem of type 1 on the screen."""
        p = self.page
        p.wait_for_text("You have three more tries.")
        return the_problem(p)[1]

    def test_practice_to_mastery_then_my_progress(self):
        p = self.page
        self.start_tutor()
        # WORK, then its last item, after the ten areas.
        p.keys(Keys.ARROW_UP, Keys.ENTER)
        p.wait_for_text("Practice what I need")
        p.keys(Keys.ARROW_UP, Keys.ENTER)
        p.wait_for_text("Ann, you need most type 1 of the NUMBER PROBLEMS.")
        p.keys(Keys.ENTER)
        # Three first-try rights: 0.6, 0.890, then 0.977, mastered.
        for shown in ("60", "89"):
            p.type_line(str(self.answer_number_problem()))
            p.wait_for_text("Good, Ann, that's CORRECT!")
            p.keys(Keys.ENTER)
            p.wait_for_text("Another problem of this type comes next.")
            self.assertEqual(p.row(20), "  Your mastery of type 1 of the NUMBER PROBLEMS is now %s %%." % shown)
            p.keys(Keys.ENTER)
        p.type_line(str(self.answer_number_problem()))
        p.wait_for_text("Good, Ann, that's CORRECT!")
        p.keys(Keys.ENTER)
        p.wait_for_text("You have MASTERED type 1 of the NUMBER PROBLEMS.")
        p.keys(Keys.ESCAPE)
        p.wait_for_text("Correct =  3  Incorrect =  0")

        # FILE, MY PROGRESS: the bar in the page's own block glyphs.
        self.choose_file_item(5)
        p.wait_for_text("PAGE 1 OF 2")
        self.assertEqual(p.row(1), " MY PROGRESS  -  Ann Lee" + " " * 44 + "PAGE 1 OF 2")
        self.assertTrue(p.row(4).startswith(" NUMBER        1       3    100 %  " + "\u2593" * 19 + "\u2591" +
                                            "  97 % MASTERED  0:00:"), p.row(4))
        self.assertEqual(p.row(5), "               2       0        -  not started")
        p.keys(Keys.ENTER)
        p.wait_for_text("PAGE 2 OF 2")
        self.assertIn("(this)          1         3     100 %", p.row(22))
        p.keys(Keys.ESCAPE)
        p.wait_for_text("From the MENU, Ann Lee, your last choice")

    def test_a_pasted_answer_waits_for_return_and_stays_on_its_row(self):
        p = self.page
        self.start_tutor()
        self.pose_problem()
        answer = self.answer_number_problem()
        # The pasted line end is no RETURN: the answer waits in its field, still the first try.
        paste(p, "%d\r\nmore" % answer)
        p.idle()
        self.assertEqual(p.row(20), "  ? %d" % answer)
        self.assertIn("You have three more tries.", p.screen())
        p.keys(Keys.ENTER)
        p.wait_for_text("Good, Ann, that's CORRECT!")
        p.keys(Keys.ENTER)
        p.wait_for_text("Correct =  1  Incorrect =  0")

        # 2,000 characters: 255 taken, their last ones shown in the field, which ends at
        # column 78, and no other row moves.
        self.pose_problem()
        self.assertEqual(paste_long_line(self, p, 20), "  ? " + "9" * 74)
        # RETURN takes it as a wrong answer; nothing of it stays past the cleared columns.
        p.keys(Keys.ENTER)
        p.wait_for_text("That leaves two tries.")
        self.assertEqual(p.rows()[19].rstrip(), "  ?")

    def test_work_a_problem_save_reload_and_load(self):
        p = self.page
        self.start_tutor()
        self.assertIn("FILE SECTION", p.row(5))

        # WORK EXAMPLES, NUMBER, the first problem.
        p.keys(*([Keys.ARROW_DOWN] * 4), Keys.ENTER)
        p.wait_for_text("Work examples of NUMBER")
        p.keys(Keys.ENTER)
        p.wait_for_text("Press the NUMBER of your choice.")
        p.keys("1")
        p.wait_for_text("You have three more tries.")
        _, answer = the_problem(p)

        p.type_line(str(answer + 1))
        p.wait_for_text("That leaves two tries.")
        self.assertIn("If X = the smaller then the larger would be X +", p.screen())
        p.type_line(str(answer))
        p.wait_for_text("Good, Ann, that's CORRECT!")
        p.keys(Keys.ENTER)
        p.wait_for_text("Correct =  1  Incorrect =  0")

        # DISK SCORES - OUTPUT into the empty folder of a new browser.
        self.choose_file_item(3)
        p.wait_for_text("There are no files in this directory yet.")
        self.assertEqual(p.row(1), "/MERIDOX")
        p.type_line("ANN")
        p.wait_for_text("The scores are saved in the file ANN.ZOR")
        stored = p.js("return window.meridoxPage.files()")
        self.assertEqual(stored, ["ANN.HIS", "ANN.ZOR"])
        # The problem's history line beside it: right at the second try, both answers typed.
        history = p.js("return new TextDecoder().decode(FS.readFile('/MERIDOX/ANN.HIS'))")
        fields = history.split("\t")
        self.assertEqual(history.count("\n"), 1, history)
        self.assertEqual(fields[0], "A1")
        self.assertEqual(fields[3:7], ["Ann Lee", "1", "1", "2"])
        self.assertEqual(fields[11], str(answer + 1) + "\x1f" + str(answer))

        # A new visit: the page reloaded, the file listed and loaded.
        p.open()
        self.start_tutor("Bo", "Ray")
        self.assertIn("Correct =  0  Incorrect =  0", p.screen())
        self.choose_file_item(2)
        p.wait_for(lambda: re.search(r"^ANN +\.ZOR$", p.screen(), re.M), "ANN.ZOR in the listing")
        p.type_line("ANN.ZOR")
        p.wait_for_text("An Overall Summary Sheet")
        self.assertIn("For Ann Lee", p.screen())
        self.assertRegex(p.screen(), r"NUMBER PROBLEMS\n For # 1 +1 +0 +100\n")

        # A third visit, the name typed in small letters: the tutor offers her file, and 1
        # continues from it as Ann Lee.
        p.open()
        p.wait_for_text("READ   DOCUMENTATION")
        p.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        p.wait_for_text("please type")
        p.type_line("ann")
        p.wait_for_text("Now please type in your LAST NAME")
        p.type_line("lee")
        p.wait_for_text("You typed in ann lee")
        p.keys(Keys.ENTER)
        p.wait_for_text("1 to CONTINUE from it   -   ENTER to START AFRESH")
        self.assertIn("\n  Ann Lee, a score file of yours is here: ANN.ZOR,\n  with 1 problem worked, saved ",
                      p.screen())
        p.keys("1")
        p.wait_for_text("From the MENU, Ann Lee, your last choice")
        self.assertIn("Correct =  0  Incorrect =  0", p.screen())


if __name__ == "__main__":
    unittest.main()
