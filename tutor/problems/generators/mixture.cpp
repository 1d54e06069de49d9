// MIXTURE (category 5): blending two teas to a price, and strengthening an alcohol solution.
#include <string>

#include "common/values.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

constexpr int category = 5;

using common::Wide;

// A money value taken to the cent (halves up) and stored.
float toCent(Wide x) { return common::store(common::floorOf(x * 100 + 0.5L) / 100); }

}  // namespace

void generateMixtureProblems(Operands& op, ProblemSet& set) {
    constexpr std::string_view br = lineBreak;
    using common::numberText;

    // Type 1: A pounds of the tea at M1 cents and A + B pounds at M2 cents make the blend.
    // The answer is worked out from the prices as shown, rounded to the cent, so that it
    // agrees with the student's own working.
    {
        const float price1 = common::store(wide(op.M1) / 100);
        const float price2 = common::store(wide(op.M2) / 100);
        const float total = common::store(wide(op.A) + wide(op.A) + wide(op.B));
        const float mix = toCent(common::divide(wide(price1) * wide(op.A) + (wide(op.A) + wide(op.B)) * wide(price2),
                                                wide(op.A) + wide(op.A) + wide(op.B)));
        const std::string p1 = numberText(price1), p2 = numberText(price2);
        const std::string totalText = numberText(total), mixText = numberText(mix);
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
        const float coefficient = toCent(wide(price1) - wide(price2));
        const float part2 = toCent(wide(price2) * wide(total));
        const float whole = toCent(wide(mix) * wide(total));
        const float difference = toCent(wide(mix) * wide(total) - wide(price2) * wide(total));
        // Equal prices make the coefficient 0 and stop the generation here.
        const float pounds =
            common::store(common::floorOf(common::divide(wide(difference), wide(coefficient)) + 0.5L));
        set.answer[category][1] = numberText(pounds);
        const std::string coefficientText = numberText(coefficient), part2Text = numberText(part2);
        const std::string wholeText = numberText(whole);
        putText(set.solution[1][3], {" Then clear parentheses  ", p1, "X  +  ", part2Text, "  -  ", p2, "X  = ",
                                     wholeText, br, " then combine like terms  ", coefficientText, "X  +  ", part2Text,
                                     "  =  ", wholeText, br, " then like terms across the equal sign ",
                                     coefficientText, "X   =   ", numberText(difference), " and solve for X"});
    }

    // Type 2: D gallons of pure alcohol go into C gallons of an E x 5 percent solution;
    // the new strength is cut down to a whole percent.
    {
        const float percent = common::store(wide(op.E) * 5);
        const float newPercent = common::store(common::floorOf(
            common::divide(wide(op.C) * wide(percent) + wide(op.D) * 100, wide(op.C) + wide(op.D))));
        const std::string percentText = numberText(percent), newPercentText = numberText(newPercent);
        set.printLines[2] = 11;
        putText(set.statement[category][2], {" A ", op.textC, " gallon solution of water and alcohol is ", percentText,
                                             "% alcohol. How", br,
                                             "          much alcohol needs to be added to make it a ", newPercentText,
                                             "% alcohol?", br,
                                             "                  Round your answer to the nearest whole gallon."});
        set.answer[category][2] = op.textD;
        const std::string alcohol = textOf(wide(op.C) * wide(percent));
        const std::string newAlcohol = textOf(wide(newPercent) * wide(op.C));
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
    }
}

}  // namespace tutor
