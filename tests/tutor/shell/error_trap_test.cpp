/*
 * Checks what the tutor does when an operation fails: the report it draws for an error number, the
 * open file and print job it drops, and the main loop going on afterwards. Each test scripts its
 * keys in advance and runs until they are used up, so the screen it examines is the one waiting
 * for the next key. The first two tests call errorTrap directly; the others make a real overflow
 * happen inside the main loop. A new fixture for each scenario keeps one failure from touching
 * another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/tutor/shell/shell_fixture.hpp"

namespace tutor::testing {
namespace {

const std::string closing = " error numbers to see what you should do. We will go back to the menu.";

// The number comes with a blank on each side, as in " 25 ", so the text has two blanks before it.
std::string errorLine(const std::string& number) {
    return " There has been an error  # " + number + " and you should check the list of";
}

// The report up to its wait (the keys run out there); "x" is ignored by the wait.
void showReport(ShellFixture& f, int number) {
    f.h.keys.type("x");
    f.run([number](Tutor& t) { errorTrap(t, number, t.counters.menuItem, ""); });
    EXPECT_EQ(f.h.keys.pending(), 0u);
}

TEST(ErrorTrap, ReportLines) {
    struct Case {
        int number;
        int menuItem;
        std::vector<std::string> band;
    };
    // For error 53 the first line depends on the menu item: item 4 has its own text, items 1 and 3
    // share another. Errors 62 and 6 have no line of their own, so their band is one row shorter.
    const Case cases[] = {
        {25, 2, {" Your PRINTER is not on line ", errorLine(" 25 "), closing}},
        {53, 3, {" That file is not a correctly entered one for this disk.", errorLine(" 53 "), closing}},
        {53, 4, {" There are no files on this disk for ZAROVA DAVAZOVE.", errorLine(" 53 "), closing}},
        {53, 1, {" That file is not a correctly entered one for this disk.", errorLine(" 53 "), closing}},
        {62, 3, {errorLine(" 62 "), closing}},
        {6, 1, {errorLine(" 6 "), closing}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.t.counters.menuItem = c.menuItem;
        f.h.console.reverse();  // whatever the failed operation had selected
        showReport(f, c.number);
        // Names the failing case in one number: error 53 from menu item 4 shows as 534.
        SCOPED_TRACE(c.number * 10 + c.menuItem);
        EXPECT_EQ(f.row(4), f.t.strings.doubleRule);
        EXPECT_EQ(f.row(18), f.t.strings.doubleRule);
        EXPECT_TRUE(f.rowIs(4, false, 1, 79));
        for (size_t i = 0; i < c.band.size(); ++i)
            EXPECT_EQ(f.h.at(5 + static_cast<int>(i), 1, static_cast<int>(c.band[i].size())), c.band[i]);
        EXPECT_EQ(f.row(5 + static_cast<int>(c.band.size())), "");
        // The whole block between the rules is reverse, its empty rows too, whatever the band's
        // length.
        for (int r = 5; r <= 17; ++r) EXPECT_TRUE(f.rowIs(r, true)) << r;
        EXPECT_EQ(f.h.at(19, 1, 79), f.t.strings.sunRule);
        EXPECT_EQ(f.row(21), f.from(20, "       Press RETURN to continue"));
        EXPECT_TRUE(f.rowIs(21, false));
        // The scrolling area is back to rows 1 to 24, so the screens that follow are not held
        // inside the report's.
        EXPECT_EQ(f.h.screen().viewportTop(), 1);
        EXPECT_EQ(f.h.screen().viewportBottom(), 24);
        EXPECT_EQ(f.h.screen().border(), 7);
    }
}

TEST(ErrorTrap, ReturnDropsTheScoreFileAndThePrintJob) {
    ShellFixture f;
    f.h.disk.files["SCORES.ZOR"] = "old";
    f.h.console.openFile("SCORES.ZOR", "O", 1);
    common::printText(f.h.console.channel(1), "half", common::Ending::LineEnd);
    common::printText(f.h.console.printer(), "half a report", common::Ending::LineEnd);
    f.h.keys.type("x");
    // The call below is not wrapped in run, so it must return with these keys: the "x" is passed
    // over and the "1" ends the wait.
    f.h.keys.type("1");
    errorTrap(f.t, 61, f.t.counters.menuItem, "");
    EXPECT_FALSE(f.h.console.isOpen(1));
    // The half-written text is thrown away, not put in place of the old file when the channel
    // closes.
    EXPECT_EQ(f.h.disk.files["SCORES.ZOR"], "old");
    // A report cut short is not printed, and the next job starts afresh.
    EXPECT_TRUE(f.h.paper.jobs.empty());
    common::printText(f.h.console.printer(), "next", common::Ending::LineEnd);
    f.h.console.endPrintJob();
    // Had the half report stayed in the printer's buffer, it would stand before "next" here.
    EXPECT_EQ(f.h.paper.jobs, std::vector<std::string>{"next\r\n"});
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(f.row(r), "") << r;
    EXPECT_TRUE(f.rowIs(5, false));
}

TEST(ErrorTrap, FailureInAnActionIsReportedAndTheLoopGoesOn) {
    // CHANGE THE # SEED with a seed beyond single precision fails with an overflow.
    auto failSeed = [](ShellFixture& f) {
        f.down();
        f.h.keys.enter();
        f.h.keys.enter();
        // Single precision ends near 3.4E38, so this value cannot be held.
        f.h.keys.line("1E39");
    };
    ShellFixture once;
    failSeed(once);
    once.h.keys.type("x");
    once.runLoop();
    EXPECT_EQ(once.row(5), errorLine(" 6 "));
    EXPECT_EQ(once.row(6), closing);

    ShellFixture twice;
    failSeed(twice);
    twice.h.keys.enter();
    // The same keys work again only if the menu after the report starts on its first item.
    failSeed(twice);
    twice.h.keys.type("x");
    twice.runLoop();
    // The second report must match the first in every cell, so nothing of the menu or of the
    // earlier report may be left.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(twice.h.cell(r, c), once.h.cell(r, c)) << r << "," << c;
    EXPECT_EQ(twice.t.counters.lastSection, 2);
    // The seed that failed was not stored: the old value still stands.
    EXPECT_EQ(twice.t.settings.numberSeed, 10);

    ShellFixture back;
    failSeed(back);
    back.h.keys.enter();
    failSeed(back);
    back.h.keys.enter();
    back.runLoop();
    EXPECT_EQ(back.h.at(3, 6, 12), "   MAIN MENU");
    EXPECT_TRUE(back.h.isReverse(5, 6));
    EXPECT_EQ(back.t.counters.menuItem, 1);
    EXPECT_EQ(back.row(16), back.from(30, "Summary Screen"));
}

// A summary that cannot be drawn is reported once; the menu after the report goes without
// it, so the student can change the settings or quit.
TEST(ErrorTrap, SummaryThatCannotBeDrawnDoesNotLockTheMenu) {
    ShellFixture f;
    // The seed itself fits in single precision, but the summary multiplies it by 10 to the power
    // below, and 1E39 does not fit.
    f.t.settings.numberSeed = 1e38f;
    f.t.settings.powerOfTen = 1;
    f.h.keys.type("x");
    f.runLoop();
    EXPECT_EQ(f.row(5), errorLine(" 6 "));

    f.h.keys.enter();
    f.runLoop();  // a new loop: the report again, then the menu without its summary
    EXPECT_EQ(f.h.at(3, 6, 12), "   MAIN MENU");
    // The rows where the summary would stand are empty.
    for (int r = 16; r <= 23; ++r) EXPECT_EQ(f.row(r), "") << r;

    ShellFixture g;
    g.t.settings.numberSeed = 1e38f;
    g.t.settings.powerOfTen = 1;
    g.h.keys.enter();
    g.down();
    g.h.keys.enter();  // PARAMETERS
    g.h.keys.enter();  // CHANGE THE # SEED
    g.h.keys.line("45");
    g.runLoop();
    EXPECT_EQ(g.t.settings.numberSeed, 45);
    // With the seed mended the summary is back, its range ending at 45 * 10 = 450.
    EXPECT_EQ(g.row(20), g.from(13, " Digits =  45    Power 10 =  1    Range =  10  to  450"));

    ShellFixture q;
    q.t.settings.numberSeed = 1e38f;
    q.t.settings.powerOfTen = 1;
    q.h.keys.enter();
    q.h.keys.escape();
    q.h.keys.type("1");
    q.h.keys.enter();
    // Quitting leaves the loop as a ProgramEnd exception, so the loop is called directly to catch
    // it here.
    EXPECT_THROW(runMainLoop(q.t), common::ProgramEnd);
}

}  // namespace
}  // namespace tutor::testing
