/*
 * Runs the INVESTMENT generator on fixed operands and compares its two problem types with exact
 * texts, answers and printer line counts. A list of values becomes an Operands object,
 * generateAllTypes fills a ProblemSet from it, and the fixture's helpers check the cells. The
 * generator also writes back into the operands, so one test reads them after the call. The last
 * test drives a value past the float range and expects a numbered error with the earlier texts
 * still in place.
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

// First index into set.statement and set.answer; set.solution and set.printLines go by the type
// alone. It has to match the category that categoryNamed("INVESTMENT") finds, or the checks would
// look at the wrong cells.
constexpr int investment = 7;

// The name only labels a failure. In the expected texts \r starts a new screen row, so type 1's 3
// + 2 + 3 + 3 rows give the 11 that ends its entry.
struct Case {
    const char* name;
    OperandValues values;
    ExpectedProblem expected;
};

// The numbers inside a problem must agree. In the first case D = 3 gives the answer 300 and M2 =
// 12 the extra sum 120, so 8% of 300 plus 5% of 420 is 24 + 21 = 45. In type 2, D and E split 500
// into 300 and 200, and 6% and 4% of those make 18 + 8 = 26. Equal rates would cancel the X terms,
// hence the raise from 4 to 5.
TEST(InvestmentProblems, BuildsEachTypeFromItsOperands) {
    const Case cases[] = {
        {"some money and an additional sum",
         {.A = 8, .B = 5, .C = 6, .D = 3, .E = 2, .F = 4, .M2 = 12, .K1 = 1},
         {1,
          " Beth invested some money at  8% and an additional $ 120\r"
          "          at  5%. How much was invested at  8% if the interest \r"
          "                   in one year totaled $ 45 ?",
          "  LET X = Part of the money invested and LET X +  120 = the rest invested\r"
          "     making sure when using percents we convert them to decimal correctly",
          "                SOME MONEY  + ADDITIONAL MONEY          and then we\r"
          "   AMOUNT         X           X  +  120         multiply the two interests\r"
          "  INTEREST        8%             5%         and add them to equal $ 45",
          "  Giving the equation  .08X   +   .05( X +  120 )  =   45\r"
          "   and then clear parentheses   .08X  +   .05X  +   6  =   45\r"
          " then combine like terms    .13X   +   6   =     45 and solve for X",
          " 300",
          11}},
        {"negative rates and sum, name 11 left empty",
         {.A = -2, .B = -5, .C = 6, .D = -3, .E = 2, .F = 4, .M2 = 2, .K1 = 11},
         {1,
          "  invested some money at -2% and an additional $ 20\r"
          "          at -5%. How much was invested at -2% if the interest \r"
          "                   in one year totaled $ 20 ?",
          "  LET X = Part of the money invested and LET X +  20 = the rest invested\r"
          "     making sure when using percents we convert them to decimal correctly",
          "                SOME MONEY  + ADDITIONAL MONEY          and then we\r"
          "   AMOUNT         X           X  +  20         multiply the two interests\r"
          "  INTEREST       -2%            -5%         and add them to equal $ 20",
          "  Giving the equation -.02X   +  -.05( X +  20 )  =   20\r"
          "   and then clear parentheses  -.02X  +  -.05X  +  -1  =   20\r"
          " then combine like terms   -.07X   +  -1   =     20 and solve for X",
          "-300",
          11}},
        {"part and rest",
         {.A = 8, .B = 3, .C = 6, .D = 3, .E = 2, .F = 4, .M2 = 12, .K1 = 1},
         {2,
          " Part of $ 500 was invested at  6% and the rest at  4%. If the total\r"
          "        interest last year was $ 26 then what was invested at  6% ?",
          "      LET X = part  and  500 - X  = the rest  keeping in mind\r"
          "      interest earned on PART + interest earned on REST = TOTAL INTEREST",
          "               PART    +      REST                 and then we\r"
          "       AMOUNT         X            500 - X         multiply the two interests\r"
          "      INTEREST      6%               4%           and add them to equal $ 26",
          "  Giving the equation  .06X   +   .04(  500  - X )  =   26\r"
          "  then clear parentheses  .06X   +   20  -   .04X   =   26\r"
          "  then combine like terms   .02X   +   20   =   26 and solve for X",
          " 300",
          10}},
        {"equal rates: the first rate is raised by one",
         {.A = 8, .B = 3, .C = 4, .D = 3, .E = 2, .F = 4, .M2 = 12, .K1 = 1},
         {2,
          " Part of $ 500 was invested at  5% and the rest at  4%. If the total\r"
          "        interest last year was $ 23 then what was invested at  5% ?",
          "      LET X = part  and  500 - X  = the rest  keeping in mind\r"
          "      interest earned on PART + interest earned on REST = TOTAL INTEREST",
          "               PART    +      REST                 and then we\r"
          "       AMOUNT         X            500 - X         multiply the two interests\r"
          "      INTEREST      5%               4%           and add them to equal $ 23",
          "  Giving the equation  .05X   +   .04(  500  - X )  =   23\r"
          "  then clear parentheses  .05X   +   20  -   .04X   =   23\r"
          "  then combine like terms   .01X   +   20   =   23 and solve for X",
          " 300",
          10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case: the generator turns D = 3 into 300 and may raise C, so a second
        // run on the same object would start from those values.
        Operands op = makeOperands(c.values);
        ProblemSet set = testing::oldProblemSet();
        generateAllTypes(categoryNamed("INVESTMENT"), op, set);
        testing::expectOnlyOwnCellsWritten(set, investment, 2);
        testing::expectProblem(set, investment, c.expected);
    }
}

TEST(InvestmentProblems, ChangedOperandsKeepTheirNewValuesAndTexts) {
    Operands op = makeOperands({.A = 8, .B = 3, .C = 4, .D = 3, .E = 2, .F = 4, .M2 = 12});
    ProblemSet set;
    generateAllTypes(categoryNamed("INVESTMENT"), op, set);
    EXPECT_EQ(op.D, 300);
    EXPECT_EQ(op.textD, " 300");
    EXPECT_EQ(op.C, 5);
    EXPECT_EQ(op.textC, " 5");
    EXPECT_EQ(op.textF, " 4");

    // Different rates stay as drawn.
    Operands other = makeOperands({.A = 8, .B = 3, .C = 6, .D = 3, .E = 2, .F = 4, .M2 = 12});
    generateAllTypes(categoryNamed("INVESTMENT"), other, set);
    EXPECT_EQ(other.C, 6);
    EXPECT_EQ(other.textC, " 6");
}

TEST(InvestmentProblems, PrintLinesCountTheScreenRows) {
    Operands op = makeOperands({.A = 8, .B = 5, .C = 6, .D = 3, .E = 2, .F = 4, .M2 = 12, .K1 = 1});
    ProblemSet set;
    generateAllTypes(categoryNamed("INVESTMENT"), op, set);
    testing::expectPrintLinesMatchText(set, investment, 2);
}

TEST(InvestmentProblems, SumBeyondSinglePrecisionRaisesError6) {
    // 100 times 1e37 is 1e39, past the largest float of about 3.4e38.
    Operands op = makeOperands({.A = 8, .B = 5, .C = 6, .D = 1e37f, .E = 2, .F = 4, .M2 = 12});
    ProblemSet set = testing::oldProblemSet();
    try {
        generateAllTypes(categoryNamed("INVESTMENT"), op, set);
        // FAIL leaves the test function at once, so the checks after the catch run only when the
        // error was raised.
        FAIL() << "no error";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::overflow);
    }
    // The error has to come before type 1 stores its statement or line count; a half-written
    // problem would show up here.
    EXPECT_EQ(set.statement[investment][1], "old");
    EXPECT_EQ(set.printLines[1], -1);
}

}  // namespace
}  // namespace tutor
