/*
 * Builds the five geometry problems from fixed operands and compares every text, answer and print
 * line count with what a student would see. Whole numbers are checked in full; tenths and negative
 * operands are checked at the places where rounding, signs or the choice of the smaller angle
 * matter. The overflow test calls the generator directly, because an exception would otherwise
 * take the problem set with it.
 */
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

// First index of statement and answer, followed by the type. The solution steps are indexed by
// type and step only.
constexpr int geometry = 3;

ProblemSet generate(const OperandValues& values) { return generatedBy(categoryNamed("GEOMETRY"), values); }

}  // namespace

TEST(Geometry, AllTypesWithWholeNumbers) {
    // Type 1 has width F and length G × F: 6 and 12, perimeter 36, area 72. Type 2 has width D and
    // length E × D + G: 5 and 17, perimeter 44. Types 3 and 4 share A: (90 - 7) / 2 = 41.5 and (90
    // - 7) / (1 + 4) = 16.6. Type 5 has the sides A and B: 49 + 16 = 65, sum 11, product 28.
    const ProblemSet set = generate({.A = 7, .B = 4, .D = 5, .E = 3, .F = 6, .G = 2});
    // The last number of each entry is the count of print lines: the rows of the statement and of
    // the three solution steps, without the answer. Type 5 has 2 + 1 + 2 + 4 = 9.
    const ExpectedProblem expected[] = {
        {1,
         " What is the area of a rectangle if one side is  2 times the\r"
         "           other and the perimeter is  36.",
         "First you should LET X = the other side as you know the least about it",
         "Use the FORMULA  P = 2L + 2W   first to find the length and width\r"
         "                 36= 2L + 2W where W=X and L= 2 times X",
         "After solving  36= 2X + 2( 2X)  and finding the width =  6 find the length\r"
         "  then use the FORMULA  AREA = L times W to find the answer of the question.",
         " 72", 7},
        {2,
         " If the perimeter of a rectangle is  44 and the length\r"
         "           is  2 more than  3 times the width, find the width.",
         "First you should LET X = the width as you know the least about it",
         "LET  3X  +  2 equal the length and use the formula P = 2L + 2W",
         " 44 = 2(X) + 2( 3X +  2)  is the equation - solve for X", " 5", 5},
        {3,
         " If one angle of a right triangle is  7 more than the\r"
         "           other, what is the smallest angle?",
         "First you should LET X = the smallest angle as you know the least about it",
         "A right triangle has one 90\xF8 and all 3 angles add up to 180\xF8",
         " The equation would be X + X +  7 + 90\xF8 = 180\xF8", " 41.5", 5},
        {4,
         " What is the smallest of two complementary angles if one\r"
         "           of them is  7 more than  4 times the other?\r"
         "              (ROUND YOUR ANSWER TO THE NEAREST TENTH)",
         "First you should LET X = the smallest angle as you know the least about it",
         "         Complementary angles are angles that add up to 90\xF8",
         "           The equation is X +  4X +  7 = 90\xF8", " 16.6", 6},
        {5,
         " The square of the hypotenuse of a triangle is  65. Find the larger\r"
         "        of the two sides if the sum of the other two sides is  11.",
         "First LET X = the either of the two sides and ( 11 - X ) is the other",
         " Use the Pythagorean Theorem where a\xFD + b\xFD = c\xFD substituting\r"
         "                        X\xFD + ( 11 - X)\xFD =  65",
         "        Correctly squaring the binomial gives this equation -\r"
         "     X\xFD +  121 -  11X -  11X + X\xFD =  65 and then combine like terms\r"
         "      which is 2X\xFD -  22X +  56 = 0 dividing each term by two and then factor\r"
         "    X\xFD -  11X +  28 = 0 becomes ( X -  7)( X -  4) = 0 (solve for each factor)",
         " 7", 9},
    };
    for (const auto& e : expected) expectProblem(set, geometry, e);
    expectOnlyOwnCellsWritten(set, geometry, 5);
}

TEST(Geometry, PrintLinesMatchTheScreenRows) {
    // Whole, negative and fractional operands give numbers of different lengths, so the rows are
    // compared at different widths.
    const OperandValues cases[] = {
        {.A = 7, .B = 4, .D = 5, .E = 3, .F = 6, .G = 2},
        {.A = -4, .B = -6, .D = -2, .E = 9, .F = -3, .G = -8},
        {.A = 1.3f, .B = .2f, .D = .7f, .E = .1f, .F = .9f, .G = .4f},
    };
    for (const auto& values : cases) expectPrintLinesMatchText(generate(values), geometry, 5);
}

TEST(Geometry, TenthsAndNegativeOperands) {
    // Tenths: the area comes from the texts read back; the angle is rounded to tenths.
    ProblemSet set = generate({.A = 1.3f, .B = .2f, .D = .7f, .E = .1f, .F = .9f, .G = .4f});
    EXPECT_EQ(set.answer[geometry][1], " .324");     // .9 x .4 x .9
    EXPECT_EQ(set.answer[geometry][2], " .7");
    EXPECT_EQ(set.answer[geometry][3], " 44.35");    // (90 - 1.3) / 2
    // 88.7 / 1.2 = 73.916... is the larger angle; the smaller is 90 - 73.916... = 16.083...
    EXPECT_EQ(set.answer[geometry][4], " 16.1");
    // Only the second row is compared. The width is .9 and the length .4 × .9 = .36, so the
    // perimeter is 2 × 1.26 = 2.52.
    EXPECT_EQ(set.statement[geometry][1].substr(set.statement[geometry][1].find('\r')),
              "\r           other and the perimeter is  2.52.");

    // Negative operands keep their minus sign right after the literal pieces.
    set = generate({.A = -4, .B = -6, .D = -2, .E = 9, .F = -3, .G = -8});
    // A minus sign fills the place a positive number leaves blank, so the pieces join as "+ -6X"
    // where the first test has "+  4X".
    EXPECT_EQ(set.solution[4][3], "           The equation is X + -6X + -4 = 90\xF8");
    EXPECT_EQ(set.answer[geometry][4], "-18.8");     // 94 / -5 = -18.8
    // The sum of the sides is -4 + -6 = -10, and its sign stands directly after the bracket.
    EXPECT_EQ(set.solution[5][1], "First LET X = the either of the two sides and (-10 - X ) is the other");
    // The search from the end picks the last row, the factored form. The product -4 × -6 is a
    // positive 24, while each factor keeps its own sign after the literal minus.
    EXPECT_EQ(set.solution[5][3].substr(set.solution[5][3].rfind('\r')),
              "\r    X\xFD - -10X +  24 = 0 becomes ( X - -4)( X - -6) = 0 (solve for each factor)");
}

TEST(Geometry, ResultBeyondSinglePrecision) {
    // F fits a float as the width, but the length 2 × 3e38 already passes the largest float, about
    // 3.4e38, so type 1 cannot be worked out.
    Operands op = makeOperands({.A = 7, .B = 4, .D = 5, .E = 3, .F = 3e38f, .G = 2});
    ProblemSet set = oldProblemSet();
    try {
        generateAllTypes(categoryNamed("GEOMETRY"), op, set);
        FAIL() << "no error raised";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::overflow);
    }
    // The old text is still there, so the failed type stored no statement before the error was
    // raised.
    EXPECT_EQ(set.statement[geometry][1], "old");
}
