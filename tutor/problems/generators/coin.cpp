// COIN (category 6): nickels and dimes, dimes, nickels and quarters, dimes and quarters.
#include <string>

#include "common/values.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

// Builds the three coin problems by working backwards: the operands are the coin counts, so the
// answer is known first, and the total value and number of coins the student sees are computed
// from it. buildCoinProblem picks one of three builders by type. Each fills that type's cells in
// the problem set and returns whether the operands make a sound problem. The same computed texts
// go into the statement and the hints, so the two agree.
constexpr int category = 6;

using common::Wide;

// Coin values in dollars, held as single-precision constants like every other number.
constexpr float nickel = 0.05f;
// Neither 0.05 nor 0.1 is exact in binary, so widening keeps the float's rounding error (0.1f is
// about 0.1000000015); a constant of higher precision would change the products. 0.25 is exact.
constexpr float dime = 0.1f;
constexpr float quarter = 0.25f;

constexpr std::string_view br = lineBreak;

// Type 1: C nickels and D dimes in a purse.
bool buildNickelsAndDimes(const Operands& op, ProblemSet& set) {
    // Only reported, not acted on: the cells are written even when this is false, so the caller
    // must heed the result before showing them.
    const bool sound = op.C > 0 && op.D > 0;
    set.printLines[1] = 7;
    // With C = 4 and D = 6 the value is 0.20 + 0.60 = 0.80 for 10 coins, and .05X + .10(10 - X) =
    // .80 gives back X = 4.
    const NumberText value = textOf(wide(nickel) * wide(op.C) + wide(dime) * wide(op.D));
    const NumberText coins = textOf(wide(op.C) + wide(op.D));
    putText(set.statement[category][1], {" If a purse contains ", coins, " coins that are nickels and dimes", br,
                                         "           and their value is $", value,
                                         ". Find the number of nickels."});
    set.answer[category][1] = op.textC;
    putText(set.solution[1][1], {"            LET X = the number of nickels and then ", br, "                 ",
                                 coins, " - X would be the number of dimes"});
    putText(set.solution[1][2], {" You should multiply each coin number by the value and make that equal", br,
                                 "                      to the total value - ", value});
    putText(set.solution[1][3], {"The equation would be .05X  +  .10(", coins, " - X) = ", value});
    return sound;
}

// Type 2: name(K1) has C dimes, C + A nickels and C + A + B quarters.
bool buildThreeCoins(const Operands& op, ProblemSet& set) {
    const bool sound = isNamed(op.K1) && op.A > 0 && op.B > 0 && op.C > 0;
    const std::string& name = personName(op.K1);
    set.printLines[2] = 8;
    // The counts build on each other: C = 3, A = 2, B = 4 means 3 dimes, 5 nickels and 9 quarters,
    // worth 0.30 + 0.25 + 2.25 = 2.80.
    const NumberText value = textOf(wide(dime) * wide(op.C) + (wide(op.C) + wide(op.A)) * wide(nickel) +
                                     (wide(op.B) + wide(op.C) + wide(op.A)) * wide(quarter));
    putText(set.statement[category][2], {" ", name, " has ", op.textA, " more nickels than dimes, and ", op.textB,
                                         " more quarters", br, "          than nickels. If their total value is $",
                                         value, br, "            then find the number of dimes."});
    set.answer[category][2] = op.textC;
    putText(set.solution[2][1], {"  LET X = the number of dimes   LET X + ", op.textA, " number of nickels", br,
                                 "            and LET X + ", op.textA, " + ", op.textB,
                                 " be the number of quarters"});
    putText(set.solution[2][2], {" You should multiply each coin number by the value and", br,
                                 "              make that equal to $", value});
    putText(set.solution[2][3], {"The equation would be .10(X) + .05(X + ", op.textA, ") + .25(X + ", op.textA,
                                 " + ", op.textB, ") = $", value});
    return sound;
}

// Type 3: A dimes and B quarters.
bool buildDimesAndQuarters(const Operands& op, ProblemSet& set) {
    const bool sound = op.B > 0;
    set.printLines[3] = 7;
    // A = 5 and B = 2 give 0.50 + 0.50 = 1.00 in 7 coins.
    const NumberText value = textOf(wide(dime) * wide(op.A) + wide(quarter) * wide(op.B));
    const NumberText coins = textOf(wide(op.A) + wide(op.B));
    putText(set.statement[category][3], {" A sum of $", value, " in coins that total ", coins, " consists of", br,
                                         "            dimes and quarters. Find the number of dimes."});
    set.answer[category][3] = op.textA;
    putText(set.solution[3][1], {"            LET X = the number of dimes and then ", br, "               ", coins,
                                 " - X would be the number of quarters"});
    putText(set.solution[3][2], {"   Multiply each number of coins by their value - and make it", br,
                                 "                   all equal $ ", value, " in value"});
    putText(set.solution[3][3], {"The equation would be .10(X)  +  .25(", coins, " - X)  =  $", value});
    return sound;
}

}  // namespace

// The builders take the operands as const, so they stay unchanged here although the shared
// signature allows changes.
bool buildCoinProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildNickelsAndDimes(op, set);
    case 2: return buildThreeCoins(op, set);
    case 3: return buildDimesAndQuarters(op, set);
    }
    // A type outside 1 to 3 writes no cell.
    return false;
}

}  // namespace tutor
