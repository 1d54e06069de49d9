// AGE: ages now and some years before or after, laid out in the age chart.
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

using common::Wide;

namespace {

constexpr int category = 2;
constexpr std::string_view br = lineBreak;

constexpr std::string_view chartHeader =
    " Set up the CHART     NAME   |    AGE NOW   |   CHANGE  |  RELATIONSHIP";

// Type 1: a boy B years older than his sister of age D. Equal multipliers C = A leave
// the sister's age out of the equation, so every age would fit.
bool buildOlderBrother(const Operands& op, ProblemSet& set) {
    bool sound = op.B > 0 && op.D > 0;
    storeFormula((wide(op.D) + op.B) * op.C - wide(op.A) * op.D);
    if (set.drops(sound)) return false;
    sound = sound && op.textC != op.textA;
    const Exact d = Exact::of(op.textD);
    const NumberText remainder = exactText((d + Exact::of(op.textB)) * Exact::of(op.textC) - Exact::of(op.textA) * d, sound);
    if (set.drops(sound)) return false;
    set.printLines[1] = 8;
    putText(set.statement[category][1],
            {" A boy is ", op.textB, " years older than his sister. If ", op.textA, " times", br,
             "           the sister's age is subtracted from ", op.textC, " times the boys, the", br,
             "           remainder is ", remainder, ". Find the sister's age."});
    set.answer[category][1] = answerOf(op.textD);
    putText(set.solution[1][1], {" You should LET X = the sister's age as you know less about her"});
    putText(set.solution[1][2],
            {chartHeader, br, "                     sister          X             ", op.textA, "X"});
    putText(set.solution[1][3], {"                      boy         X + ", op.textB, "          ", op.textC,
                                 "(X + ", op.textB, ")", br,
                                 "    and the relationship is to subtract the sister's age from the boys"});
    return sound;
}

// Type 2: name(K1) is A years younger than name(K2), whose age is A × C; their sum in I
// years. Both are named and both ages are above zero.
bool buildYoungerAndSum(const Operands& op, ProblemSet& set) {
    bool sound = isNamed(op.K1) && isNamed(op.K2) && op.A > 0 && op.I > 0 && op.C > 1;
    storeFormula(((wide(op.C) * op.A - op.A + op.I) + wide(op.C) * op.A) + op.I);
    if (set.drops(sound)) return false;
    const std::string& younger = personName(op.K1);
    const std::string& older = personName(op.K2);
    const Exact a = Exact::of(op.textA), i = Exact::of(op.textI), olderAge = Exact::of(op.textC) * a;
    const NumberText sum = exactText(((olderAge - a + i) + olderAge) + i, sound);
    const NumberText olderText = exactText(olderAge, sound);
    if (set.drops(sound)) return false;
    set.printLines[2] = 8;
    putText(set.statement[category][2], {" ", younger, " is ", op.textA, " years younger than ", older, ". In ",
                                    op.textI, " years the sum", br, "           of their ages will equal ", sum,
                                    ". Find ", older, "'s age."});
    set.answer[category][2] = olderText;
    putText(set.solution[2][1], {" LET X = ", older, " as you know less about that age"});
    putText(set.solution[2][2],
            {chartHeader, br, "                      ", older, "          X              X + ", op.textI, br,
             "                      ", younger, "        X  -  ", op.textA, "       X  -  ", op.textA, "  +  ",
             op.textI});
    putText(set.solution[2][3], {"    and the relationship is to add the two ages at that point", br,
                                 "     giving the equation X + ", op.textI, " + ( X - ", op.textA, " + ",
                                 op.textI, " ) =  ", sum});
    return sound;
}

// Type 3: name(K3) is G times as old as name(K1), whose age is C; their sum E years ago.
// Both are named and were born E years ago. A sum of 0 makes no problem: the ages are
// then set to 4 and 12, five years ago.
bool buildTimesAsOld(Operands& op, ProblemSet& set) {
    const Wide c = readBack(op.textC), e = readBack(op.textE);
    bool sound = isNamed(op.K1) && isNamed(op.K3) && op.G > 0 && e > 0 && c - e > 0 &&
                 c * readBack(op.textG) - e > 1e-9L * c;
    auto sumOfAges = [&op] { return (Exact::of(op.textC) * Exact::of(op.textG) - Exact::of(op.textE)) + (Exact::of(op.textC) - Exact::of(op.textE)); };
    if (sumOfAges() == 0) {
        op.C = 4;
        op.G = 3;
        op.E = 5;
        op.textC = common::numberText(op.C);
        op.textG = common::numberText(op.G);
        op.textE = common::numberText(op.E);
    }
    const NumberText sum = exactText(sumOfAges(), sound);
    if (set.drops(sound)) return false;
    const std::string& person = personName(op.K1);
    const std::string& elder = personName(op.K3);
    set.printLines[3] = 8;
    putText(set.statement[category][3], {" ", elder, " is ", op.textG, " times as old as ", person, ". ", op.textE,
                                    " years ago the", br, "           sum of their ages equaled ", sum,
                                    ". Find ", person, "'s age."});
    set.answer[category][3] = answerOf(op.textC);
    putText(set.solution[3][1], {" You ought to LET X = ", person, " because you know less about that age"});
    putText(set.solution[3][2],
            {chartHeader, br, "                       ", person, "          X           X  -  ", op.textE, br,
             "                       ", elder, "        ", op.textG, "X          ", op.textG, "X - ", op.textE});
    putText(set.solution[3][3], {"    and the relationship is to add the two ages at that point", br,
                                 "           giving the equation   X - ", op.textE, " + ( ", op.textG,
                                 "X  -  ", op.textE, " )  =   ", sum});
    return sound;
}

}  // namespace

bool buildAgeProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildOlderBrother(op, set);
    case 2: return buildYoungerAndSum(op, set);
    case 3: return buildTimesAsOld(op, set);
    }
    return false;
}

}  // namespace tutor
