/*
 * Checks the percent word problems against hand-computed texts, answers and row counts. Each test
 * sets operands by hand, runs the generator over a problem set filled with "old", and reads back
 * the cells it wrote. The generator changes the operands while it works, so the tests keep their
 * own Operands object and can look at it after the run. The last test makes the run stop early and
 * checks what had been written by then.
 */
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {
namespace {

using testing::ExpectedProblem;
using testing::makeOperands;
using testing::OperandValues;

// Index the results are read at. The generator is chosen by name instead, so if the two disagreed
// the tests would read cells still holding "old" and fail.
constexpr int percent = 8;

// Takes the operands by reference so that a caller sees the counts as type 3 leaves them.
ProblemSet generate(Operands& op) { return testing::generatedBy(categoryNamed("PERCENT"), op); }

int errorOf(Operands& op, ProblemSet& set) { return testing::errorFrom(categoryNamed("PERCENT"), op, set); }

// With A = 6 and B = 3 the interest is 18, and 18 / (100 * .06) gives back B as the time. For the
// price, 3% and 2% leave 95% for the cost, and 1 / .95 rounds to 1.05.
TEST(PercentProblems, InterestTimeAndSellingPrice) {
    Operands op = makeOperands({.A = 6, .B = 3, .D = 2, .M1 = 5, .M2 = 20});
    const ProblemSet set = generate(op);
    const ExpectedProblem expected[] = {
        {1,
         " How long will it take for $ 100 to produce $ 18 if the \r"
         "              interest rate is  6% ?",
         "LET X = the Time in the interest formula   i=prt   where you substitute\r"
         "                       the given values in the problem for i, p and r",
         " when you replace the values for the (Interest)=(Principal)(Rate)time\r"
         "            you would get this  -             18  =   (  100 )( .06)( X)",
         "  You should multiply correctly and then divide to find X\r"
         "                                 18   =    6X",
         " 3", 8},
        {2,
         " What is the selling price of an article of clothing for a merchant\r"
         "         if the wholesale cost is $ 1 and the profit is to be  3% of the\r"
         "           selling price and the overhead is  2% of the selling price.\r"
         "            Round your answer to the nearest cent - do not type in the $",
         "LET X = the selling price - which is wholesale cost + profit + overhead\r"
         "    and remember to correctly convert the percents to decimal fractions",
         "            SELLING PRICE  =  WHOLESALE +  PROFIT  +  OVERHEAD\r"
         "          So we get    X    =  $ 1    +    .03X  +   .02X",
         " Then we combine like terms on the right of the equal sign and solve for X\r"
         "                     X     =     $ 1     +    .05X\r"
         "                    1.00X -  .05X    =      $ 1\r"
         "                            .95X    =     $ 1",
         " 1.05", 12},
    };
    for (const auto& e : expected) testing::expectProblem(set, percent, e);
    // The count is 3 although two types are listed above, because the same run also writes type 3.
    testing::expectOnlyOwnCellsWritten(set, percent, 3);
}

// Here 7 and 2 become 1400 and 400, so the change is 1000 and 1000 / 1400 rounds to 71.4 percent.
TEST(PercentProblems, PercentOfDecreaseUsesTheScaledCounts) {
    Operands op = makeOperands({.A = 7, .B = 2, .D = 2, .M1 = 5, .M2 = 20});
    const ProblemSet set = generate(op);
    testing::expectProblem(
        set, percent,
        {3,
         " The number of workers at the plant went from  1400 in 1960 to  400\r"
         "           in 1980. What was the percent of decrease for this change?"
         "                   Do not type in the % - round the answer to the nearest tenth",
         "You should use two equal ratios - one showing the change number over the\r"
         "     total and the 2nd ratio the percent # ( LET X = the Percent # ) over 100",
         " The change    1000               X             then you would solve\r"
         "            ---------    =    ---------         by doing cross products\r"
         "      Total    1400             100          and solve correctly for X",
         "               giving the equation  1400 * X  =   1000 *  100",
         " 71.4", 9});
    // Types 1 and 2 were built from the counts as drawn.
    EXPECT_EQ(set.answer[percent][1], " 2");
    // The scaled counts stay, value and text.
    EXPECT_EQ(op.A, 1400);
    EXPECT_EQ(op.B, 400);
    EXPECT_EQ(op.textA, " 1400");
    EXPECT_EQ(op.textB, " 400");
}

TEST(PercentProblems, AnswersRoundedToTheCentAndTheTenth) {
    // The price is the answer of type 2, and percentChange that of type 3.
    struct Case {
        OperandValues values;
        const char* price;
        const char* percentChange;
    };
    // In these rows the cost is M1 * M2 / 100. The first gives 1 / (1 - 1.10) = -10 and 1 / 61 =
    // 1.6%; the last gives 1 / 1.01 = .99 and 1 / -2 = -50%.
    const Case cases[] = {
        // Profit and overhead above 100% of the price leave a negative price.
        {{.A = 61, .B = 60, .D = 50, .M1 = 5, .M2 = 20}, "-10", " 1.6"},
        // 100 / 75 * .63: the cost .63 is stored a little below, the price still .84.
        {{.A = 12, .B = 10, .D = 15, .M1 = 7, .M2 = 9}, " .84", " 16.7"},
        // Negative operands: a negative profit, and a negative first count.
        {{.A = -2, .B = -3, .D = 2, .M1 = 5, .M2 = 20}, " .99", "-50"},
    };
    for (const Case& c : cases) {
        Operands op = makeOperands(c.values);
        const ProblemSet set = generate(op);
        // The message prints c.values because op.A and op.B are already scaled by now.
        EXPECT_EQ(set.answer[percent][2], c.price) << c.values.B << " " << c.values.D;
        EXPECT_EQ(set.answer[percent][3], c.percentChange) << c.values.A << " " << c.values.B;
    }
}

// Rows on an 80-column screen: the long second line of type 3 wraps onto a second row.
int wrappedRows(const std::string& text) {
    int rows = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\r', start);
        const size_t length = (end == std::string::npos ? text.size() : end) - start;
        // Rounds up to whole rows: 80 characters take one, 148 take two. An empty line still takes
        // one, which the division alone would count as none.
        rows += length == 0 ? 1 : static_cast<int>((length + 79) / 80);
        if (end == std::string::npos) return rows;
        start = end + 1;
    }
}

// Type 3 needs the wrapped count: 3 statement rows and 2 + 3 + 1 solution rows make 9, while
// counting breaks alone would give 8.
TEST(PercentProblems, PrintLinesCountTheScreenRows) {
    Operands op = makeOperands({.A = 7, .B = 2, .D = 2, .M1 = 5, .M2 = 20});
    const ProblemSet set = generate(op);
    for (int type = 1; type <= 3; ++type) {
        int rows = wrappedRows(set.statement[percent][type]);
        for (int line = 1; line <= 3; ++line) rows += wrappedRows(set.solution[type][line]);
        EXPECT_EQ(set.printLines[type], rows) << "type " << type;
    }
    // That line is one line of text: no break inside it.
    EXPECT_EQ(testing::screenLines(set.statement[percent][3]), 2);
    // With a single break in the statement, this is the length of everything after it.
    EXPECT_EQ(set.statement[percent][3].size() - set.statement[percent][3].find('\r') - 1, 148u);
}

// 3e37 still fits in a float, but 200 times that is 6e39, past the limit of about 3.4e38. The
// error comes before the type 3 statement is stored, so its cell keeps "old".
TEST(PercentProblems, CountsBeyondSinglePrecisionRaiseError6) {
    Operands op = makeOperands({.A = 3e37f, .B = 1, .D = 2, .M1 = 5, .M2 = 20});
    ProblemSet set = testing::oldProblemSet();
    EXPECT_EQ(errorOf(op, set), common::err::overflow);
    EXPECT_EQ(set.statement[percent][3], "old");
}

}  // namespace
}  // namespace tutor
