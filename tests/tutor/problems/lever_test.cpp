/*
 * Checks the two LEVER problems, one asking for a balancing distance and one for the place of the
 * fulcrum on a board. Fixed operand values go through generate, and the returned ProblemSet is
 * compared with full texts in one test and with the rounded answers alone in another. A last test
 * sets the stored printer line counts against the rows counted in the texts, separately for each
 * type because type 1 does not follow its row count.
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

// Category index for statement and answer; solution and printLines take just the type.
constexpr int lever = 10;

// Takes plain values, so a test sees the finished set but not what the generator did to the
// operands.
ProblemSet generate(const OperandValues& values) { return testing::generatedBy(categoryNamed("LEVER"), values); }

TEST(LeverProblems, BuildsEachTypeFromItsOperands) {
    struct Case {
        OperandValues values;
        ExpectedProblem expected;
    };
    // Both answers follow from weight times distance being equal on the two sides. Type 1 gives A
    // * B / D = 6 * 4 / 5 = 4.8. Type 2 solves 3(10 - X) = 2X, so X = A * C / (A + B) = 30 / 5 =
    // 6.
    const Case cases[] = {
        {{.A = 6, .B = 4, .C = 10, .D = 5},
         {1,
          " If a  6 lb. weight is  4 feet from the fulcrum, how far from the\r"
          "           fulcrum would a  5 lb. weight be to balance.(Round to tenths)",
          "LET X = the distance on the board from the fulcrum to the end for  5 lb.\r"
          "              and draw a diagram labeling the parts of the board",
          "    W1          D1           D2        W2       this is how you would\r"
          "    ------------------------------------------         set it up - the\r"
          "    5 lb.        X      ^    4 ft.     6 lb.    equation is   W1*D1 = W2*D2",
          // The third line starts with a break: its first row is empty.
          "\r"
          "                 and the equation would be   5X  =  ( 4)( 6) and\r"
          "                        divide both sides by  5 to solve for X",
          " 4.8", 9}},
        {{.A = 3, .B = 2, .C = 10, .D = 1},
         {2,
          " How far from the fulcrum on a  10 meter board would a  2 lb.\r"
          "                 and a  3 lb. weight be placed to balance.\r"
          "         Find the distance for  2 lb rounded to the nearest tenth.",
          "LET X = distance from the fulcrum to the end of the board for  2 lb.\r"
          "              and draw a diagram labeling the parts of the board",
          "   W1          D1           D2        W2       this is how you would\r"
          "    -------------------------------------        set it up with the\r"
          "  3 lb.      10 - X     ^   X        2 lb.   equation  W1*D1 = W2*D2",
          " The equation would be   3( 10 - X )  =   2X  - clear parentheses and      \r"
          "               solve for X by combining like terms across the equal sign.",
          " 6", 10}},
    };
    for (const Case& c : cases) {
        const ProblemSet set = generate(c.values);
        testing::expectProblem(set, lever, c.expected);
        testing::expectOnlyOwnCellsWritten(set, lever, 2);
    }
}

TEST(LeverProblems, DistancesToTheTenth) {
    struct Case {
        OperandValues values;
        const char* balancing;
        const char* fulcrum;
    };
    // The balancing column is A * B / D and the fulcrum column A * C / (A + B), each to one
    // decimal. The first row gives 14 / 3 = 4.67, shown as 4.7. In the last row the minus signs
    // cancel: 4 / 3 is shown as 1.3 and -5 / -5 as 1, with the blank sign place of a positive
    // number.
    const Case cases[] = {
        // 4 / 9 * 7 = 3.111...
        {{.A = 7, .B = 2, .C = 4, .D = 3}, " 4.7", " 3.1"},
        // .7 * .5 * 10 / .2 is 17.5: the half goes up, although the stored tenths are a
        // little below it.
        {{.A = .7f, .B = .5f, .C = .3f, .D = .2f}, " 1.8", " .2"},
        {{.A = -1, .B = -4, .C = 5, .D = 3}, " 1.3", " 1"},
    };
    for (const Case& c : cases) {
        const ProblemSet set = generate(c.values);
        EXPECT_EQ(set.answer[lever][1], c.balancing) << c.values.A << " " << c.values.B << " " << c.values.D;
        EXPECT_EQ(set.answer[lever][2], c.fulcrum) << c.values.A << " " << c.values.B << " " << c.values.C;
    }
}

TEST(LeverProblems, PrintLinesCountTheScreenRows) {
    const ProblemSet set = generate({.A = 6, .B = 4, .C = 10, .D = 5});
    int rows = testing::screenLines(set.statement[lever][2]);
    for (int line = 1; line <= 3; ++line) rows += testing::screenLines(set.solution[2][line]);
    // Type 2 has 3 + 2 + 3 + 2 = 10 rows, and its stored count is the same 10.
    EXPECT_EQ(set.printLines[2], rows);
    // Type 1 takes 2 + 2 + 3 + 3 rows, its empty row included, but counts 9 printer lines.
    rows = testing::screenLines(set.statement[lever][1]);
    for (int line = 1; line <= 3; ++line) rows += testing::screenLines(set.solution[1][line]);
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(set.printLines[1], 9);
}

}  // namespace
}  // namespace tutor
