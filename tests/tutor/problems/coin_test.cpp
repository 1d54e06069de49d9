/*
 * Builds the coin problems from fixed operands and compares their statements, solution steps,
 * answers and print line counts with texts written out in full. The tests go through the shared
 * operand fixture, except the overflow test, which calls the generator itself so that it can look
 * at the problem set after the exception. Between them they cover whole numbers, tenths, negative
 * counts, an empty name and a sum too large for a float.
 */
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

// First index of statement and answer, whose second index is the type. The solution array is
// indexed by type and step instead, with no area.
constexpr int coin = 6;

ProblemSet generate(const OperandValues& values) { return generatedBy(categoryNamed("COIN"), values); }

}  // namespace

TEST(Coin, NickelsAndDimesThenThreeCoins) {
    // Type 1 takes C nickels and D dimes: 3 × .05 + 4 × .10 = .55. Type 2 takes C dimes, A more
    // nickels and B more quarters than nickels, so 3, 5 and 6 coins: .30 + .25 + 1.50 = 2.05.
    const ProblemSet set = generate({.A = 2, .B = 1, .C = 3, .D = 4, .K1 = 3});
    expectProblem(set, coin,
                  {1,
                   " If a purse contains  7 coins that are nickels and dimes\r"
                   "           and their value is $ .55. Find the number of nickels.",
                   "            LET X = the number of nickels and then \r"
                   "                  7 - X would be the number of dimes",
                   " You should multiply each coin number by the value and make that equal\r"
                   "                      to the total value -  .55",
                   "The equation would be .05X  +  .10( 7 - X) =  .55", " 3", 7});
    expectProblem(set, coin,
                  {2,
                   " Jill has  2 more nickels than dimes, and  1 more quarters\r"
                   "          than nickels. If their total value is $ 2.05\r"
                   "            then find the number of dimes.",
                   "  LET X = the number of dimes   LET X +  2 number of nickels\r"
                   "            and LET X +  2 +  1 be the number of quarters",
                   " You should multiply each coin number by the value and\r"
                   "              make that equal to $ 2.05",
                   "The equation would be .10(X) + .05(X +  2) + .25(X +  2 +  1) = $ 2.05", " 3", 8});
    expectOnlyOwnCellsWritten(set, coin, 3);
}

TEST(Coin, DimesAndQuarters) {
    // Type 3 takes A dimes and B quarters: 6 × .10 + 2 × .25 = 1.1, shown without a trailing zero.
    const ProblemSet set = generate({.A = 6, .B = 2, .C = 1, .D = 1});
    expectProblem(set, coin,
                  {3,
                   " A sum of $ 1.1 in coins that total  8 consists of\r"
                   "            dimes and quarters. Find the number of dimes.",
                   "            LET X = the number of dimes and then \r"
                   "                8 - X would be the number of quarters",
                   "   Multiply each number of coins by their value - and make it\r"
                   "                   all equal $  1.1 in value",
                   "The equation would be .10(X)  +  .25( 8 - X)  =  $ 1.1", " 6", 7});
}

TEST(Coin, ValuesInSinglePrecision) {
    // Values are worked out exactly from the counts and show as whole cents.
    struct Case { OperandValues values; const char* value1; const char* value2; const char* value3; };
    const Case cases[] = {
        {{.A = 2, .B = 1, .C = 3, .D = 4}, " .55", " 2.05", " .45"},
        {{.A = 7, .B = 3, .C = 9, .D = 8}, " 1.25", " 6.45", " 1.45"},
        // Tenths count as their digits: 1 nickel and 3 dimes, 1 dime.
        {{.A = 3, .B = 1, .C = .1f, .D = .3f}, " .35", " 1.55", " .55"},
        {{.A = -1, .B = -3, .C = -2, .D = -2}, "-.3", "-1.85", "-.85"},
    };
    for (const auto& c : cases) {
        const ProblemSet set = generate(c.values);
        SCOPED_TRACE(c.value1);
        // The value is the last thing in the equation, so the text is cut after the last "= " or
        // "$". The number's own first place, a blank or a minus sign, stays in the compared piece.
        EXPECT_EQ(set.solution[1][3].substr(set.solution[1][3].rfind("= ") + 2), c.value1);
        EXPECT_EQ(set.solution[2][3].substr(set.solution[2][3].rfind('$') + 1), c.value2);
        EXPECT_EQ(set.solution[3][3].substr(set.solution[3][3].rfind('$') + 1), c.value3);
    }
}

TEST(Coin, NegativeCountsAndTheEmptyName) {
    // Index 11 is the empty name, which leaves two blanks before "has". The minus sign takes the
    // place of the blank in front of a number, hence "$-.3" where a positive value gives "$ .55".
    const ProblemSet set = generate({.A = -1, .B = -3, .C = -2, .D = -2, .K1 = 11});
    EXPECT_EQ(set.statement[coin][1],
              " If a purse contains -4 coins that are nickels and dimes\r"
              "           and their value is $-.3. Find the number of nickels.");
    EXPECT_EQ(set.answer[coin][1], "-2");
    EXPECT_EQ(set.statement[coin][2].substr(0, set.statement[coin][2].find('\r')),
              "  has -1 more nickels than dimes, and -3 more quarters");
    EXPECT_EQ(set.answer[coin][3], "-1");
}

TEST(Coin, PrintLinesMatchTheScreenRows) {
    const OperandValues cases[] = {
        {.A = 2, .B = 1, .C = 3, .D = 4, .K1 = 3},
        {.A = -1, .B = -3, .C = -2, .D = -2, .K1 = 11},
    };
    for (const auto& values : cases) expectPrintLinesMatchText(generate(values), coin, 3);
}

TEST(Coin, ResultBeyondSinglePrecision) {
    // C and D each fit a float, whose largest value is about 3.4e38, but their sum of 6e38 does
    // not.
    Operands op = makeOperands({.A = 2, .B = 1, .C = 3e38f, .D = 3e38f});
    ProblemSet set = oldProblemSet();
    try {
        generateAllTypes(categoryNamed("COIN"), op, set);
        FAIL() << "no error raised";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::overflow);  // C + D coins
    }
    // The line count of type 1 is in place while its statement still reads "old", so the error has
    // to come before the statement is stored.
    EXPECT_EQ(set.printLines[1], 7);
    EXPECT_EQ(set.statement[coin][1], "old");
}
