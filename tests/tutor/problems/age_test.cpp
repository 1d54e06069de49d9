#include <gtest/gtest.h>

#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {
namespace {

using testing::ExpectedProblem;
using testing::makeOperands;

constexpr int age = 2;

const std::string chart = " Set up the CHART     NAME   |    AGE NOW   |   CHANGE  |  RELATIONSHIP\r";

ProblemSet generate(Operands& op) { return testing::generatedBy(categoryNamed("AGE"), op); }

TEST(AgeProblems, BuildsEveryTypeFromWholeNumbers) {
    // K1 = 1 Beth, K2 = 2 Dick, K3 = 3 Jill.
    Operands op = makeOperands({.A = 3, .B = 2, .C = 4, .D = 5, .E = 1, .G = 2, .I = 6, .K1 = 1, .K2 = 2, .K3 = 3});
    ProblemSet set = generate(op);
    const ExpectedProblem expected[] = {
        {1,
         " A boy is  2 years older than his sister. If  3 times\r"
         "           the sister's age is subtracted from  4 times the boys, the\r"
         "           remainder is  13. Find the sister's age.",
         " You should LET X = the sister's age as you know less about her",
         chart + "                     sister          X              3X",
         "                      boy         X +  2           4(X +  2)\r"
         "    and the relationship is to subtract the sister's age from the boys",
         " 5", 8},
        // Dick is 3 × 4 = 12, Beth 9; in 6 years 18 + 15 = 33.
        {2,
         " Beth is  3 years younger than Dick. In  6 years the sum\r"
         "           of their ages will equal  33. Find Dick's age.",
         " LET X = Dick as you know less about that age",
         chart + "                      Dick          X              X +  6\r"
                 "                      Beth        X  -   3       X  -   3  +   6",
         "    and the relationship is to add the two ages at that point\r"
         "     giving the equation X +  6 + ( X -  3 +  6 ) =   33",
         " 12", 8},
        // Beth is 4, Jill 8; a year ago 3 + 7 = 10.
        {3,
         " Jill is  2 times as old as Beth.  1 years ago the\r"
         "           sum of their ages equaled  10. Find Beth's age.",
         " You ought to LET X = Beth because you know less about that age",
         chart + "                       Beth          X           X  -   1\r"
                 "                       Jill         2X           2X -  1",
         "    and the relationship is to add the two ages at that point\r"
         "           giving the equation   X -  1 + (  2X  -   1 )  =    10",
         " 4", 8},
    };
    for (const ExpectedProblem& e : expected) testing::expectProblem(set, age, e);
    testing::expectPrintLinesMatchText(set, age, 3);
    testing::expectOnlyOwnCellsWritten(set, age, 3);
}

// Name index 11 is the empty name: the sentence has nothing at that place.
TEST(AgeProblems, NameElevenIsEmpty) {
    Operands op = makeOperands({.A = 3, .B = 2, .C = 4, .D = 5, .E = 1, .G = 2, .I = 6, .K1 = 11, .K2 = 10, .K3 = 9});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.statement[age][2],
              "  is  3 years younger than Bill. In  6 years the sum\r"
              "           of their ages will equal  33. Find Bill's age.");
    EXPECT_EQ(set.statement[age][3],
              " Elle is  2 times as old as .  1 years ago the\r"
              "           sum of their ages equaled  10. Find 's age.");
    EXPECT_EQ(set.solution[3][1], " You ought to LET X =  because you know less about that age");
}

// C = G = E = 1 gives a sum of 0 years ago; the problem is rebuilt about the ages 4 and 12,
// five years ago, and the operands keep the new values and texts.
TEST(AgeProblems, TypeThreeRebuildsASumOfZero) {
    Operands op = makeOperands({.A = 3, .B = 2, .C = 1, .D = 5, .E = 1, .G = 1, .I = 6, .K1 = 1, .K2 = 2, .K3 = 3});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.statement[age][3],
              " Jill is  3 times as old as Beth.  5 years ago the\r"
              "           sum of their ages equaled  6. Find Beth's age.");
    EXPECT_EQ(set.solution[3][2], chart + "                       Beth          X           X  -   5\r"
                                          "                       Jill         3X           3X -  5");
    EXPECT_EQ(set.solution[3][3],
              "    and the relationship is to add the two ages at that point\r"
              "           giving the equation   X -  5 + (  3X  -   5 )  =    6");
    EXPECT_EQ(set.answer[age][3], " 4");
    EXPECT_EQ(op.C, 4);
    EXPECT_EQ(op.G, 3);
    EXPECT_EQ(op.E, 5);
    EXPECT_EQ(op.textC, " 4");
    EXPECT_EQ(op.textG, " 3");
    EXPECT_EQ(op.textE, " 5");
    // Types 1 and 2 were built first, from C = 1.
    EXPECT_EQ(set.answer[age][2], " 3");
}

// A sum that is not 0 is kept, even a negative one.
TEST(AgeProblems, TypeThreeKeepsANegativeSum) {
    Operands op = makeOperands({.A = 3, .B = 2, .C = 1, .D = 5, .E = 2, .G = 1, .I = 6, .K1 = 1, .K2 = 2, .K3 = 3});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.statement[age][3],
              " Jill is  1 times as old as Beth.  2 years ago the\r"
              "           sum of their ages equaled -2. Find Beth's age.");
    EXPECT_EQ(op.C, 1);
}

// The answer of type 2 multiplies the texts read back in double precision: with tenths
// .1 × .8 gives .08, where the single-precision operands would give .08000001.
TEST(AgeProblems, TypeTwoAnswerComesFromTheTexts) {
    Operands op = makeOperands({.A = 0.1f, .B = 0.2f, .C = 0.8f, .D = 0.5f, .E = 0.1f, .G = 0.3f, .I = 0.5f});
    ProblemSet set = generate(op);
    EXPECT_EQ(set.answer[age][2], " .08");
}

}  // namespace
}  // namespace tutor
