// LEVER: a board balanced on a fulcrum, weight times distance equal on both sides.
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/generators/text_lines.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

constexpr int category = 10;

using common::Wide;

const std::string indent(11, ' ');

// The board in the diagrams: a rule of n dashes, n up to 42.
std::string_view dashes(size_t n) {
    static const std::string rule(42, '-');
    return std::string_view(rule).substr(0, n);
}

// A lb at B feet balanced by D lb; the distance for D to the tenth.
bool buildBalancingWeight(const Operands& op, ProblemSet& set) {
    bool sound = op.A > 0 && op.B > 0 && op.D > 0;
    if (set.drops(sound)) return false;
    // Not valid without a second weight.
    const NumberText distance = roundedAnswer(Exact::of(op.textA) * Exact::of(op.textB) / Exact::of(op.textD), 1, sound);
    if (set.drops(sound)) return false;
    set.printLines[1] = 9;
    putLines(set.statement[category][1], {
        {" If a ", op.textA, " lb. weight is ", op.textB, " feet from the fulcrum, how far from the"},
        {indent, "fulcrum would a ", op.textD, " lb. weight be to balance.(Round to tenths)"},
    });
    if (Exact::of(op.textD) == 0) return false;  // no second weight
    set.answer[category][1] = distance;

    putLines(set.solution[1][1], {
        {"LET X = the distance on the board from the fulcrum to the end for ", op.textD, " lb."},
        {"              and draw a diagram labeling the parts of the board"},
    });
    putLines(set.solution[1][2], {
        {"    W1          D1           D2        W2       this is how you would"},
        {"    ", dashes(42), "         set it up - the"},
        {"   ", op.textD, " lb.        X      ", "^", "   ", op.textB, " ft.    ", op.textA,
         " lb.    equation is   W1*D1 = W2*D2"},
    });
    putLines(set.solution[1][3], {
        {""},
        {"                 and the equation would be  ", op.textD, "X  =  (", op.textB, ")(", op.textA, ") and"},
        {"                        divide both sides by ", op.textD, " to solve for X"},
    });
    return sound;
}

// A C-meter board with A lb at one end and B lb at the other; the distance for B to the tenth.
bool buildFulcrumPlace(const Operands& op, ProblemSet& set) {
    bool sound = op.A > 0 && op.B > 0 && op.C > 0;
    if (set.drops(sound)) return false;
    const Exact a = Exact::of(op.textA);
    const NumberText distance = roundedAnswer(Exact::of(op.textC) / (a + Exact::of(op.textB)) * a, 1, sound);  // not valid for weights that cancel
    if (set.drops(sound)) return false;
    set.printLines[2] = 10;
    putLines(set.statement[category][2], {
        {" How far from the fulcrum on a ", op.textC, " meter board would a ", op.textB, " lb."},
        {indent, "      and a ", op.textA, " lb. weight be placed to balance."},
        {"         Find the distance for ", op.textB, " lb rounded to the nearest tenth."},
    });
    if (a + Exact::of(op.textB) == 0) return false;  // weights that cancel
    set.answer[category][2] = distance;

    putLines(set.solution[2][1], {
        {"LET X = distance from the fulcrum to the end of the board for ", op.textB, " lb."},
        {"              and draw a diagram labeling the parts of the board"},
    });
    putLines(set.solution[2][2], {
        {"   W1          D1           D2        W2       this is how you would"},
        {"    ", dashes(37), "        set it up with the"},
        {" ", op.textA, " lb.     ", op.textC, " - X     ", "^", "   X       ", op.textB,
         " lb.   equation  W1*D1 = W2*D2"},
    });
    putLines(set.solution[2][3], {
        {" The equation would be  ", op.textA, "(", op.textC, " - X )  =  ", op.textB,
         "X  - clear parentheses and      "},
        {"               solve for X by combining like terms across the equal sign."},
    });
    return sound;
}

}  // namespace

bool buildLeverProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildBalancingWeight(op, set);
    case 2: return buildFulcrumPlace(op, set);
    }
    return false;
}

}  // namespace tutor
