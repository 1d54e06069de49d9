// NUMBER: sums and differences of numbers, parts of a total, consecutive integers.
#include <algorithm>

#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

using common::Wide;

namespace {

// Builds five number problems by choosing the unknown first: the operands hold the answer, and the
// sums and differences the student is given are computed from it. Each builder then writes the
// statement, the answer and three solution steps for its type, and the dispatcher hands back its
// result. Only the three-part type can refuse its operands; the last type may change an operand to
// keep its two numbers apart.
constexpr int category = 1;
constexpr std::string_view br = lineBreak;

// Whether a number text has at most seven significant digits and no exponent.
bool plainDigits(std::string_view text) {
    NumberText written;
    return Exact::of(text).text(written);
}

// Type 1: the sum of two numbers and their difference, from the texts in double precision.
bool buildSumAndExcess(const Operands& op, ProblemSet& set) {
    double larger = readBack(op.textI);
    double smaller = readBack(op.textB);
    const int places = std::max(decimalsOf(op.textI), decimalsOf(op.textB));
    std::string sum = plainTextDouble(larger + smaller, places);
    std::string difference = plainTextDouble(larger - smaller, places);
    // The smaller from the sum and difference as shown.
    const bool exact = plainDigits(sum) && plainDigits(difference) && (Exact::of(sum) - Exact::of(difference)) / 2 == Exact::of(op.textB);
    if (set.drops(exact)) return false;
    set.printLines[1] = 6;
    putText(set.statement[category][1], {" The sum of two numbers is ", sum, " and the larger exceeds the", br,
                                       "        smaller by ", difference, ".  Find the smaller number."});
    set.answer[category][1] = answerOf(op.textB);
    putText(set.solution[1][1], {"First you should LET X = the smaller number as you know the least about it"});
    putText(set.solution[1][2], {"If X = the smaller then the larger would be X + ", difference});
    putText(set.solution[1][3], {"                            SMALLER +  LARGER  = SUM", br,
                                 "   The sum of the two    X    +  X + ", difference, "  =  ", sum,
                                 "  would be the equation"});
    return exact;
}

// Type 2: separate a total into three parts. With A = -1 the total is 0 and every first
// part fits.
bool buildThreeParts(const Operands& op, ProblemSet& set) {
    // The first part is B and the second A times B, so the first two make A*B + B and the
    // third a fourth of that.
    // The total written exactly, from the operands as shown.
    storeFormula(wide(op.A) * op.B + op.B);
    bool exact = wide(op.A) + 1 != 0;
    if (set.drops(exact)) return false;
    const Exact shownFirstTwo = Exact::of(op.textA) * Exact::of(op.textB) + Exact::of(op.textB);
    const NumberText total = exactText(shownFirstTwo + shownFirstTwo / 4, exact);
    if (set.drops(exact)) return false;
    set.printLines[2] = 6;
    putText(set.statement[category][2],
            {" Separate ", total, " into three parts, such that the second is ", op.textA, " times the", br,
             "   first and the third is one fourth the sum of the other two. Find the first."});
    set.answer[category][2] = answerOf(op.textB);
    putText(set.solution[2][1], {"First you should LET X = the first number as you know the least about it"});
    putText(set.solution[2][2], {"     SUM means add the FIRST X to the SECOND  ", op.textA, "X to the third ",
                                 quarterSign, "(X + ", op.textA, "X)"});
    putText(set.solution[2][3], {"                 FIRST  +   SECOND   +  THIRD    =  ", total, br,
                                 "                  X     +    ", op.textA, "X   +  ", quarterSign, "(X + ",
                                 op.textA, "X)  =  ", total});
    return exact;
}

// Type 3: a number subtracted from a multiple.
bool buildSubtractedFromMultiple(const Operands& op, ProblemSet& set) {
    bool exact = true;
    storeFormula(wide(op.C) * op.D - op.B);
    const NumberText difference = exactText(Exact::of(op.textC) * Exact::of(op.textD) - Exact::of(op.textB), exact);
    if (set.drops(exact)) return false;
    set.printLines[3] = 5;
    putText(set.statement[category][3], {" If ", op.textB, " is subtracted from ", op.textC,
                                       " times a certain number, the", br, "           difference is ",
                                       difference, ". What is the certain number?"});
    set.answer[category][3] = answerOf(op.textD);
    putText(set.solution[3][1], {"First you should LET X = the certain number as you know the least about it"});
    putText(set.solution[3][2], {" Subtracted from means to place -", op.textB, " after ", op.textC, "X "});
    putText(set.solution[3][3], {"              ", op.textC, "X   -  ", op.textB, "   =   ", difference});
    return exact;
}

// Type 4: three consecutive integers.
bool buildConsecutiveIntegers(const Operands& op, ProblemSet& set) {
    // Integers: with tenths and hundredths the first is B's digits without the point.
    bool exact = true;
    const Exact first = countOf(op.textB);
    const NumberText sum = exactText(first * 3 + 3, exact);
    const NumberText firstText = exactText(first, exact);
    if (set.drops(exact)) return false;
    set.printLines[4] = 6;
    putText(set.statement[category][4], {" What three consecutive integers have the sum of ", sum, "? Find", br,
                                       "           the value of the first integer only."});
    set.answer[category][4] = firstText;
    putText(set.solution[4][1], {"First you should LET X = the first consecutive integer and think of SUM"});
    putText(set.solution[4][2], {"If X is the FIRST, the next would be   X + 1  and the  third   X + 2"});
    putText(set.solution[4][3], {"                 FIRST  +     SECOND   +  THIRD    =  ", sum, br,
                                 "                   X     +   X + 1   +   X + 2   =  ", sum});
    return exact;
}

// Type 5: two numbers from their sum and difference; I is moved up when it is too close to A.
// The statement's doubled "the" is deliberate: the texts stay word for word.
bool buildSumAndDifference(Operands& op, ProblemSet& set) {
    if (wide(op.I) - op.A < 1) op.I = common::store(common::absOf(wide(op.I) - op.A) + op.I + 1);
    NumberText difference = textOf(wide(op.I) - op.A);
    NumberText sum = textOf(wide(op.I) + op.A);
    // The smaller from the sum and difference as shown.
    const bool exact = (Exact::of(sum) - Exact::of(difference)) / 2 == Exact::of(op.textA);
    if (set.drops(exact)) return false;
    set.printLines[5] = 9;
    putText(set.statement[category][5], {" What two numbers have the sum of ", sum, " and have the difference", br,
                                       "           of ", difference, ". Find the the smallest number only."});
    set.answer[category][5] = answerOf(op.textA);
    putText(set.solution[5][1], {"Using one variable LET X = one # and ", sum, " - X the other", br,
                                 "         keeping in mind that ", sum, " - X is the SMALLER #"});
    putText(set.solution[5][2], {"You used the sum as the IDENTITY, now use the DIFFERENCE as the equation"});
    putText(set.solution[5][3], {"                     LARGER      MINUS   SMALLER  =  ", difference, br,
                                 "                       X          -     (", sum, " - X)  =  ", difference, br,
                                 "                      or    X  -  ", sum, "  + X  =  ", difference, br,
                                 "                    then combine like terms and solve for X"});
    return exact;
}

}  // namespace

// Needs a modifiable op only for type 5, which may raise I; the other builders take it as const.
bool buildNumberProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildSumAndExcess(op, set);
    case 2: return buildThreeParts(op, set);
    case 3: return buildSubtractedFromMultiple(op, set);
    case 4: return buildConsecutiveIntegers(op, set);
    case 5: return buildSumAndDifference(op, set);
    }
    // Reached only for a type outside 1 to 5, with neither op nor set changed.
    return false;
}

}  // namespace tutor
