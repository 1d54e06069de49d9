/*
 * Runs a whole generation, from drawing the operands to writing the texts, and checks which cells
 * of the problem set change. Each test starts from an already filled set, so a cell written out of
 * turn shows up as a difference. A new random source in each test makes the results repeatable.
 */
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {
namespace {

// The first generation of a run: A = 9, B = 6 and I = 48 from the random source's start.
TEST(GenerateProblemSet, DrawsOperandsThenRunsTheCategoryGenerator) {
    common::RandomSource random;
    Operands op;
    ProblemSet set = testing::oldProblemSet();
    generateProblemSet(1, NumberSettings{}, random, op, set);
    // With B = 6 and I = 48 the sum is 48 + 6 = 54 and the difference 48 - 6 = 42; solving gives
    // (54 - 42) / 2 = 6 again.
    EXPECT_EQ(set.statement[1][1],
              " The sum of two numbers is  54 and the larger exceeds the\r"
              "        smaller by  42.  Find the smaller number.");
    EXPECT_EQ(set.answer[1][1], " 6");
    testing::expectOnlyOwnCellsWritten(set, 1, 5);

    // The next call draws fresh operands.
    std::string first = set.statement[1][1];
    generateProblemSet(1, NumberSettings{}, random, op, set);
    EXPECT_NE(set.statement[1][1], first);
}

TEST(GenerateProblemSet, OtherCategoriesOnlyDrawOperands) {
    for (int category : {0, 11, -1}) {
        common::RandomSource random, alone;
        Operands op, expected;
        ProblemSet set = testing::oldProblemSet();
        generateProblemSet(category, NumberSettings{}, random, op, set);
        drawOperands(expected, NumberSettings{}, alone);
        // The source must end where drawOperands alone leaves it, so that the draws that follow
        // are not shifted.
        EXPECT_EQ(random.state(), alone.state());
        EXPECT_EQ(op.textA, expected.textA);
        testing::expectOnlyOwnCellsWritten(set, 1, 0);  // nothing written anywhere
    }
}

// AGE has three types: the solution lines of NUMBER's types 4 and 5 stay, and so do
// NUMBER's statements and answers.
TEST(GenerateProblemSet, AgeAfterNumberKeepsTheCellsItDoesNotOwn) {
    common::RandomSource random;
    Operands op;
    ProblemSet set = testing::oldProblemSet();
    generateProblemSet(1, NumberSettings{}, random, op, set);
    // Statements and answers are indexed by category and type, but solution lines and print counts
    // by type alone, so a later category replaces those of its own types. This copy keeps the
    // values from before.
    ProblemSet afterNumber = set;
    generateProblemSet(2, NumberSettings{}, random, op, set);
    for (int t = 4; t <= 5; ++t) {
        EXPECT_EQ(set.printLines[t], afterNumber.printLines[t]);
        for (int line = 1; line <= 3; ++line) EXPECT_EQ(set.solution[t][line], afterNumber.solution[t][line]);
    }
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(set.statement[1][t], afterNumber.statement[1][t]);
        EXPECT_EQ(set.answer[1][t], afterNumber.answer[1][t]);
    }
    for (int t = 1; t <= 3; ++t) {
        EXPECT_NE(set.solution[t][1], afterNumber.solution[t][1]);
        EXPECT_NE(set.statement[2][t], "old");
    }
}

TEST(GenerateProblemSet, ImpossibleSettingsRaiseBeforeAnyTextIsWritten) {
    common::RandomSource random;
    Operands op;
    ProblemSet set = testing::oldProblemSet();
    // A catch is used because the error number is checked too; the set is declared outside the try
    // block so that its cells can be examined afterwards.
    try {
        generateProblemSet(1, {.numberSeed = 1, .signMode = 0, .powerOfTen = 0}, random, op, set);
        FAIL() << "no error";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::illegalFunctionCall);
    }
    testing::expectOnlyOwnCellsWritten(set, 1, 0);
}

}  // namespace
}  // namespace tutor
