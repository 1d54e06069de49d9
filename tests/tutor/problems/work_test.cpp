/*
 * Checks the three WORK problem types by building them from fixed operands and comparing the
 * texts, answers and printer line counts with literals. A case's operands go through one helper
 * that returns a filled problem set, and the tests then read the cells of that set. One set holds
 * all three types, so a test can check several of them from the same operands. Answers are texts
 * with a leading blank where a minus sign would stand, so 2 is compared as " 2".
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

// Must equal the number behind the name "WORK" that generate looks up, or the tests would read
// another category's cells.
constexpr int work = 9;

ProblemSet generate(const OperandValues& values) { return testing::generatedBy(categoryNamed("WORK"), values); }

TEST(WorkProblems, BuildsEachTypeFromItsOperands) {
    struct Case {
        OperandValues values;
        ExpectedProblem expected;
    };
    // The types use different operands: type 1 takes A and B as hours, type 2 takes M2 and B as
    // hours with C as the head start, and type 3 takes A and B as loads, M1 as the smaller
    // capacity and M2 as the extra tons. The last case gives 4 x 3 + 2 x (3 + 5) = 28 tons, and
    // its answer is M1 again.
    const Case cases[] = {
        {{.A = 6, .B = 3, .C = 1, .M1 = 3, .M2 = 5, .K1 = 1, .K2 = 2},
         {1,
          " Beth can do a job in  6 hours and Dick can do it in  3 hours.\r"
          "           How long will it take both to do the job, to the nearest tenth.",
          " LET X = the work together for both Beth and Dick\r"
          "                 and place that as the numerator of the fractions",
          "    WORK TOGETHER   X               X            making the sum of\r"
          "                -------     +    ------  =  1  the two fractions equal\r"
          "    WORK ALONE      6               3           to ONE - the whole job",
          " Multiply each term on both sides of the equal sign by the LCM ( 6)( 3)\r"
          "         giving the equation    3X  +   6X  =   18\r"
          "   and now you would combine like terms and solve for   X",
          " 2", 10}},
        // Name 11 is empty: the texts have nothing where the second name goes.
        {{.A = 6, .B = 4, .C = 1, .M1 = 2, .M2 = 5, .K1 = 3, .K2 = 11},
         {2,
          " Jill can dig a trench in  5 hours and  can do it in  4\r"
          "           hours. After Jill has worked for  1 hours  joins in. How\r"
          "           long will it take them both? Round your answer to the nearest tenth.",
          " LET X = the work together for both Jill and \r"
          "        with Jill's numerator being X +  1 for starting early",
          "    WORK TOGETHER X +  1             X            making the sum of\r"
          "                  -------     +    ------  =  1  the two fractions equal\r"
          "      WORK ALONE    5                4           to ONE - the whole job",
          " Multiply each term on both sides of the equal sign by the LCM ( 5)( 4)\r"
          "   giving the equation    4(X +   1)  +   5X  =   20\r"
          " and now clear parentheses then combine like terms and solve for X",
          " 1.8", 10}},
        {{.A = 4, .B = 2, .C = 1, .M1 = 3, .M2 = 5, .K1 = 1, .K2 = 2},
         {3,
          " The capacity of a certain truck is  5 more tons than another. The\r"
          "          combined haul of  4 loads of the smaller and  2 loads of the\r"
          "          larger is  28 tons. Find the capacity of the smaller truck. ",
          " LET X = the capacity of the smaller truck - and LET X +  5 = larger",
          "            The relationship for this equation is :\r"
          "  LOADS1 * CAPACITY1   +   LOADS2 * CAPACITY2   =   COMBINED HAUL",
          " or   4X         +        2( X +  5 )       =     28\r"
          " then clearing parentheses      4X  +  2X  +   10  =   28\r"
          "  then combine like terms   6X  +   10  =    28\r"
          "  then like terms across the equal sign   6X   =    18 and solve for X",
          " 3", 10}},
    };
    for (const Case& c : cases) {
        const ProblemSet set = generate(c.values);
        testing::expectProblem(set, work, c.expected);
        testing::expectOnlyOwnCellsWritten(set, work, 3);
    }
}

TEST(WorkProblems, TimesTogetherToTheTenth) {
    struct Case {
        OperandValues values;
        const char* together;
        const char* earlyStart;
    };
    // Together is A x B / (A + B): 7 x 2 / 9 = 1.56, shown as 1.6. The early start solves B(X + C)
    // + M2 x X = M2 x B, so X = B x (M2 - C) / (M2 + B): 2 x 4 / 7 = 1.14, shown as 1.1. A is not
    // part of the second formula, nor M2 and C of the first.
    const Case cases[] = {
        {{.A = 7, .B = 2, .C = 1, .M2 = 5}, " 1.6", " 1.1"},
        // The first person would finish alone before the other joins: a negative time.
        {{.A = 6, .B = 4, .C = 5, .M2 = 3}, " 2.4", "-1.1"},
        // 4.2 / 7.2 * 3 is 1.75: the half goes up, although 4.2 is stored a little below it.
        {{.A = 4.2f, .B = 3, .C = 1, .M2 = 6}, " 1.8", " 1.7"},
    };
    for (const Case& c : cases) {
        const ProblemSet set = generate(c.values);
        EXPECT_EQ(set.answer[work][1], c.together) << c.values.A << " " << c.values.B;
        EXPECT_EQ(set.answer[work][2], c.earlyStart) << c.values.M2 << " " << c.values.B << " " << c.values.C;
    }
}

TEST(WorkProblems, PrintLinesCountTheScreenRows) {
    const ProblemSet set = generate({.A = 6, .B = 3, .C = 1, .M1 = 3, .M2 = 5, .K1 = 1, .K2 = 2});
    // Type 1 adds up to 2 + 2 + 3 + 3 = 10 rows and type 3 to 3 + 1 + 2 + 4 = 10.
    for (int type : {1, 3}) {
        int rows = testing::screenLines(set.statement[work][type]);
        // Solutions and line counts are indexed by type alone, without the category, unlike
        // statements and answers.
        for (int line = 1; line <= 3; ++line) rows += testing::screenLines(set.solution[type][line]);
        EXPECT_EQ(set.printLines[type], rows) << "type " << type;
    }
    // Type 2 takes 3 + 2 + 3 + 3 rows but counts 10 printer lines.
    int rows = testing::screenLines(set.statement[work][2]);
    for (int line = 1; line <= 3; ++line) rows += testing::screenLines(set.solution[2][line]);
    // Both figures are literals because they differ for this type: a text that gains or loses a
    // row fails here, a changed count fails below.
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(set.printLines[2], 10);
}

}  // namespace
}  // namespace tutor
