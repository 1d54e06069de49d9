/*
 * Checks the two MIXTURE problems: blending two teas to a price, and strengthening an alcohol
 * solution. One set of operand values feeds both, the tea problem showing M1 and M2 as prices in
 * cents and the alcohol problem starting from C gallons. Two tests compare whole texts, two pick
 * out single rows and answers to pin how the shown numbers are rounded or cut, and the last
 * compares the printer line counts with the rows of the texts.
 */
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int mixture = 5;

ProblemSet generate(const OperandValues& values) { return generatedBy(categoryNamed("MIXTURE"), values); }

// Returns row n of a text, counting from 1, without its \r. For the last row find gives npos, and
// substr stops at the end of the text. Asking for a row that does not exist does not fail: npos +
// 1 wraps to 0 and the search starts again at the first row. The callers here read row 2 of
// three-row statements.
std::string lineOf(const std::string& text, int n) {
    size_t start = 0;
    for (int k = 1; k < n; ++k) start = text.find('\r', start) + 1;
    return text.substr(start, text.find('\r', start) - start);
}

}  // namespace

// The expected numbers fit a mix of 2A + B pounds: 5 at .04 and 10 at .1 cost .2 + 1 = 1.2, and
// 1.2 / 15 is .08. This price comes out even, so the equation leads back to the 5 pounds of A.
TEST(Mixture, TeaBlendTexts) {
    const ProblemSet set = generate({.A = 5, .B = 5, .C = 6, .D = 3, .E = 4, .M1 = 4, .M2 = 10});
    expectProblem(set, mixture,
                  {1,
                   " How much tea selling for $ .04 must be mixed with tea selling\r"
                   "          for $ .1 to make a  15 pound mix that sells for $ .08\r"
                   "                   Round your answer to the nearest pound.",
                   "LET X = the number of pounds selling for  .04 and LET ( 15 - X )\r"
                   "             equal the amount selling for  .1",
                   "Multiply each number of pounds by the price per pound like this:\r"
                   "            MIXTURE 1     +    MIXTURE 2      =  NEW  MIXTURE\r"
                   "           $ .04X     +    $ .1( 15 - X ) =  $ .08( 15)",
                   " Then clear parentheses   .04X  +   1.5  -   .1X  =  1.2\r"
                   " then combine like terms  -.06X  +   1.5  =   1.2\r"
                   " then like terms across the equal sign -.06X   =   -.3 and solve for X",
                   " 5", 11});
    expectOnlyOwnCellsWritten(set, mixture, 2);
}

TEST(Mixture, TeaBlendFollowsTheRoundedPrices) {
    // The blend's price is rounded to the cent from single-precision prices, and the answer
    // is worked from the rounded values shown, not from the pounds drawn.
    struct Case { OperandValues values; const char* mix; const char* lastLines; const char* answer; };
    // Here the rounded price moves the answer away from A. In the first row 4 pounds at .02 and 6
    // at .04 cost .32, or .032 a pound, shown as .03; the equation then gives -.1 / -.02 = 5, not
    // 4. In the second, .026 becomes .03, the price of the dearer tea, so none of the cheaper one
    // is needed and the answer is 0.
    const Case cases[] = {
        {{.A = 4, .B = 2, .C = 6, .D = 3, .M1 = 2, .M2 = 4}, " .03",
         " Then clear parentheses   .02X  +   .4  -   .04X  =  .3\r"
         " then combine like terms  -.02X  +   .4  =   .3\r"
         " then like terms across the equal sign -.02X   =   -.1 and solve for X",
         " 5"},
        {{.A = 4, .B = 2, .C = 6, .D = 3, .M1 = 2, .M2 = 3}, " .03",
         " Then clear parentheses   .02X  +   .3  -   .03X  =  .3\r"
         " then combine like terms  -.01X  +   .3  =   .3\r"
         " then like terms across the equal sign -.01X   =    0 and solve for X",
         " 0"},
        {{.A = 7, .B = 2, .C = 6, .D = 3, .M1 = 3, .M2 = 11}, " .07",  // .075 in decimal, just below it in floats
         " Then clear parentheses   .03X  +   1.76  -   .11X  =  1.12\r"
         " then combine like terms  -.08X  +   1.76  =   1.12\r"
         " then like terms across the equal sign -.08X   =   -.64 and solve for X",
         " 8"},
    };
    for (const auto& c : cases) {
        const ProblemSet set = generate(c.values);
        SCOPED_TRACE(std::string("mix") + c.mix);
        const std::string line2 = lineOf(set.statement[mixture][1], 2);
        // The second row names two prices, the dearer tea's and the blend's, so the search runs
        // from the right. The text after the $ keeps its leading blank, as the expected strings
        // do.
        EXPECT_EQ(line2.substr(line2.rfind('$') + 1), c.mix);
        EXPECT_EQ(set.solution[1][3], c.lastLines);
        EXPECT_EQ(set.answer[mixture][1], c.answer);
    }
}

// E = 4 appears as 20%, five times its value. Adding D = 3 gallons of pure alcohol to 6 gallons at
// 20% gives (120 + 300) / 9 = 46.67, shown as 46. Solving the printed equation with 46 gives 156 /
// 54 = 2.89, which still rounds to 3.
TEST(Mixture, AlcoholTexts) {
    const ProblemSet set = generate({.A = 5, .B = 5, .C = 6, .D = 3, .E = 4, .M1 = 4, .M2 = 10});
    expectProblem(set, mixture,
                  {2,
                   " A  6 gallon solution of water and alcohol is  20% alcohol. How\r"
                   "          much alcohol needs to be added to make it a  46% alcohol?\r"
                   "                  Round your answer to the nearest whole gallon.",
                   " LET X = the amount of alcohol that is being added - that would make the\r"
                   "                   new mixture   X +  6",
                   " Multiply each amount by the percent number - to get the equation\r"
                   "                    WATER/ALCOHOL  +   PURE ALCOHOL  =   NEW MIXTURE\r"
                   "      AMOUNT             6                   X              X  +   6\r"
                   "    PERCENTAGE          20%                 100%              46%",
                   "        giving      ( 6)( 20)    +      100X       =       46( X  +   6)\r"
                   "  then clear parentheses    120  +  100X  =   46X   +    276 and solve for X",
                   " 3", 11});
}

TEST(Mixture, NewStrengthIsCutDown) {
    struct Case { OperandValues values; const char* newPercent; };
    const Case cases[] = {
        {{.A = 2, .C = 6, .D = 3, .E = 4, .M1 = 2, .M2 = 3}, " 46"},   // 420 / 9 = 46.67
        {{.A = 2, .C = 1, .D = 1, .E = 10, .M1 = 2, .M2 = 3}, " 75"},  // 150 / 2
        {{.A = 2, .C = 3, .D = 1, .E = 1, .M1 = 2, .M2 = 3}, " 28"},   // 115 / 4 = 28.75
    };
    for (const auto& c : cases) {
        const ProblemSet set = generate(c.values);
        EXPECT_EQ(lineOf(set.statement[mixture][2], 2),
                  std::string("          much alcohol needs to be added to make it a ") + c.newPercent + "% alcohol?");
    }
}

TEST(Mixture, PrintLinesMatchTheScreenRows) {
    // The second set is mostly negative, so the row count is also checked with minus signs in the
    // texts. Both types come to 11 rows but split them differently, 3 + 2 + 3 + 3 and 3 + 2 + 4 +
    // 2.
    const OperandValues cases[] = {
        {.A = 5, .B = 5, .C = 6, .D = 3, .E = 4, .M1 = 4, .M2 = 10},
        {.A = -3, .B = -8, .C = -6, .D = 2, .E = -1, .M1 = 2, .M2 = 21},
    };
    for (const auto& values : cases) expectPrintLinesMatchText(generate(values), mixture, 2);
}

