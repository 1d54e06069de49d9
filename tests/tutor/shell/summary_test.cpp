/*
 * Checks the summary on rows 16 to 23, first as the main loop draws it and then by calling
 * showSummary on settings and counters set by hand. The range it shows is worked out from the seed
 * and the power of ten, and the clock is read again at each call. Tests that draw on a changed
 * state clear the screen first, so that the rows they read come from that drawing alone.
 */
#include <gtest/gtest.h>

#include "tests/tutor/shell/shell_fixture.hpp"

namespace tutor::testing {
namespace {

TEST(Summary, RowsOfTheMainMenuAtStart) {
    ShellFixture f;
    f.t.settings.fullName = "Ann Lee";
    f.runLoop();
    EXPECT_EQ(f.row(15), "");
    EXPECT_EQ(f.row(16), f.from(30, "Summary Screen"));
    EXPECT_EQ(f.row(17), f.from(13, " Problem #  0  Time 09:26:53 Date 03-14-1991"));
    EXPECT_EQ(f.row(18), f.from(13, " TOTAL TRIES =  0  Correct =  0  Incorrect =  0"));
    // The row is read a second time with a fixed length, because row drops the blank that follows
    // the last number.
    EXPECT_EQ(f.h.at(18, 13, 48), " TOTAL TRIES =  0  Correct =  0  Incorrect =  0 ");
    EXPECT_EQ(f.row(19), f.from(13, " Total problems worked =  0  Percent =  0 %"));
    // The range runs from ten to the power up to the seed times that: 1 to 10 here.
    EXPECT_EQ(f.h.at(20, 13, 53), " Digits =  10    Power 10 =  0    Range =  1  to  10 ");
    EXPECT_EQ(f.row(21), f.from(13, " and we will use only Positive Numbers"));
    EXPECT_EQ(f.row(22), f.from(13, " From the MENU, Ann Lee, your last choice"));
    EXPECT_EQ(f.row(23), f.from(19, "was  in  No problem so far"));
    EXPECT_EQ(f.row(24), "");
    EXPECT_TRUE(f.rowIs(20, false));
}

TEST(Summary, SettingsCountersAndLastChoice) {
    struct Case {
        float seed, power, sign;
        int lastSection, category;
        float correct, incorrect, percent;
        const char* digitsRow;
        const char* signRow;
        const char* totalRow;
        const char* lastRow;
    };
    // The ranges follow from seed and power: 10 with -2 gives .01 to .1, 45 with 1 gives 10 to
    // 450, and 2.5 with -1 gives .1 to .25. Problems worked are correct plus incorrect, 1 + 1 = 2.
    // Sign mode 2 reads as positive only, just as 0 does.
    const Case cases[] = {
        {10, -2, 0, 0, 0, 0, 0, 0, " Digits =  10    Power 10 = -2    Range =  .01  to  .1",
         " and we will use only Positive Numbers", " Total problems worked =  0  Percent =  0 %",
         "was  in  No problem so far"},
        {45, 1, 1, 5, 3, 1, 1, 50, " Digits =  45    Power 10 =  1    Range =  10  to  450",
         " and we will use Positive and Negative numbers", " Total problems worked =  2  Percent =  50 %",
         "was    WORK    in  GEOMETRY PROBLEMS"},
        // After the reports' category loops the category stands at 11: no name.
        {2.5f, -1, 2, 1, 11, 0, 0, 0, " Digits =  2.5    Power 10 = -1    Range =  .1  to  .25",
         " and we will use only Positive Numbers", " Total problems worked =  0  Percent =  0 %",
         "was   FILE     in"},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.t.settings.numberSeed = c.seed;
        f.t.settings.powerOfTen = c.power;
        f.t.settings.signMode = c.sign;
        f.t.counters.lastSection = c.lastSection;
        f.t.counters.currentCategory = c.category;
        f.t.counters.correctCount = c.correct;
        f.t.counters.incorrectCount = c.incorrect;
        f.t.counters.percentCorrect = c.percent;
        f.h.console.clearScreen();
        showSummary(f.t);
        SCOPED_TRACE(c.digitsRow);
        EXPECT_EQ(f.row(20), f.from(13, c.digitsRow));
        EXPECT_EQ(f.row(21), f.from(13, c.signRow));
        EXPECT_EQ(f.row(19), f.from(13, c.totalRow));
        EXPECT_EQ(f.row(23), f.from(19, c.lastRow));
        // The cursor is left below the block, on the last of the 24 rows the tests look at.
        EXPECT_EQ(f.h.screen().cursorRow(), 24);
    }
}

TEST(Summary, ClockIsReadAtEachDrawing) {
    ShellFixture f;
    showSummary(f.t);
    EXPECT_EQ(f.h.at(17, 33, 8), "09:26:53");
    // The extra .6 of a second rounds 23:59:59 up to 24:00:00, and the date stays on the same day.
    f.h.clock.reading = {1992, 12, 31, 23, 59, 59, 600000};
    f.h.console.clearScreen();
    showSummary(f.t);
    EXPECT_EQ(f.row(17), f.from(13, " Problem #  0  Time 24:00:00 Date 12-31-1992"));
}

TEST(Summary, ALongNameIsCutToItsRowAndMovesNothing) {
    ShellFixture f;
    f.t.settings.fullName = std::string(40, 'N');
    f.h.console.clearScreen();
    showSummary(f.t);
    // The name is cut to the 33 columns its row has after the tab; the rows stay in place.
    EXPECT_EQ(f.row(16), f.from(30, "Summary Screen"));
    EXPECT_EQ(f.row(22), f.from(13, " From the MENU, " + std::string(33, 'N') + ", your last choice"));
    EXPECT_EQ(f.row(23), f.from(19, "was  in  No problem so far"));
    // The text ends at column 79: 16 characters from column 13, then 33 for the name and 18 for
    // the rest.
    EXPECT_EQ(f.h.at(22, 80, 1), " ");
}

TEST(Summary, RangeBeyondSinglePrecisionIsAnOverflow) {
    ShellFixture f;
    // 1E38 times 10 is 1E39, past the single-precision limit of about 3.4E38, so the upper end of
    // the range can't be worked out.
    f.t.settings.numberSeed = 1e38f;
    f.t.settings.powerOfTen = 1;
    try {
        showSummary(f.t);
        // Reached only if the drawing returns normally; without it a missing error would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::overflow);
    }
}

}  // namespace
}  // namespace tutor::testing
