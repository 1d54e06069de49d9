// WORK: two people on one job, one of them starting early, and the haul of two trucks.
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/generators/text_lines.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

// Builds the three work problems: each one fills a statement and an answer under this category and
// a worked solution in three steps. The solution slots are indexed by problem type and step only,
// so they are shared with the other categories, and the last builder to run owns them. A builder
// first decides whether the drawn operands make sense, then writes its texts regardless and
// returns that verdict at the end. The caller must therefore look at the result before using the
// set, since a false return can leave it partly or wholly filled.
constexpr int category = 9;

using common::store;
using common::Wide;

// Name K1 does the job in A hours, name K2 in B hours; the time together to the tenth.
bool buildTogether(const Operands& op, ProblemSet& set) {
    bool sound = isNamed(op.K1) && isNamed(op.K2) && op.A > 0 && op.B > 0;
    if (set.drops(sound)) return false;
    const Exact a = Exact::of(op.textA), b = Exact::of(op.textB);
    const NumberText together = roundedAnswer(a / (b + a) * b, 1, sound);  // not valid when they cancel
    // The LCM's product exactly, from the hours shown.
    const NumberText textProduct = exactText(a * b, sound);
    if (set.drops(sound)) return false;
    const std::string& first = personName(op.K1);
    const std::string& second = personName(op.K2);

    set.printLines[1] = 10;
    putLines(set.statement[category][1], {
        {" ", first, " can do a job in ", op.textA, " hours and ", second, " can do it in ", op.textB, " hours."},
        {"           How long will it take both to do the job, to the nearest tenth."},
    });
    if (a + b == 0) return false;
    set.answer[category][1] = together;

    putLines(set.solution[1][1], {
        {" LET X = the work together for both ", first, " and ", second},
        {"                 and place that as the numerator of the fractions"},
    });
    putLines(set.solution[1][2], {
        {"    WORK TOGETHER   X               X            making the sum of"},
        {"                -------     +    ------  =  1  the two fractions equal"},
        {"    WORK ALONE     ", op.textA, "              ", op.textB, "           to ONE - the whole job"},
    });
    putLines(set.solution[1][3], {
        {" Multiply each term on both sides of the equal sign by the LCM (", op.textA, ")(", op.textB, ")"},
        {"         giving the equation   ", op.textB, "X  +  ", op.textA, "X  =  ", textProduct},
        {"   and now you would combine like terms and solve for   X"},
    });
    return sound;
}

// Name K1 digs alone in M2 hours and works C hours before K2 (B hours alone) joins in.
// The first worker must not have done the whole job alone before the other joins in.
bool buildEarlyStart(const Operands& op, ProblemSet& set) {
    bool sound = isNamed(op.K1) && isNamed(op.K2) && op.B > 0 && op.C > 0 && op.C < op.M2;
    if (set.drops(sound)) return false;
    // From (X + C) / M2 + X / B = 1.
    const Exact m = Exact::of(op.textM2), b = Exact::of(op.textB), c = Exact::of(op.textC);
    const NumberText together = roundedAnswer((m * b - c * b) / (b + m), 1, sound);  // not valid when they cancel
    // The LCM's product exactly, from the hours shown.
    const NumberText textProduct = exactText(m * b, sound);
    if (set.drops(sound)) return false;
    const std::string& first = personName(op.K1);
    const std::string& second = personName(op.K2);

    set.printLines[2] = 10;
    putLines(set.statement[category][2], {
        {" ", first, " can dig a trench in ", op.textM2, " hours and ", second, " can do it in ", op.textB},
        {"           hours. After ", first, " has worked for ", op.textC, " hours ", second, " joins in. How"},
        {"           long will it take them both? Round your answer to the nearest tenth."},
    });
    if (b + m == 0) return false;
    set.answer[category][2] = together;

    putLines(set.solution[2][1], {
        {" LET X = the work together for both ", first, " and ", second},
        {"        with ", first, "'s numerator being X + ", op.textC, " for starting early"},
    });
    putLines(set.solution[2][2], {
        {"    WORK TOGETHER X + ", op.textC, "             X            making the sum of"},
        {"                  -------     +    ------  =  1  the two fractions equal"},
        {"      WORK ALONE   ", op.textM2, "               ", op.textB, "           to ONE - the whole job"},
    });
    putLines(set.solution[2][3], {
        {" Multiply each term on both sides of the equal sign by the LCM (", op.textM2, ")(", op.textB, ")"},
        {"   giving the equation   ", op.textB, "(X +  ", op.textC, ")  +  ", op.textM2, "X  =  ", textProduct},
        {" and now clear parentheses then combine like terms and solve for X"},
    });
    return sound;
}

// A loads of an M1-ton truck and B loads of an (M1 + M2)-ton truck; the capacity M1 is the
// answer. Loads are counted whole: with tenths and hundredths each count is its operand's
// digits without the point (countOf).
bool buildTruckHaul(const Operands& op, ProblemSet& set) {
    bool sound = op.B > 0;
    storeFormula(wide(op.A) * op.M1 + (wide(op.M1) + op.M2) * op.B);
    if (set.drops(sound)) return false;
    const Exact loadsA = countOf(op.textA), loadsB = countOf(op.textB);
    const NumberText textA = exactText(loadsA, sound), textB = exactText(loadsB, sound);
    const Exact smaller = Exact::of(op.textM1), more = Exact::of(op.textM2);
    const NumberText textHaul = exactText(loadsA * smaller + (smaller + more) * loadsB, sound);
    const NumberText textExtraHaul = exactText(loadsB * more, sound);
    const NumberText textLoads = exactText(loadsA + loadsB, sound);
    const NumberText textRest = exactText(Exact::of(textHaul) - loadsB * more, sound);
    if (set.drops(sound)) return false;

    set.printLines[3] = 10;
    putLines(set.statement[category][3], {
        {" The capacity of a certain truck is ", op.textM2, " more tons than another. The"},
        {"          combined haul of ", textA, " loads of the smaller and ", textB, " loads of the"},
        {"          larger is ", textHaul, " tons. Find the capacity of the smaller truck. "},
    });
    set.answer[category][3] = op.textM1;

    putText(set.solution[3][1], {" LET X = the capacity of the smaller truck - and LET X + ", op.textM2, " = larger"});
    putLines(set.solution[3][2], {
        {"            The relationship for this equation is :"},
        {"  LOADS1 * CAPACITY1   +   LOADS2 * CAPACITY2   =   COMBINED HAUL"},
    });
    putLines(set.solution[3][3], {
        {" or  ", textA, "X         +       ", textB, "( X + ", op.textM2, " )       =    ", textHaul},
        {" then clearing parentheses     ", textA, "X  + ", textB, "X  +  ", textExtraHaul, "  =  ", textHaul},
        {"  then combine like terms  ", textLoads, "X  +  ", textExtraHaul, "  =   ", textHaul},
        {"  then like terms across the equal sign  ", textLoads, "X   =   ", textRest, " and solve for X"},
    });
    return sound;
}

}  // namespace

// A type outside 1 to 3 returns false with the set untouched. The operands are left unchanged by
// these builders, unlike the percent decrease problem, which rescales A and B.
bool buildWorkProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildTogether(op, set);
    case 2: return buildEarlyStart(op, set);
    case 3: return buildTruckHaul(op, set);
    }
    return false;
}

}  // namespace tutor
