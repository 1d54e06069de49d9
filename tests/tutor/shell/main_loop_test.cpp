/*
 * Runs the tutor's main loop on scripted keys over a headless console and checks the text, colours
 * and counters it leaves behind. A test queues its whole script first and calls runLoop last: the
 * loop stops when it asks for a key and none is left, so the checks see the screen as it stood
 * while waiting. Scripts that end the program call runMainLoop directly, because runLoop catches
 * KeysExhausted and not ProgramEnd. Each case builds a new ShellFixture, so no menu position,
 * setting or counter passes from one case to the next.
 */
#include <gtest/gtest.h>

#include "tests/tutor/shell/shell_fixture.hpp"
#include "common/keys.hpp"

namespace tutor::testing {
namespace {

// The leading blank is part of the text. Row checks put two more blanks before it, so the 57
// characters stand in columns 3 to 59.
const std::string quitQuestion = " ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO";
const std::string saveQuestion = " PRESS ENTER TO END  -  1 to SAVE RESULTS TO DISK FIRST";

TEST(MainLoop, MainMenuAtFirstDrawing) {
    ShellFixture f;
    // No key is queued, so the loop stops at its first wait and the screen holds the first drawing
    // alone.
    f.runLoop();
    // The arguments are row, column and length. The two hex codes are the up and down arrows of
    // code page 437.
    EXPECT_EQ(f.h.at(3, 6, 36), "   MAIN MENU  { USE  \x18 \x19 to move }  ");
    EXPECT_EQ(f.h.at(5, 6, 18), "   FILE SECTION   ");
    EXPECT_EQ(f.h.at(9, 6, 38), "   WORK EXAMPLES OF ZAROVA DAVAZOVE   ");
    EXPECT_EQ(f.h.at(11, 6, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
    // The bar covers the whole label with its blanks: 18 characters from column 6 end at column
    // 23.
    EXPECT_TRUE(f.rowIs(5, true, 6, 23));
    EXPECT_TRUE(f.rowIs(6, false, 2, 44));
    EXPECT_EQ(f.h.at(2, 60, 7), "MERIDOX");
    EXPECT_EQ(f.t.counters.menuItem, 1);
    EXPECT_EQ(f.h.screen().foreground(), 7);  // normal selected while waiting
}

// The bar wraps in the main menu (5 items) and in a sub-menu of 10 items.
TEST(MainLoop, BarWrapsAroundInMenusOfFiveAndTen) {
    struct Case {
        bool inAboutMenu;
        int lastRow, lastItem;
        const char* lastLabel;
    };
    // Item 1 stands on row 5, so the last row is the item count plus 4: five items end on row 9,
    // ten on row 14. The blanks in the labels count, because the bar's width is worked out from
    // them.
    for (Case c : {Case{false, 9, 5, "   WORK EXAMPLES OF ZAROVA DAVAZOVE   "},
                   Case{true, 14, 10, "   KEY CONCEPT - LEVER        "}}) {
        for (bool thenDown : {false, true}) {
            ShellFixture f;
            // Two Downs reach item 3 and RETURN opens its sub-menu, where the bar starts again at
            // item 1.
            if (c.inAboutMenu) {
                f.down();
                f.down();
                f.h.keys.enter();
            }
            // From item 1, Up must go to the last item. The Down that may follow goes over the
            // same edge the other way, back to item 1.
            f.up();
            if (thenDown) f.down();
            f.runLoop();
            SCOPED_TRACE(c.lastRow);
            if (c.inAboutMenu) {
                EXPECT_EQ(f.h.at(3, 6, 13), "   ABOUT MENU");
            }
            const std::string label = c.lastLabel;
            EXPECT_EQ(f.h.at(c.lastRow, 6, static_cast<int>(label.size())), label);
            if (thenDown) {
                EXPECT_EQ(f.t.counters.menuItem, 1);
                EXPECT_TRUE(f.h.isReverse(5, 6));
                EXPECT_TRUE(f.h.isNormal(c.lastRow, 6));
            } else {
                EXPECT_EQ(f.t.counters.menuItem, c.lastItem);
                // The label starts at column 6, so its last column is 5 plus its length: 38
                // characters end at column 43.
                EXPECT_TRUE(f.rowIs(c.lastRow, true, 6, 5 + static_cast<int>(label.size())));
                EXPECT_TRUE(f.h.isNormal(5, 6));
            }
        }
    }
}

// MY PROGRESS comes after the FILE menu's five items, the practice entry after the WORK
// menu's ten areas: no item moves, each box grows by one row.
TEST(MainLoop, TheNewEntriesComeLastInTheirMenus) {
    // The action row and text are used only when the entry is chosen; the other fields describe
    // the menu while it waits.
    struct Case {
        int section, lastRow;
        const char* lastLabel;
        const char* itemBefore;
        int boxBottom;
        int actionRow;
        const char* actionText;
    };
    const Case cases[] = {
        {1, 10, "   MY PROGRESS   ", "   MAKE WORKSHEET   ", 13, 1,
         " MY PROGRESS  -  Ann                                                PAGE 1 OF 2"},
        {5, 15, "   Practice what I need          ", "   Work examples of LEVER       ", 23, 20,
         "  Ann, you need most type 1 of the NUMBER PROBLEMS."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        for (bool choose : {false, true}) {
            ShellFixture f;
            // The bar starts at item 1, so a section needs one Down fewer than its number: four
            // for section 5.
            for (int i = 1; i < c.section; ++i) f.down();
            f.h.keys.enter();
            // Up from item 1 wraps to the last item, so landing on the new entry also proves that
            // nothing comes after it.
            f.up();
            if (choose) f.h.keys.enter();
            f.runLoop();
            // A chosen entry replaces the menu with its own screen, so the menu checks below would
            // not hold.
            if (choose) {
                EXPECT_EQ(f.row(c.actionRow), c.actionText);
                continue;
            }
            const std::string label = c.lastLabel, before = c.itemBefore;
            EXPECT_EQ(f.h.at(c.lastRow, 6, static_cast<int>(label.size())), label);
            EXPECT_TRUE(f.rowIs(c.lastRow, true, 6, 5 + static_cast<int>(label.size())));
            EXPECT_EQ(f.h.at(c.lastRow - 1, 6, static_cast<int>(before.size())), before);
            EXPECT_EQ(f.h.at(c.lastRow + 2, 6, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
            // In code page 437 these are the lower left corner and the upright of a double-line
            // box. Together with the empty row below they fix the height of the box.
            EXPECT_EQ(f.h.at(c.boxBottom, 1, 1), "\xC8");
            EXPECT_EQ(f.h.at(c.boxBottom - 1, 1, 1), "\xBA");
            EXPECT_EQ(f.row(c.boxBottom + 1), "");
            EXPECT_EQ(f.t.counters.menuItem, c.section == 1 ? 6 : practiceItem);
        }
    }
}

TEST(MainLoop, CapitalHAndPAreArrowsAndOtherKeysDoNothing) {
    ShellFixture f;
    // The bar goes from item 1 to 2, to 3 and back to 2. The keys queued after these must leave it
    // at 2, which also shows that small p and h don't move it.
    f.h.keys.type("PPH");
    f.h.keys.type("ph12x ");
    f.h.keys.extended(common::keys::scanLeft);  // left arrow
    f.h.keys.extended(common::keys::scanHome);  // Home
    f.runLoop();
    EXPECT_EQ(f.t.counters.menuItem, 2);
    EXPECT_TRUE(f.h.isReverse(6, 6));
    EXPECT_TRUE(f.h.isNormal(5, 6));
    // Still 0, because no key opened a sub-menu.
    EXPECT_EQ(f.t.counters.lastSection, 0);
    EXPECT_EQ(f.h.at(3, 6, 12), "   MAIN MENU");
}

TEST(MainLoop, EscInAnySubMenuReturnsToTheMainMenuAtItemOne) {
    for (int section = 1; section <= 5; ++section) {
        ShellFixture f;
        for (int i = 1; i < section; ++i) f.down();
        f.h.keys.enter();
        // Moves the bar to item 3, so that item 1 after ESC is a real reset and not a position
        // left untouched.
        f.down();
        f.down();
        f.h.keys.escape();
        f.runLoop();
        SCOPED_TRACE(section);
        EXPECT_EQ(f.h.at(3, 6, 12), "   MAIN MENU");
        EXPECT_EQ(f.t.counters.menuItem, 1);
        EXPECT_TRUE(f.h.isReverse(5, 6));
        for (int r = 6; r <= 9; ++r) EXPECT_TRUE(f.h.isNormal(r, 6)) << r;
        // Leaving by ESC still counts as the last choice: the section number stays and the summary
        // names it.
        EXPECT_EQ(f.t.counters.lastSection, section);
        // Column 19 is index 18 of the row. The 14 characters are "was " and a label, which must
        // therefore be 10 characters wide, blanks included.
        EXPECT_EQ(f.row(23).substr(18, 4 + 10), "was " + f.t.menus.sectionLabel[static_cast<size_t>(section)]);
    }
}

TEST(MainLoop, FileAndParameterSubMenusShowTheNotice) {
    for (int section : {1, 2, 3}) {
        ShellFixture f;
        for (int i = 1; i < section; ++i) f.down();
        f.h.keys.enter();
        f.runLoop();
        SCOPED_TRACE(section);
        const std::string& title = f.t.menus.menuTitle[static_cast<size_t>(section)];
        EXPECT_EQ(f.h.at(3, 6, static_cast<int>(title.size())), title);
        if (section == 3) {  // ten items: the box reaches row 22 and there is no notice
            EXPECT_EQ(f.h.at(14, 6, 30), "   KEY CONCEPT - LEVER        ");
            EXPECT_EQ(f.h.at(16, 6, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
            continue;
        }
        // FILE has six items, its box one row longer; the notice keeps a blank row above it.
        const int blank = section == 1 ? 14 : 13;
        EXPECT_EQ(f.row(blank), "");
        // The notice is nine rows high with an empty row on both sides: rows 15 to 23 for FILE, 14
        // to 22 for PARAMETERS.
        for (int r = blank + 1; r <= blank + 9; ++r) {
            EXPECT_FALSE(f.row(r).empty()) << r;
            EXPECT_TRUE(f.rowIs(r, false)) << r;
        }
        EXPECT_EQ(f.row(blank + 10), "");
        EXPECT_TRUE(f.h.isReverse(5, 6));
    }
}

TEST(MainLoop, AfterAnActionTheMainMenuIsShown) {
    ShellFixture f;
    f.down();
    f.h.keys.enter();  // PARAMETERS
    f.h.keys.enter();  // CHANGE THE # SEED
    f.h.keys.line("45");
    f.runLoop();
    EXPECT_EQ(f.t.settings.numberSeed, 45);
    EXPECT_EQ(f.h.at(3, 6, 12), "   MAIN MENU");
    EXPECT_EQ(f.h.at(20, 13, 10), " Digits = ");
    // The number is printed with a blank before and after it. The 10 characters of the heading
    // fill columns 13 to 22, so it starts at 23.
    EXPECT_EQ(f.h.at(20, 23, 4), " 45 ");
    EXPECT_EQ(f.row(23), f.from(19, "was PARAMETERS in  No problem so far"));
}

TEST(MainLoop, QuitRowsTakeTheColoursInForce) {
    for (bool moved : {false, true}) {
        ShellFixture f;
        // After a Down, the reverse colours of the bar are in force when the question is drawn, so
        // its rows come out reverse; without a move they come out normal.
        if (moved) f.down();
        f.h.keys.escape();
        f.h.keys.escape();  // ignored at the question, like every key but RETURN and 1
        f.h.keys.type("x2");
        f.runLoop();
        SCOPED_TRACE(moved);
        EXPECT_EQ(f.row(21), "  " + quitQuestion);
        EXPECT_EQ(f.h.at(19, 1, 79), f.t.strings.sunRule);
        EXPECT_EQ(f.h.at(23, 1, 79), f.t.strings.sunRule);
        EXPECT_EQ(f.row(20), "");
        EXPECT_EQ(f.row(22), "");
        EXPECT_TRUE(f.rowIs(21, moved, 3, 60));
        EXPECT_TRUE(f.rowIs(19, moved, 1, 79));
        EXPECT_TRUE(f.rowIs(23, moved, 1, 79));
        // Summary rows 16 to 18 stay.
        EXPECT_EQ(f.row(16), f.from(30, "Summary Screen"));
        EXPECT_EQ(f.h.at(18, 13, 15), " TOTAL TRIES = ");
    }
}

TEST(MainLoop, ReturnAtTheQuitQuestionRedrawsTheMainMenu) {
    ShellFixture f;
    // Moves to item 2 first, so that the return to item 1 can be seen after the question.
    f.down();
    f.h.keys.escape();
    f.h.keys.enter();
    f.runLoop();
    EXPECT_EQ(f.t.counters.menuItem, 1);
    EXPECT_TRUE(f.h.isReverse(5, 6));
    EXPECT_TRUE(f.h.isNormal(6, 6));
    // The question had covered rows 19 to 23, so the summary must be drawn again there and not
    // just the menu above it.
    EXPECT_EQ(f.row(19), f.from(13, " Total problems worked =  0  Percent =  0 %"));
    EXPECT_EQ(f.row(21), f.from(13, " and we will use only Positive Numbers"));
    EXPECT_TRUE(f.rowIs(21, false));
    EXPECT_EQ(f.row(23), f.from(19, "was  in  No problem so far"));
}

TEST(MainLoop, QuitEndsTheProgramAfterTheSecondQuestion) {
    ShellFixture f;
    // A file left open on number 2 shows that ending the program closes open files and keeps them
    // on the disk.
    f.h.console.openFile("NOTES.ZOR", "O", 2);
    f.h.keys.escape();
    f.h.keys.type("1");
    f.h.keys.escape();  // ignored
    f.h.keys.enter();
    EXPECT_THROW(runMainLoop(f.t), common::ProgramEnd);
    // With no key left over, the program ended at the last RETURN and not at an earlier key.
    EXPECT_EQ(f.h.keys.pending(), 0u);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(f.row(r), "") << r;
    EXPECT_FALSE(f.h.console.isOpen(2));
    EXPECT_EQ(f.h.disk.files.count("NOTES.ZOR"), 1u);
}

TEST(MainLoop, SecondQuitQuestionShownInTheMessageArea) {
    ShellFixture f;
    f.h.keys.escape();
    // The script stops after the first answer, so the second question is still waiting. It stands
    // on the same row as the first.
    f.h.keys.type("1");
    f.runLoop();
    EXPECT_EQ(f.row(21), "  " + saveQuestion);
    EXPECT_EQ(f.row(20), "");
    EXPECT_EQ(f.row(22), "");
}

// "1" at the second question saves first; when the save fails the tutor does not end but
// reports the failure and comes back to the main menu.
TEST(MainLoop, FailedSaveOnTheQuitPathReturnsToTheMenu) {
    for (bool leaveReport : {false, true}) {
        ShellFixture f;
        f.h.disk.failCommitWith = 61;  // a full disk: the save cannot go through
        f.h.keys.escape();
        // The first 1 answers the quit question, the second asks for the save; the line after it
        // is the file name.
        f.h.keys.type("11");
        f.h.keys.line("ANN");
        if (leaveReport) f.h.keys.enter();
        f.runLoop();
        SCOPED_TRACE(leaveReport);
        if (!leaveReport) {
            EXPECT_EQ(f.h.at(4, 1, 79), f.t.strings.doubleRule);
            EXPECT_TRUE(f.rowIs(5, true));
            // The message may stand on row 5 or row 6, so finding it on either one is enough.
            bool errorLine = false;
            for (int r = 5; r <= 6; ++r)
                errorLine = errorLine || f.h.at(r, 1, 28) == " There has been an error  # ";
            EXPECT_TRUE(errorLine);
        } else {
            EXPECT_EQ(f.h.at(3, 6, 12), "   MAIN MENU");
            // Leaving the report must bring back the summary as well as the menu, with the bar on
            // item 1.
            EXPECT_EQ(f.row(16), f.from(30, "Summary Screen"));
            EXPECT_TRUE(f.h.isReverse(5, 6));
        }
    }
}

}  // namespace
}  // namespace tutor::testing
