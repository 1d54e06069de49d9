// COIN (category 6): nickels and dimes, dimes, nickels and quarters, dimes and quarters.
#include <string>

#include "common/values.hpp"
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

// The first index into set.statement and set.answer. set.solution is indexed by type alone, so it
// holds the steps of whichever category was built last.
constexpr int category = 6;

constexpr std::string_view br = lineBreak;

// Coins are counted whole: with tenths and hundredths each count is its operand's digits
// without the point (countOf).

// Type 1: C nickels and D dimes in a purse.
bool buildNickelsAndDimes(const Operands& op, ProblemSet& set) {
    // Each builder here works in the same order: conditions on the operands, the stored formula,
    // the exact numbers, then the texts. The flag is tested with set.drops both before and after
    // the exact numbers, because exactText may clear it.
    bool sound = op.C > 0 && op.D > 0;
    set.printLines[1] = 7;
    // Run only for the error it can raise; the sum is thrown away. It adds the operands as drawn,
    // not the whole counts used below.
    storeFormula(wide(op.C) + wide(op.D));
    if (set.drops(sound)) return false;
    const Exact nickels = countOf(op.textC), dimes = countOf(op.textD);
    // The coin values are exact fractions, 5/100 and 10/100, so no binary error reaches the
    // printed sum. With « 3» nickels and « 4» dimes the value is .15 + .40 = .55 and there are 7
    // coins; with « 1.3» and « .5» there are 13 and 5, worth 1.15.
    const NumberText value = exactText(partOf(5, 100) * nickels + partOf(10, 100) * dimes, sound);
    const NumberText coins = exactText(nickels + dimes, sound);
    const NumberText nickelsText = exactText(nickels, sound);
    if (set.drops(sound)) return false;
    putText(set.statement[category][1], {" If a purse contains ", coins, " coins that are nickels and dimes", br,
                                         "           and their value is $", value,
                                         ". Find the number of nickels."});
    set.answer[category][1] = nickelsText;
    putText(set.solution[1][1], {"            LET X = the number of nickels and then ", br, "                 ",
                                 coins, " - X would be the number of dimes"});
    putText(set.solution[1][2], {" You should multiply each coin number by the value and make that equal", br,
                                 "                      to the total value - ", value});
    // The printed equation must lead back to the stored answer: .05X + .10(7 - X) = .55 gives X =
    // 3, the nickels.
    putText(set.solution[1][3], {"The equation would be .05X  +  .10(", coins, " - X) = ", value});
    return sound;
}

// Type 2: name(K1) has C dimes, C + A nickels and C + A + B quarters.
bool buildThreeCoins(const Operands& op, ProblemSet& set) {
    bool sound = isNamed(op.K1) && op.A > 0 && op.B > 0 && op.C > 0;
    storeFormula(wide(op.B) + wide(op.C) + wide(op.A));
    if (set.drops(sound)) return false;
    const std::string& name = personName(op.K1);
    // A and B are differences, not totals: B is counted from the nickels, so the quarters are C +
    // A + B.
    const Exact moreNickels = countOf(op.textA), moreQuarters = countOf(op.textB), dimes = countOf(op.textC);
    // These are the whole counts, written anew: an operand « 1.3» must read as 13 in the statement
    // and solution, so op.textA and op.textB are not printed.
    const NumberText textA = exactText(moreNickels, sound), textB = exactText(moreQuarters, sound);
    // With A = 2, B = 3 and C = 4 there are 4 dimes, 6 nickels and 9 quarters, worth .40 + .30 +
    // 2.25 = 2.95. The equation .10X + .05(X + 2) + .25(X + 5) = 2.95 gives back X = 4.
    const NumberText value = exactText(partOf(10, 100) * dimes + (dimes + moreNickels) * partOf(5, 100) +
                                           (moreQuarters + dimes + moreNickels) * partOf(25, 100),
                                       sound);
    const NumberText dimesText = exactText(dimes, sound);
    if (set.drops(sound)) return false;
    set.printLines[2] = 8;
    putText(set.statement[category][2], {" ", name, " has ", textA, " more nickels than dimes, and ", textB,
                                         " more quarters", br, "          than nickels. If their total value is $",
                                         value, br, "            then find the number of dimes."});
    set.answer[category][2] = dimesText;
    putText(set.solution[2][1], {"  LET X = the number of dimes   LET X + ", textA, " number of nickels", br,
                                 "            and LET X + ", textA, " + ", textB,
                                 " be the number of quarters"});
    putText(set.solution[2][2], {" You should multiply each coin number by the value and", br,
                                 "              make that equal to $", value});
    putText(set.solution[2][3], {"The equation would be .10(X) + .05(X + ", textA, ") + .25(X + ", textA,
                                 " + ", textB, ") = $", value});
    return sound;
}

// Type 3: A dimes and B quarters.
bool buildDimesAndQuarters(const Operands& op, ProblemSet& set) {
    bool sound = op.B > 0;
    storeFormula(wide(op.A) + wide(op.B));
    if (set.drops(sound)) return false;
    const Exact dimes = countOf(op.textA), quarters = countOf(op.textB);
    // 5 dimes and 2 quarters make .50 + .50, written « 1» with no places, since exactText adds no
    // zeros to fill out the cents. The equation .10X + .25(7 - X) = 1 gives X = 5.
    const NumberText value = exactText(partOf(10, 100) * dimes + partOf(25, 100) * quarters, sound);
    const NumberText coins = exactText(dimes + quarters, sound);
    const NumberText dimesText = exactText(dimes, sound);
    if (set.drops(sound)) return false;
    set.printLines[3] = 7;
    putText(set.statement[category][3], {" A sum of $", value, " in coins that total ", coins, " consists of", br,
                                         "            dimes and quarters. Find the number of dimes."});
    // The answer is the text of the whole count, so it agrees with the total in the statement even
    // when the operand has a point.
    set.answer[category][3] = dimesText;
    putText(set.solution[3][1], {"            LET X = the number of dimes and then ", br, "               ", coins,
                                 " - X would be the number of quarters"});
    putText(set.solution[3][2], {"   Multiply each number of coins by their value - and make it", br,
                                 "                   all equal $ ", value, " in value"});
    putText(set.solution[3][3], {"The equation would be .10(X)  +  .25(", coins, " - X)  =  $", value});
    return sound;
}

}  // namespace

// A type outside 1 to 3 writes nothing and gives false, the same result as a problem that is not
// sound. The builders take the operands as const, so op leaves this function unchanged.
bool buildCoinProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildNickelsAndDimes(op, set);
    case 2: return buildThreeCoins(op, set);
    case 3: return buildDimesAndQuarters(op, set);
    }
    return false;
}

}  // namespace tutor
