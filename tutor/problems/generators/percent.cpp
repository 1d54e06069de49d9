// PERCENT: time to earn an interest, selling price with profit and overhead, percent of decrease.
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/generators/text_lines.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

constexpr int category = 8;

using common::store;
using common::Wide;

// Time for a principal of M1 * M2 dollars to earn its interest at A%; the time B is the answer.
bool buildInterestTime(const Operands& op, ProblemSet& set) {
    bool sound = op.A > 0 && op.B > 0;
    const float principal = store(wide(op.M1) * op.M2);
    storeFormula(wide(op.M1) * op.M2 * op.B * op.A / 100);
    if (set.drops(sound)) return false;
    const NumberText textPrincipal = plainText(principal);
    // The interest exactly: a rate and a time with places give an interest with their places.
    const NumberText textInterest = exactText(Exact::of(textPrincipal) * Exact::of(op.textB) * Exact::of(op.textA) / 100, sound);
    // The rate as a decimal and the interest of one year, exactly from the texts shown.
    const Exact rate = Exact::of(op.textA) / 100;
    const NumberText textRate = exactText(rate, sound);
    const NumberText textYearly = exactText(Exact::of(textPrincipal) * rate, sound);
    if (set.drops(sound)) return false;

    set.printLines[1] = 8;
    putLines(set.statement[category][1], {
        {" How long will it take for $", textPrincipal, " to produce $", textInterest, " if the "},
        {"              interest rate is ", op.textA, "% ?"},
    });
    set.answer[category][1] = op.textB;

    putLines(set.solution[1][1], {
        {"LET X = the Time in the interest formula   i=prt   where you substitute"},
        {"                       the given values in the problem for i, p and r"},
    });
    putLines(set.solution[1][2], {
        {" when you replace the values for the (Interest)=(Principal)(Rate)time"},
        {"            you would get this  -            ", textInterest, "  =   ( ", textPrincipal, " )(", textRate,
         ")( X)"},
    });
    putLines(set.solution[1][3], {
        {"  You should multiply correctly and then divide to find X"},
        {"                                ", textInterest, "   =   ", textYearly, "X"},
    });
    return sound;
}

// Selling price when profit B% and overhead D% are parts of that price; the price to the cent.
// Profit and overhead must leave part of the price to cover the cost.
bool buildSellingPrice(const Operands& op, ProblemSet& set) {
    bool sound = op.B > 0 && op.D > 0 && wide(op.B) + op.D < 100;
    if (set.drops(sound)) return false;
    const NumberText textCost = exactText(Exact::of(op.textM1) * Exact::of(op.textM2) / 100, sound);
    // From the cost and percents as shown, to the cent; not valid when profit and overhead
    // take the whole price (share 0).
    const Exact share = 100 - Exact::of(op.textB) - Exact::of(op.textD);
    const NumberText textPrice = exactText((100 / share * Exact::of(textCost)).rounded(2), sound);
    // The percents as decimals, exactly from the texts shown.
    const Exact profitRate = Exact::of(op.textB) / 100, overheadRate = Exact::of(op.textD) / 100;
    const NumberText textProfitRate = exactText(profitRate, sound);
    const NumberText textOverheadRate = exactText(overheadRate, sound);
    const NumberText textCombinedRate = exactText(profitRate + overheadRate, sound);
    const NumberText textRemainder = exactText(1 - (profitRate + overheadRate), sound);
    if (set.drops(sound)) return false;

    set.printLines[2] = 12;
    putLines(set.statement[category][2], {
        {" What is the selling price of an article of clothing for a merchant"},
        {"         if the wholesale cost is $", textCost, " and the profit is to be ", op.textB, "% of the"},
        {"           selling price and the overhead is ", op.textD, "% of the selling price."},
        {"            Round your answer to the nearest cent - do not type in the $"},
    });
    if (share == 0) return false;  // profit and overhead take the whole price
    set.answer[category][2] = textPrice;

    putLines(set.solution[2][1], {
        {"LET X = the selling price - which is wholesale cost + profit + overhead"},
        {"    and remember to correctly convert the percents to decimal fractions"},
    });
    putLines(set.solution[2][2], {
        {"            SELLING PRICE  =  WHOLESALE +  PROFIT  +  OVERHEAD"},
        {"          So we get    X    =  $", textCost, "    +   ", textProfitRate, "X  +  ", textOverheadRate, "X"},
    });
    putLines(set.solution[2][3], {
        {" Then we combine like terms on the right of the equal sign and solve for X"},
        {"                     X     =     $", textCost, "     +   ", textCombinedRate, "X"},
        {"                    1.00X - ", textCombinedRate, "X    =      $", textCost},
        {"                           ", textRemainder, "X    =     $", textCost},
    });
    return sound;
}

// Percent of decrease from A * 200 workers to B * 200; A and B keep the scaled counts.
// A plant keeps some workers.
bool buildPercentDecrease(Operands& op, ProblemSet& set) {
    op.A = store(wide(op.A) * 200);
    op.B = store(wide(op.B) * 200);
    op.textA.setValue(op.A);
    op.textB.setValue(op.B);
    bool sound = op.B > 0;
    if (set.drops(sound)) return false;
    const NumberText textChange = exactText(Exact::of(op.textA) - Exact::of(op.textB), sound);
    // Not valid without workers at the start.
    const NumberText textPercent = roundedAnswer(Exact::of(textChange) * 100 / Exact::of(op.textA), 1, sound);
    if (set.drops(sound)) return false;

    set.printLines[3] = 9;
    // The second line has no break before the rounding instruction; it wraps on its own.
    putLines(set.statement[category][3], {
        {" The number of workers at the plant went from ", op.textA, " in 1960 to ", op.textB},
        {"           in 1980. What was the percent of ", "decrease", " for this change?",
         "                   Do not type in the % - round the answer to the nearest tenth"},
    });
    if (Exact::of(op.textA) == 0) return false;  // no workers at the start
    set.answer[category][3] = textPercent;

    putLines(set.solution[3][1], {
        {"You should use two equal ratios - one showing the change number over the"},
        {"     total and the 2nd ratio the percent # ( LET X = the Percent # ) over 100"},
    });
    putLines(set.solution[3][2], {
        {" The change   ", textChange, "               X             then you would solve"},
        {"            ---------    =    ---------         by doing cross products"},
        {"      Total   ", op.textA, "             100          and solve correctly for X"},
    });
    putText(set.solution[3][3], {"               giving the equation ", op.textA, " * X  =  ", textChange, " *  100"});
    return sound;
}

}  // namespace

bool buildPercentProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildInterestTime(op, set);
    case 2: return buildSellingPrice(op, set);
    case 3: return buildPercentDecrease(op, set);
    }
    return false;
}

}  // namespace tutor
