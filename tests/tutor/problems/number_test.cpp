/*
 * Checks the five NUMBER problems built from the operands A, B, C, D and I. The tests make an
 * Operands object, pass it by reference through generate, and then read both the returned
 * ProblemSet and the operand I, which type 5 may change. Because the types share operands, the
 * order in which they are built matters, and one test pins it. Others cover whole texts, negative
 * values and the different precision of type 1 and the rest.
 */
#include <gtest/gtest.h>

#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {
namespace {

using testing::ExpectedProblem;
using testing::makeOperands;
using testing::OperandValues;

// First index of statement and answer; solution and printLines are indexed by type.
constexpr int number = 1;

ProblemSet generate(Operands& op) { return testing::generatedBy(categoryNamed("NUMBER"), op); }

// The answers are operands, and the other numbers are worked out from them. Type 1 has I + B = 16
// and I - B = 8 with answer B = 4. Type 2 adds 4, 7 * 4 = 28 and a quarter of 32, which makes 40.
// Type 3 is C * D - B = 3 * 5 - 4 = 11 with answer D. Type 4 sums 4, 5 and 6 to 15. Type 5 has A +
// I = 19 and I - A = 5 with answer A = 7.
TEST(NumberProblems, BuildsEveryTypeFromWholeNumbers) {
    Operands op = makeOperands({.A = 7, .B = 4, .C = 3, .D = 5, .I = 12});
    ProblemSet set = generate(op);
    const ExpectedProblem expected[] = {
        {1,
         " The sum of two numbers is  16 and the larger exceeds the\r"
         "        smaller by  8.  Find the smaller number.",
         "First you should LET X = the smaller number as you know the least about it",
         "If X = the smaller then the larger would be X +  8",
         "                            SMALLER +  LARGER  = SUM\r"
         "   The sum of the two    X    +  X +  8  =   16  would be the equation",
         " 4", 6},
        {2,
         " Separate  40 into three parts, such that the second is  7 times the\r"
         "   first and the third is one fourth the sum of the other two. Find the first.",
         "First you should LET X = the first number as you know the least about it",
         "     SUM means add the FIRST X to the SECOND   7X to the third \xAC(X +  7X)",
         "                 FIRST  +   SECOND   +  THIRD    =   40\r"
         "                  X     +     7X   +  \xAC(X +  7X)  =   40",
         " 4", 6},
        {3,
         " If  4 is subtracted from  3 times a certain number, the\r"
         "           difference is  11. What is the certain number?",
         "First you should LET X = the certain number as you know the least about it",
         " Subtracted from means to place - 4 after  3X ",
         "               3X   -   4   =    11",
         " 5", 5},
        {4,
         " What three consecutive integers have the sum of  15? Find\r"
         "           the value of the first integer only.",
         "First you should LET X = the first consecutive integer and think of SUM",
         "If X is the FIRST, the next would be   X + 1  and the  third   X + 2",
         "                 FIRST  +     SECOND   +  THIRD    =   15\r"
         "                   X     +   X + 1   +   X + 2   =   15",
         " 4", 6},
        {5,
         " What two numbers have the sum of  19 and have the difference\r"
         "           of  5. Find the the smallest number only.",
         "Using one variable LET X = one # and  19 - X the other\r"
         "         keeping in mind that  19 - X is the SMALLER #",
         "You used the sum as the IDENTITY, now use the DIFFERENCE as the equation",
         "                     LARGER      MINUS   SMALLER  =   5\r"
         "                       X          -     ( 19 - X)  =   5\r"
         "                      or    X  -   19  + X  =   5\r"
         "                    then combine like terms and solve for X",
         " 7", 9},
    };
    for (const ExpectedProblem& e : expected) testing::expectProblem(set, number, e);
    // Here the row count holds for all five types; type 5, for example, has 2 + 2 + 1 + 4 = 9 rows
    // and stores 9.
    testing::expectPrintLinesMatchText(set, number, 5);
    testing::expectOnlyOwnCellsWritten(set, number, 5);
    EXPECT_EQ(op.I, 12);  // far enough from A: left alone
}

// A negative number fills its sign place with the minus, so a minus in the sentence is followed
// directly by another, as in "--3". Type 3 works out to 4 * -2 - -3 = -5, and the answer is D =
// -2.
TEST(NumberProblems, NegativeOperandsKeepTheirMinusSign) {
    Operands op = makeOperands({.A = 2, .B = -3, .C = 4, .D = -2, .I = 6});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.statement[number][3],
              " If -3 is subtracted from  4 times a certain number, the\r"
              "           difference is -5. What is the certain number?");
    EXPECT_EQ(set.solution[3][2], " Subtracted from means to place --3 after  4X ");
    EXPECT_EQ(set.solution[3][3], "               4X   -  -3   =   -5");
    EXPECT_EQ(set.answer[number][3], "-2");
    // Three consecutive integers from -3: -3 + -2 + -1.
    EXPECT_EQ(set.statement[number][4],
              " What three consecutive integers have the sum of -6? Find\r"
              "           the value of the first integer only.");
    EXPECT_EQ(set.answer[number][4], "-3");
    // Type 1 from the texts: 6 + -3 and 6 - -3.
    EXPECT_EQ(set.statement[number][1],
              " The sum of two numbers is  3 and the larger exceeds the\r"
              "        smaller by  9.  Find the smaller number.");
}

// Type 1 reads the texts back in double precision and writes the sum and the difference
// to the places of the numbers (.93, not .9299999999999999); the other types round to
// single precision.
TEST(NumberProblems, TenthsInTypeOneUseDoublePrecision) {
    Operands op = makeOperands({.A = 1.2f, .B = 0.3f, .C = 2, .D = 0.5f, .I = 1.23f});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.statement[number][1],
              " The sum of two numbers is  1.53 and the larger exceeds the\r"
              "        smaller by  .93.  Find the smaller number.");
    EXPECT_EQ(set.solution[1][2], "If X = the smaller then the larger would be X +  .93");
    EXPECT_EQ(set.solution[1][3],
              "                            SMALLER +  LARGER  = SUM\r"
              "   The sum of the two    X    +  X +  .93  =   1.53  would be the equation");
    EXPECT_EQ(set.answer[number][1], " .3");
    // Type 3 in single precision: 2 × .5 - .3.
    EXPECT_EQ(set.statement[number][3],
              " If  .3 is subtracted from  2 times a certain number, the\r"
              "           difference is  .7. What is the certain number?");
    EXPECT_EQ(set.answer[number][3], " .5");
}

TEST(NumberProblems, TypeFiveMovesICloseToAUp) {
    struct Case {
        OperandValues values;
        float newI;
        const char *sum, *difference, *answer;
    };
    const Case cases[] = {
        // I = A: I becomes A + 1, sum 2A + 1, difference 1.
        {{.A = 5, .B = 2, .I = 5}, 6, " 11", " 1", " 5"},
        // A difference below 1 with tenths: I = .3 + 1.5 + 1.
        {{.A = 1.2f, .B = 0.3f, .I = 1.5f}, 2.8f, " 4", " 1.6", " 1.2"},
        // Exactly 1 apart: left alone.
        {{.A = 5, .B = 2, .I = 6}, 6, " 11", " 1", " 5"},
    };
    for (const Case& c : cases) {
        Operands op = makeOperands(c.values);
        ProblemSet set = generate(op);
        // An exact float comparison: the generator's result must be the very float nearest to 2.8,
        // so even a different rounding along the way can show up here.
        EXPECT_EQ(op.I, c.newI);
        // Copied into std::string because two character literals or pointers cannot be joined with
        // +.
        std::string sum = c.sum, difference = c.difference;
        EXPECT_EQ(set.statement[number][5], " What two numbers have the sum of " + sum + " and have the difference\r" +
                                                "           of " + difference + ". Find the the smallest number only.");
        EXPECT_EQ(set.solution[5][1], "Using one variable LET X = one # and " + sum + " - X the other\r" +
                                          "         keeping in mind that " + sum + " - X is the SMALLER #");
        EXPECT_EQ(set.answer[number][5], c.answer);
    }
}

// Type 1 is built before type 5 changes I, so it uses the I that was drawn.
TEST(NumberProblems, TypeOneIsBuiltBeforeTypeFiveChangesI) {
    Operands op = makeOperands({.A = 5, .B = 2, .I = 5});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.statement[number][1],
              " The sum of two numbers is  7 and the larger exceeds the\r"
              "        smaller by  3.  Find the smaller number.");
    EXPECT_EQ(op.I, 6);
}

}  // namespace
}  // namespace tutor
