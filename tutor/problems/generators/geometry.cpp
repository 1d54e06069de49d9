// GEOMETRY (category 3): rectangles from their perimeter, angles of right triangles and
// complementary angles, and a leg from the hypotenuse.
#include <string>

#include "common/values.hpp"
#include "tutor/problems/exact.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

namespace {

// Builds five geometry word problems backwards: each builder starts from operands that already
// hold the answer, derives the givens to print, then writes the statement, answer and three
// solution steps into the set. The dispatcher at the end picks the builder by type and passes its
// verdict through. A false result means the operands make no sensible problem, yet the set may
// already hold text for it, so the caller must go by the return value and not by what the set
// contains.
constexpr int category = 3;

using common::Wide;

constexpr std::string_view br = lineBreak;
constexpr std::string_view deg = degreeSign;
constexpr std::string_view sq = squaredSign;

// Type 1: area of a rectangle whose length is G times its width F.
bool buildRectangleArea(const Operands& op, ProblemSet& set) {
    bool sound = op.F > 0 && op.G > 0;
    storeFormula(2 * wide(op.F) + 2 * wide(op.F) * wide(op.G));
    if (set.drops(sound)) return false;
    const Exact f = Exact::of(op.textF), g = Exact::of(op.textG);
    const NumberText perimeter = exactText(2 * f + 2 * f * g, sound);
    const NumberText area = exactText(f * g * f, sound);
    if (set.drops(sound)) return false;
    set.printLines[1] = 7;
    putText(set.statement[category][1], {" What is the area of a rectangle if one side is ", op.textG, " times the",
                                         br, "           other and the perimeter is ", perimeter, "."});
    set.answer[category][1] = area;
    putText(set.solution[1][1], {"First you should LET X = the other side as you know the least about it"});
    putText(set.solution[1][2], {"Use the FORMULA  P = 2L + 2W   first to find the length and width", br,
                                 "                ", perimeter, "= 2L + 2W where W=X and L=", op.textG,
                                 " times X"});
    putText(set.solution[1][3], {"After solving ", perimeter, "= 2X + 2(", op.textG, "X)  and finding the width = ",
                                 op.textF, " find the length", br,
                                 "  then use the FORMULA  AREA = L times W to find the answer of the question."});
    return sound;
}

// Type 2: width D of a rectangle whose length is G more than E times the width.
bool buildRectangleWidth(const Operands& op, ProblemSet& set) {
    bool sound = op.D > 0 && op.E > 0 && op.G > 0;
    storeFormula((wide(op.E) * wide(op.D) + wide(op.G)) * 2 + 2 * wide(op.D));
    if (set.drops(sound)) return false;
    const Exact d = Exact::of(op.textD);
    const NumberText perimeter = exactText((Exact::of(op.textE) * d + Exact::of(op.textG)) * 2 + 2 * d, sound);
    const NumberText width = textOf(readBack(op.textD));
    if (set.drops(sound)) return false;
    set.printLines[2] = 5;
    putText(set.statement[category][2], {" If the perimeter of a rectangle is ", perimeter, " and the length", br,
                                         "           is ", op.textG, " more than ", op.textE,
                                         " times the width, find the width."});
    set.answer[category][2] = width;
    putText(set.solution[2][1], {"First you should LET X = the width as you know the least about it"});
    putText(set.solution[2][2],
            {"LET ", op.textE, "X  + ", op.textG, " equal the length and use the formula P = 2L + 2W"});
    putText(set.solution[2][3],
            {perimeter, " = 2(X) + 2(", op.textE, "X + ", op.textG, ")  is the equation - solve for X"});
    return sound;
}

// Type 3: smallest angle of a right triangle whose other acute angle is A more.
bool buildRightTriangleAngle(const Operands& op, ProblemSet& set) {
    bool sound = op.A > 0 && op.A < 90;
    if (set.drops(sound)) return false;
    const NumberText angle = exactText((90 - Exact::of(op.textA)) / 2, sound);
    if (set.drops(sound)) return false;
    set.printLines[3] = 5;
    putText(set.statement[category][3], {" If one angle of a right triangle is ", op.textA, " more than the", br,
                                         "           other, what is the smallest angle?"});
    set.answer[category][3] = angle;
    putText(set.solution[3][1], {"First you should LET X = the smallest angle as you know the least about it"});
    putText(set.solution[3][2], {"A right triangle has one 90", deg, " and all 3 angles add up to 180", deg});
    putText(set.solution[3][3], {" The equation would be X + X + ", op.textA, " + 90", deg, " = 180", deg});
    return sound;
}

// Type 4: smallest of two complementary angles, X and 90 - X, the other A more than B
// times X; the answer is rounded to tenths. X is the smaller only when it is 45 or less.
bool buildComplementaryAngle(const Operands& op, ProblemSet& set) {
    bool sound = op.A > 0 && op.A < 90 && op.B > 0;
    if (set.drops(sound)) return false;
    // B = -1 leaves X out of the equation (share 0): no angle to give.
    const Exact share = 1 + Exact::of(op.textB);
    const Exact angle = (90 - Exact::of(op.textA)) / share;
    const Exact smaller = angle <= 45 ? angle : 90 - angle;
    const NumberText answer = roundedAnswer(smaller, 1, sound);
    // The hints let X be the smallest angle in X + BX + A = 90: the angle that equation
    // gives must be the smaller one.
    sound = sound && angle <= 45;
    if (set.drops(sound)) return false;
    set.printLines[4] = 6;
    putText(set.statement[category][4], {" What is the smallest of two complementary angles if one", br,
                                         "           of them is ", op.textA, " more than ", op.textB,
                                         " times the other?", br,
                                         "              (ROUND YOUR ANSWER TO THE NEAREST TENTH)"});
    if (share == 0) return false;
    set.answer[category][4] = answer;
    putText(set.solution[4][1], {"First you should LET X = the smallest angle as you know the least about it"});
    putText(set.solution[4][2], {"         Complementary angles are angles that add up to 90", deg});
    putText(set.solution[4][3], {"           The equation is X + ", op.textB, "X + ", op.textA, " = 90", deg});
    return sound;
}

// Type 5: the larger leg A of a right triangle from the square of the hypotenuse and
// the sum of the legs.
bool buildLargerLeg(const Operands& op, ProblemSet& set) {
    bool sound = op.B > 0;
    storeFormula(wide(op.A) * wide(op.A) + wide(op.B) * wide(op.B));
    storeFormula(wide(op.A) + wide(op.B));
    if (set.drops(sound)) return false;
    const Exact a = Exact::of(op.textA), b = Exact::of(op.textB);
    const NumberText square = exactText(a * a + b * b, sound);
    const NumberText sum = exactText(a + b, sound);
    // The squares and coefficients exactly, from the square and the sum as shown.
    const Exact shownSum = Exact::of(sum), shownSquare = Exact::of(square);
    const Exact constant = shownSum * shownSum - shownSquare;
    const NumberText sumSquared = exactText(shownSum * shownSum, sound);
    const NumberText twiceSum = exactText(2 * shownSum, sound);
    const NumberText constantText = exactText(constant, sound), halfConstant = exactText(constant / 2, sound);
    const NumberText sumText = exactText(shownSum, sound);
    if (set.drops(sound)) return false;
    set.printLines[5] = 9;
    putText(set.statement[category][5], {" The square of the hypotenuse of a triangle is ", square,
                                         ". Find the larger", br,
                                         "        of the two sides if the sum of the other two sides is ", sum,
                                         "."});
    set.answer[category][5] = textOf(readBack(op.textA));
    putText(set.solution[5][1], {"First LET X = the either of the two sides and (", sum, " - X ) is the other"});
    putText(set.solution[5][2], {" Use the Pythagorean Theorem where a", sq, " + b", sq, " = c", sq,
                                 " substituting", br, "                        X", sq, " + (", sum, " - X)", sq,
                                 " = ", square});
    putText(set.solution[5][3],
            {"        Correctly squaring the binomial gives this equation -", br,
             "     X", sq, " + ", sumSquared, " - ", sum, "X - ", sum, "X + X", sq, " = ", square,
             " and then combine like terms", br,
             "      which is 2X", sq, " - ", twiceSum, "X + ", constantText,
             " = 0 dividing each term by two and then factor", br,
             "    X", sq, " - ", sumText, "X + ", halfConstant, " = 0 becomes ( X - ",
             op.textA, ")( X - ", op.textB, ") = 0 (solve for each factor)"});
    return sound;
}

}  // namespace

// No geometry builder changes op; they take it as const, though this function receives it as
// modifiable.
bool buildGeometryProblem(int type, Operands& op, ProblemSet& set) {
    switch (type) {
    case 1: return buildRectangleArea(op, set);
    case 2: return buildRectangleWidth(op, set);
    case 3: return buildRightTriangleAngle(op, set);
    case 4: return buildComplementaryAngle(op, set);
    case 5: return buildLargerLeg(op, set);
    }
    // A type outside 1 to 5 leaves the set untouched.
    return false;
}

}  // namespace tutor
