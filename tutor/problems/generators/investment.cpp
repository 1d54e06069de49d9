// INVESTMENT: simple interest for one year on two sums at two rates.
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/generators/text_lines.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

// Builds two simple-interest problems from operands that already contain the sum to be found. Each
// builder scales its operands to dollars, computes the year's total interest, and writes the
// statement, answer and worked steps from those figures. Both can change the operands they are
// given, so a caller sees different values and texts in op afterwards. The result says whether the
// operands make a sensible problem; the texts are written even when it is false.
constexpr int category = 7;

using common::store;
using common::Wide;

// Some money at rate A and an additional sum at rate B; the money (D, now in hundreds) is the answer.
bool buildSomeAndAdditional(Operands& op, ProblemSet& set) {
    bool sound = isNamed(op.K1) && op.A > 0 && op.B > 0 && op.D > 0;
    const float extra = store(wide(op.M2) * 10);
    op.D = store(wide(op.D) * 100);
    op.textD.setValue(op.D);
    if (set.drops(sound)) return false;
    const NumberText textExtra = plainText(extra);
    // The interest exactly, from the rates and sums as shown: whole cents with whole rates,
    // more places where the rates have them.
    const Exact d = Exact::of(op.textD);
    const NumberText textInterest =
        exactText(Exact::of(op.textA) * d / 100 + (d + Exact::of(textExtra)) * Exact::of(op.textB) / 100, sound);
    // The rates as decimals and the equation's terms, exactly from the texts shown.
    const Exact rateA = Exact::of(op.textA) / 100, rateB = Exact::of(op.textB) / 100;
    const NumberText textRateA = exactText(rateA, sound);
    const NumberText textRateB = exactText(rateB, sound);
    const NumberText textExtraInterest = exactText(rateB * Exact::of(textExtra), sound);
    const NumberText textRateSum = exactText(rateA + rateB, sound);
    if (set.drops(sound)) return false;

    set.printLines[1] = 11;
    putLines(set.statement[category][1], {
        {" ", personName(op.K1), " invested some money at ", op.textA, "% and an additional $", textExtra},
        {"          at ", op.textB, "%. How much was invested at ", op.textA, "% if the interest "},
        {"                   in one year totaled $", textInterest, " ?"},
    });
    set.answer[category][1] = op.textD;

    putLines(set.solution[1][1], {
        {"  LET X = Part of the money invested and LET X + ", textExtra, " = the rest invested"},
        {"     making sure when using percents we convert them to decimal correctly"},
    });
    putLines(set.solution[1][2], {
        {"                SOME MONEY  + ADDITIONAL MONEY          and then we"},
        {"   AMOUNT         X           X  + ", textExtra, "         multiply the two interests"},
        {"  INTEREST       ", op.textA, "%            ", op.textB, "%         and add them to equal $",
         textInterest},
    });
    putLines(set.solution[1][3], {
        {"  Giving the equation ", textRateA, "X   +  ", textRateB, "( X + ", textExtra, " )  =  ", textInterest},
        {"   and then clear parentheses  ", textRateA, "X  +  ", textRateB, "X  +  ", textExtraInterest, "  =  ",
         textInterest},
        {" then combine like terms   ", textRateSum, "X   +  ", textExtraInterest, "   =    ", textInterest,
         " and solve for X"},
    });
    return sound;
}

// A total split into a part at rate C and the rest at rate F; the part (B in hundreds) is the answer.
bool buildPartAndRest(Operands& op, ProblemSet& set) {
    if (op.C == op.F) {
        op.C = store(wide(op.C) + 1);
        op.textC.setValue(op.C);
    }
    // Both rates above zero and different as shown, both sums invested.
    bool sound = op.B > 0 && op.E > 0 && op.C > 0 && op.F > 0;
    const float sum = store(wide(op.B) * 100 + wide(op.E) * 100);
    storeFormula(wide(op.F) * sum / 100);
    if (set.drops(sound)) return false;
    sound = sound && op.textC != op.textF;
    const Exact part = Exact::of(op.textB) * 100, rest = Exact::of(op.textE) * 100;
    const NumberText textSum = exactText(part + rest, sound);
    const NumberText textInterest =
        exactText(Exact::of(op.textF) * rest / 100 + (Exact::of(textSum) - rest) * Exact::of(op.textC) / 100, sound);
    const NumberText textPart = exactText(part, sound);
    // The rates as decimals and the equation's terms, exactly from the texts shown.
    const Exact rateC = Exact::of(op.textC) / 100, rateF = Exact::of(op.textF) / 100;
    const NumberText textRateC = exactText(rateC, sound);
    const NumberText textRateF = exactText(rateF, sound);
    const NumberText textSumInterest = exactText(rateF * Exact::of(textSum), sound);
    const NumberText textRateDifference = exactText(rateC - rateF, sound);
    if (set.drops(sound)) return false;

    set.printLines[2] = 10;
    putLines(set.statement[category][2], {
        {" Part of $", textSum, " was invested at ", op.textC, "% and the rest at ", op.textF, "%. If the total"},
        {"        interest last year was $", textInterest, " then what was invested at ", op.textC, "% ?"},
    });
    set.answer[category][2] = textPart;

    putLines(set.solution[2][1], {
        {"      LET X = part  and ", textSum, " - X  = the rest  keeping in mind"},
        {"      interest earned on PART + interest earned on REST = TOTAL INTEREST"},
    });
    putLines(set.solution[2][2], {
        {"               PART    +      REST                 and then we"},
        {"       AMOUNT         X           ", textSum, " - X         multiply the two interests"},
        {"      INTEREST     ", op.textC, "%              ", op.textF, "%           and add them to equal $",
         textInterest},
    });
    putLines(set.solution[2][3], {
        {"  Giving the equation ", textRateC, "X   +  ", textRateF, "( ", textSum, "  - X )  =  ", textInterest},
        {"  then clear parentheses ", textRateC, "X   +  ", textSumInterest, "  -  ", textRateF, "X   =  ",
         textInterest},
        {"  then combine like terms  ", textRateDifference, "X   +  ", textSumInterest, "   =  ", textInterest,
         " and solve for X"},
    });
    return sound;
}

}  // namespace

// Takes op as modifiable because both builders may adjust it. Types other than 1 and 2 return
// false and change nothing.
bool buildInvestmentProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildSomeAndAdditional(op, set);
    case 2: return buildPartAndRest(op, set);
    }
    return false;
}

}  // namespace tutor
