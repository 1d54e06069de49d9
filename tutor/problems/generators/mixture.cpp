// MIXTURE (category 5): blending two teas to a price, and strengthening an alcohol solution.
#include <string>

#include "common/values.hpp"
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

constexpr int category = 5;

using common::Wide;

// A money value taken to the cent (halves up) and stored.
float toCent(Wide x) { return common::store(common::floorOf(x * 100 + 0.5L) / 100); }

constexpr std::string_view br = lineBreak;

// Type 1: A pounds of the tea at M1 cents and A + B pounds at M2 cents make the blend.
// The answer is worked out from the prices and pounds as shown, the blend's rounded to the
// cent. Equal prices make any blend; the blend's price as shown lies strictly between the
// two, and the answer leaves some of each tea in the blend as shown.
bool buildTeaBlend(const Operands& op, ProblemSet& set) {
    // A blend of no pounds has no price, and equal prices make any blend.
    if (wide(op.A) + wide(op.A) + wide(op.B) == 0 || op.M1 == op.M2) return false;
    const float price1 = common::store(wide(op.M1) / 100);
    const float price2 = common::store(wide(op.M2) / 100);
    const float total = common::store(wide(op.A) + wide(op.A) + wide(op.B));
    const float mix = toCent((wide(price1) * wide(op.A) + (wide(op.A) + wide(op.B)) * wide(price2)) /
                             (wide(op.A) + wide(op.A) + wide(op.B)));
    bool sound = op.M1 < op.M2 && total > 0;
    if (set.drops(sound)) return false;
    const NumberText p1 = plainText(price1), p2 = plainText(price2);
    bool exact = true;
    const NumberText totalText = exactText(Exact::of(op.textA) * 2 + Exact::of(op.textB), exact), mixText = plainText(mix);
    // From the blend's equation with the prices and pounds as shown, to the nearest pound.
    const Exact shownTotal = Exact::of(totalText), shownPrice1 = Exact::of(p1), shownPrice2 = Exact::of(p2), shownMix = Exact::of(mixText);
    const Exact pounds = (shownTotal * (shownPrice2 - shownMix) / (shownPrice2 - shownPrice1)).rounded(0);
    const NumberText poundsText = exactText(pounds, exact);
    // The equation's steps from the same numbers, each written exactly (a price of cents
    // times pounds with places has more places than cents).
    const NumberText coefficientText = exactText(shownPrice1 - shownPrice2, exact);
    const NumberText part2Text = exactText(shownPrice2 * shownTotal, exact);
    const NumberText wholeText = exactText(shownMix * shownTotal, exact);
    const NumberText differenceText = exactText(shownMix * shownTotal - shownPrice2 * shownTotal, exact);
    sound = sound && exact && shownPrice1 < shownMix && shownMix < shownPrice2 && pounds >= 1 && pounds < shownTotal;
    if (set.drops(sound)) return false;
    set.printLines[1] = 11;
    putText(set.statement[category][1], {" How much tea selling for $", p1, " must be mixed with tea selling", br,
                                         "          for $", p2, " to make a ", totalText,
                                         " pound mix that sells for $", mixText, br,
                                         "                   Round your answer to the nearest pound."});
    putText(set.solution[1][1], {"LET X = the number of pounds selling for ", p1, " and LET (", totalText, " - X )",
                                 br, "             equal the amount selling for ", p2});
    putText(set.solution[1][2], {"Multiply each number of pounds by the price per pound like this:", br,
                                 "            MIXTURE 1     +    MIXTURE 2      =  NEW  MIXTURE", br,
                                 "           $", p1, "X     +    $", p2, "(", totalText, " - X ) =  $", mixText,
                                 "(", totalText, ")"});
    set.answer[category][1] = poundsText;
    putText(set.solution[1][3], {" Then clear parentheses  ", p1, "X  +  ", part2Text, "  -  ", p2, "X  = ",
                                 wholeText, br, " then combine like terms  ", coefficientText, "X  +  ", part2Text,
                                 "  =  ", wholeText, br, " then like terms across the equal sign ",
                                 coefficientText, "X   =   ", differenceText, " and solve for X"});
    return sound;
}

// Type 2: D gallons of pure alcohol go into C gallons of an E x 5 percent solution;
// the new strength is cut down to a whole percent. The strength shown is then a little
// lower than D gives, so the answer is worked out from the percents as shown, to the
// nearest gallon; it must call for some alcohol.
bool buildAlcoholSolution(const Operands& op, ProblemSet& set) {
    if (wide(op.C) + wide(op.D) == 0) return false;  // nothing to mix
    const float percent = common::store(wide(op.E) * 5);
    const float newPercent = common::store(
        common::floorOf((wide(op.C) * wide(percent) + wide(op.D) * 100) / (wide(op.C) + wide(op.D))));
    bool sound = op.C > 0 && op.D > 0 && op.E > 0 && newPercent < 100;
    if (set.drops(sound)) return false;
    const NumberText percentText = plainText(percent), newPercentText = plainText(newPercent);
    const Exact shownNew = Exact::of(newPercentText);
    // Not valid when the new percent is 100.
    const Exact gallons = (Exact::of(op.textC) * (shownNew - Exact::of(percentText)) / (100 - shownNew)).rounded(0);
    sound = sound && gallons >= 1;
    const NumberText gallonsText = exactText(gallons, sound);
    // The parentheses cleared, exactly from the gallons and percents as shown.
    const NumberText alcohol = exactText(Exact::of(op.textC) * Exact::of(percentText), sound);
    const NumberText newAlcohol = exactText(shownNew * Exact::of(op.textC), sound);
    if (set.drops(sound)) return false;
    set.printLines[2] = 11;
    putText(set.statement[category][2], {" A ", op.textC, " gallon solution of water and alcohol is ", percentText,
                                         "% alcohol. How", br,
                                         "          much alcohol needs to be added to make it a ", newPercentText,
                                         "% alcohol?", br,
                                         "                  Round your answer to the nearest whole gallon."});
    if (shownNew == 100) return false;  // pure alcohol cannot be reached by adding it
    set.answer[category][2] = gallonsText;
    putText(set.solution[2][1], {" LET X = the amount of alcohol that is being added - that would make the", br,
                                 "                   new mixture   X + ", op.textC});
    putText(set.solution[2][2], {" Multiply each amount by the percent number - to get the equation", br,
                                 "                    WATER/ALCOHOL  +   PURE ALCOHOL  =   NEW MIXTURE", br,
                                 "      AMOUNT            ", op.textC, "                   X              X  +  ",
                                 op.textC, br, "    PERCENTAGE         ", percentText,
                                 "%                 100%             ", newPercentText, "%"});
    putText(set.solution[2][3], {"        giving      (", op.textC, ")(", percentText,
                                 ")    +      100X       =      ", newPercentText, "( X  +  ", op.textC, ")", br,
                                 "  then clear parentheses   ", alcohol, "  +  100X  =  ", newPercentText,
                                 "X   +   ", newAlcohol, " and solve for X"});
    return sound;
}

}  // namespace

bool buildMixtureProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildTeaBlend(op, set);
    case 2: return buildAlcoholSolution(op, set);
    }
    return false;
}

}  // namespace tutor
