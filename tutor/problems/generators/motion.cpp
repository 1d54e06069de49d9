// MOTION (category 4): a boat rowed down a river and back, and two travellers who meet.
#include <string>

#include "common/values.hpp"
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

constexpr int category = 4;

using common::Wide;

constexpr std::string_view br = lineBreak;

// Type 1: how far a man rows down a river flowing B mph and back in Q hours at A mph in
// still water; X / (A + B) + X / (A - B) = Q, the distance rounded to tenths. The river
// flows, the boat beats it upstream, and the trip takes some time.
bool buildRowingTrip(const Operands& op, ProblemSet& set) {
    bool sound = op.B > 0 && op.Q > 0;
    if (set.drops(sound)) return false;
    sound = sound && readBack(op.textA) > readBack(op.textB);
    const Exact a = Exact::of(op.textA), b = Exact::of(op.textB);
    const Exact oneWay = (a - b) * (a + b) / (2 * a);  // not valid without a rowing speed
    const NumberText distance = roundedAnswer(oneWay * Exact::of(op.textQ), 1, sound);
    if (set.drops(sound)) return false;
    set.printLines[1] = 9;
    putText(set.statement[category][1], {" A man can row his boat ", op.textA,
                                         " mph in still water. How far can he go", br,
                                         "            and return in a river flowing ", op.textB, " mph in ",
                                         op.textQ, " hours?.", br,
                                         "             (Round your answer to the nearest tenth of a mile)"});
    if (a == 0) return false;  // no rowing speed: no trip
    set.answer[category][1] = distance;
    putText(set.solution[1][1],
            {"Use the distance formula ( d=rt ) both distance down and back will be the", br,
             "    same LET X = both distances and solve d1=r1*t1 and d2=r2*t2 both for TIME"});
    putText(set.solution[1][2],
            {" Solving d1 for the time : t1 = d1/r1 & solving d2 for time : t2 = d2/r2", br, "  and t1 = X/(",
             op.textA, "+", op.textB, ") for downstream and t2 = X/(", op.textA, "-", op.textB, ") for upstream"});
    putText(set.solution[1][3], {" The equation becomes TOTAL TIME  =   TIME1    +     TIME2", br,
                                 "                          ", op.textQ, "   =   X/(", op.textA, "+", op.textB,
                                 ")  +     X/(", op.textA, "-", op.textB, ")"});
    return sound;
}

// Type 2: name(K2) travels at A mph and leaves D hours before name(K1), who travels at
// B mph; they meet C hours after name(K1) sets out.
bool buildLaterStart(const Operands& op, ProblemSet& set) {
    bool sound = isNamed(op.K1) && isNamed(op.K2) && op.A > 0 && op.B > 0 && op.C > 0 && op.D > 0;
    set.printLines[2] = 11;
    storeFormula(wide(op.B) * wide(op.C) + (wide(op.C) + wide(op.D)) * wide(op.A));
    if (set.drops(sound)) return false;
    const Exact c = Exact::of(op.textC);
    const NumberText apart = exactText(Exact::of(op.textB) * c + (c + Exact::of(op.textD)) * Exact::of(op.textA), sound);
    if (set.drops(sound)) return false;
    const std::string& first = personName(op.K1);
    const std::string& second = personName(op.K2);
    putText(set.statement[category][2], {" If ", first, " and ", second, " live ", apart, " miles apart, and", br,
                                         "        ", second, " travels at ", op.textA, " mph and ", first, " at ",
                                         op.textB, " mph and ", second, " leaves", br, "        ", op.textD,
                                         " hours before ", first, ", how long before they meet?"});
    set.answer[category][2] = op.textC;
    putText(set.solution[2][1], {"Use the distance formula ( d=rt ) and LET X = TIME for ", first, " and", br,
                                 "        since ", second, " leaves ", op.textD,
                                 " hours before so that time is X + ", op.textD});
    putText(set.solution[2][2], {"Filling in the distance chart      DISTANCE  =    RATE   *    TIME", br, "     ",
                                 first, "'s  distance is          |   d1      ", op.textB, "X      |   ", op.textB,
                                 "    |    X   |", br, "     ", second, "'s distance is           |   d2  ",
                                 op.textA, "(X + ", op.textD, ")   |   ", op.textA, "    |  X + ", op.textD, " |"});
    putText(set.solution[2][3], {"                 and since the two distances add to ", apart, br,
                                 "                  TOTAL DISTANCE    =    DISTANCE1    +   DISTANCE2", br,
                                 "                       ", apart, "         =       ", op.textB, "X      +   ",
                                 op.textA, "(X + ", op.textD, ")"});
    return sound;
}

}  // namespace

bool buildMotionProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildRowingTrip(op, set);
    case 2: return buildLaterStart(op, set);
    }
    return false;
}

}  // namespace tutor
