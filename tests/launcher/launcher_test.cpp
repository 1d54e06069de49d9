#include "launcher/launcher.hpp"

#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "launcher/doc_lines.hpp"
#include "support/console_fixture.hpp"
#include "common/keys.hpp"

using namespace launcher;

namespace {

const std::string errorLine53 =
    " There has been an error  #  53  and you should check the list of            ";
const std::string closingLine =
    " error numbers to see what you should do. We will go back to the menu.       ";
const std::string continueLine =
    "                        PRESS  ENTER  TO  CONTINUE                           ";
const std::string quitQuestion = " ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO";
const std::string sunRule(79, '\x0F');

// The launcher on a headless console; the tutor starter counts its calls and, unless
// told to fail, comes back (as if it had started nothing).
struct LauncherFixture {
    HeadlessConsole h;
    int starts = 0;
    int startFailure = 0;
    Launcher l{h.console, [this] {
                   ++starts;
                   if (startFailure) common::raiseError(startFailure, "VENTRIK");
               }};
    LauncherFixture() { l.docLines = docLines(); }

    // One menu pass until the keys run out.
    void pass() { EXPECT_THROW(menuPass(l), common::KeysExhausted); }
    // The whole launcher until the keys run out.
    void run() {
        EXPECT_THROW(runLauncher(h.console, l.startTutor), common::KeysExhausted);
    }

    // Which entry is drawn in reverse (0 when none, -1 when several).
    int highlighted() const {
        int found = 0;
        for (int item = 1; item <= 5; ++item)
            if (h.isReverse(4 + item, 4)) found = found ? -1 : item;
        return found;
    }
    bool menuShown() const {
        return h.at(5, 4, 32) == "      READ   DOCUMENTATION      " && h.at(9, 4, 32) == "        END THIS SESSION        ";
    }
    bool blankScreen() const {
        for (int r = 1; r <= 25; ++r)
            if (!h.row(r).empty()) return false;
        return true;
    }
};

}  // namespace

TEST(LauncherMenu, BoxTitleBoxEntriesAndNoticeStandApart) {
    LauncherFixture f;
    f.pass();
    // The box: inner width 40, rows 1 to 12 (ten inner rows for five entries).
    EXPECT_EQ(f.h.cell(1, 1).ch, 0xC9);
    EXPECT_EQ(f.h.cell(1, 42).ch, 0xBB);
    EXPECT_EQ(f.h.cell(12, 1).ch, 0xC8);
    EXPECT_EQ(f.h.cell(12, 42).ch, 0xBC);
    EXPECT_EQ(f.h.at(12, 2, 40), std::string(40, '\xCD'));
    for (int r = 2; r <= 11; ++r) {
        EXPECT_EQ(f.h.cell(r, 1).ch, 0xBA) << r;
        EXPECT_EQ(f.h.cell(r, 42).ch, 0xBA) << r;
    }
    EXPECT_EQ(f.h.at(3, 4, 36), "   MAIN MENU  { USE  \x18 \x19 to move }  ");
    EXPECT_EQ(f.h.at(5, 4, 32), "      READ   DOCUMENTATION      ");
    EXPECT_EQ(f.h.at(6, 4, 31), "      PRINT  DOCUMENTATION     ");
    EXPECT_EQ(f.h.at(7, 4, 35), "              MERIDOX              ");
    EXPECT_EQ(f.h.at(8, 4, 32), "            TEACHER             ");
    EXPECT_EQ(f.h.at(9, 4, 32), "        END THIS SESSION        ");
    // The ESC row stands inside the box, above its bottom line.
    EXPECT_EQ(f.h.at(11, 4, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
    EXPECT_TRUE(f.h.isNormal(11, 4));
    // The title box at row 1, column 45: columns 45 to 78, rows 1 to 12.
    EXPECT_EQ(f.h.cell(1, 45).ch, 0xC9);
    EXPECT_EQ(f.h.cell(1, 78).ch, 0xBB);
    EXPECT_EQ(f.h.cell(12, 45).ch, 0xC8);
    EXPECT_EQ(f.h.cell(12, 78).ch, 0xBC);
    EXPECT_EQ(f.h.at(2, 58, 7), "MERIDOX");
    EXPECT_EQ(f.h.at(1, 43, 2), "  ");
    // The notice: nine rows from row 14, in normal colours, below both boxes.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(f.h.row(14 + i), noticeLines()[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(f.h.isNormal(14 + i, 2));
    }
    EXPECT_EQ(f.h.row(13), "");
    EXPECT_EQ(f.h.row(23), "");
    EXPECT_EQ(f.highlighted(), 1);
}

TEST(LauncherMenu, BarWrapsAroundAndHPActLikeTheArrows) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        int item;
    };
    const std::string up = std::string(1, '\0') + 'H', down = std::string(1, '\0') + 'P';
    const std::vector<Case> cases = {
        {"up on entry 1", {up}, 5},
        {"down on entry 5", {up, down}, 1},
        {"down three times", {down, down, down}, 4},
        {"H on entry 1", {"H"}, 5},
        {"P after H", {"H", "P"}, 1},
        {"P twice", {"P", "P"}, 3},
        {"other keys", {"h", "p", "2", " ", std::string(1, '\0') + 'K'}, 1},
    };
    for (const auto& c : cases) {
        LauncherFixture f;
        for (const auto& k : c.keys) f.h.keys.key(k);
        f.pass();
        EXPECT_EQ(f.highlighted(), c.item) << c.what;
        EXPECT_EQ(f.starts, 0) << c.what;
    }
}

TEST(LauncherMenu, QuitConfirmationStandsInNormalColoursOverTheNotice) {
    // ESC after a move of the bar (which leaves reverse selected), and END THIS SESSION.
    for (bool viaEntry : {false, true}) {
        LauncherFixture f;
        if (viaEntry) {
            f.h.keys.type("HH");
            f.h.keys.extended(common::keys::scanDown);
            f.h.keys.enter();
        } else {
            f.h.keys.type("P");
            f.h.keys.escape();
        }
        f.pass();
        EXPECT_EQ(f.h.row(19), sunRule);
        EXPECT_EQ(f.h.row(23), sunRule);
        EXPECT_EQ(f.h.row(20), "");
        EXPECT_EQ(f.h.row(21), "  " + quitQuestion);
        EXPECT_EQ(f.h.row(22), "");
        for (int r : {19, 20, 21, 22, 23}) EXPECT_TRUE(f.h.isNormal(r, 3)) << r;
        EXPECT_TRUE(f.h.isNormal(21, 5));
        // The menu and the upper rows of the notice stay.
        EXPECT_EQ(f.h.row(14), noticeLines()[0]);
        EXPECT_EQ(f.h.row(18), noticeLines()[4]);
        EXPECT_TRUE(f.menuShown());
    }
}

TEST(LauncherMenu, QuitConfirmationAnswers) {
    struct Case {
        bool viaEntry;
        const char* answer;
        bool ends;
    };
    for (Case c : {Case{false, "\r", false}, Case{false, "1", true}, Case{true, "\r", false},
                   Case{true, "1", true}}) {
        LauncherFixture f;
        if (c.viaEntry) {
            f.h.keys.type("P");  // entry 2
            f.h.keys.extended(common::keys::scanDown);
            f.h.keys.extended(common::keys::scanDown);
            f.h.keys.extended(common::keys::scanDown);
            f.h.keys.enter();
        } else {
            f.h.keys.escape();
        }
        // Keys other than RETURN and "1" are dropped at the question.
        f.h.keys.escape();
        f.h.keys.type("x2");
        f.h.keys.key(c.answer);
        const std::string what = std::string(c.viaEntry ? "END THIS SESSION" : "ESC") + " then " +
                                 (c.ends ? "1" : "RETURN");
        if (c.ends) {
            EXPECT_THROW(runLauncher(f.h.console, f.l.startTutor), common::ProgramEnd) << what;
            EXPECT_TRUE(f.blankScreen()) << what;
        } else {
            f.run();
            EXPECT_TRUE(f.menuShown()) << what;
            EXPECT_EQ(f.highlighted(), 1) << what;
            EXPECT_EQ(f.h.row(21), noticeLines()[7]) << what;
        }
        EXPECT_EQ(f.h.keys.pending(), 0u) << what;
    }
}

TEST(LauncherLaunch, EntryThreeStartsTheTutorAndNothingElseRuns) {
    LauncherFixture f;
    f.h.keys.type("PP");
    f.h.keys.enter();
    f.h.keys.type("PPPP");  // never read: the launcher's life is over
    EXPECT_THROW(runLauncher(f.h.console, f.l.startTutor), common::ProgramEnd);
    EXPECT_EQ(f.starts, 1);
    EXPECT_EQ(f.h.keys.pending(), 4u);
    EXPECT_TRUE(f.h.paper.all().empty());
}

TEST(LauncherErrorTrap, MissingTutorShowsTheReportAndReturnBringsTheMenuBack) {
    for (int number : {53, 75, 67}) {
        auto choose = [number](LauncherFixture& f) {
            f.startFailure = number;
            f.h.keys.type("PP");
            f.h.keys.enter();
            f.h.keys.type("xP");
            f.h.keys.escape();  // ignored at the report
        };
        LauncherFixture f;
        choose(f);
        f.run();
        // The report: title box at row 6, column 22; error lines at rows 20 and 21 and the
        // continue line at row 22, in reverse between the two sun rules.
        EXPECT_EQ(f.h.cell(6, 22).ch, 0xC9);
        EXPECT_EQ(f.h.cell(17, 55).ch, 0xBC);
        EXPECT_EQ(f.h.at(7, 35, 7), "MERIDOX");
        EXPECT_EQ(f.h.row(19), sunRule);
        std::string line = errorLine53;
        line.replace(29, 2, std::to_string(number));
        EXPECT_EQ(f.h.at(20, 1, 77), line) << number;
        EXPECT_EQ(f.h.at(21, 1, 77), closingLine);
        EXPECT_EQ(f.h.at(22, 1, 77), continueLine);
        EXPECT_EQ(f.h.row(23), sunRule);
        for (int r : {20, 21, 22}) {
            EXPECT_TRUE(f.h.isReverse(r, 1)) << r;
            EXPECT_TRUE(f.h.isReverse(r, 77)) << r;
        }
        EXPECT_TRUE(f.h.isNormal(23, 1));
        EXPECT_EQ(f.h.row(24), "");
        EXPECT_EQ(f.starts, 1);

        LauncherFixture g;
        choose(g);
        g.h.keys.enter();
        g.run();
        EXPECT_TRUE(g.menuShown()) << number;
        EXPECT_EQ(g.highlighted(), 1) << number;
        EXPECT_EQ(g.h.row(20), noticeLines()[6]);
        EXPECT_TRUE(g.h.isNormal(20, 2));
        EXPECT_EQ(g.starts, 1);
    }
}

TEST(LauncherErrorTrap, PrinterReportKeepsItsThreeLinesAndTheContinueLineBelowTheArea) {
    auto printFailing = [](LauncherFixture& f) {
        f.h.paper.failWith = common::err::printerFault;
        f.h.keys.type("P");
        f.h.keys.enter();  // PRINT  DOCUMENTATION
        f.h.keys.enter();  // print
    };
    // The second failure after "1" at the first report: reported the same way.
    LauncherFixture f;
    printFailing(f);
    f.h.keys.key("1");
    printFailing(f);
    f.run();
    EXPECT_EQ(f.h.row(19), sunRule);
    EXPECT_EQ(f.h.row(20), " Your PRINTER is not on line");
    std::string line = errorLine53;
    line.replace(29, 2, "25");
    EXPECT_EQ(f.h.at(21, 1, 77), line);
    EXPECT_EQ(f.h.at(22, 1, 77), closingLine);
    EXPECT_EQ(f.h.row(23), sunRule);
    EXPECT_EQ(f.h.at(24, 1, 77), continueLine);
    for (int r : {20, 21, 22, 24}) EXPECT_TRUE(f.h.isReverse(r, 2)) << r;
    // Nothing scrolled: the title box still starts at row 6.
    EXPECT_EQ(f.h.cell(6, 22).ch, 0xC9);
    EXPECT_TRUE(f.h.paper.all().empty());

    LauncherFixture g;
    printFailing(g);
    g.h.keys.enter();
    g.run();
    EXPECT_TRUE(g.menuShown());
    EXPECT_EQ(g.highlighted(), 1);
    EXPECT_EQ(g.h.row(24), "");
}
