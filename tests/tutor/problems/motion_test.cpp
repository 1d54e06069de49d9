/*
 * Checks the two MOTION problems: rowing downstream and back in a given time, and two travellers
 * who meet after starting at different hours. Each test passes fixed values through generate and
 * reads the returned ProblemSet. Whole texts are compared once per type; the other tests look at
 * answers, signs, an empty name and the printer line counts.
 */
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int motion = 4;

// Accepts values rather than Operands, so the tests judge the finished set alone.
ProblemSet generate(const OperandValues& values) { return generatedBy(categoryNamed("MOTION"), values); }

}  // namespace

TEST(Motion, RowingDownAndBack) {
    const ProblemSet set = generate({.A = 8, .B = 3, .C = 1, .D = 1, .Q = 4});
    expectProblem(set, motion,
                  {1,
                   " A man can row his boat  8 mph in still water. How far can he go\r"
                   "            and return in a river flowing  3 mph in  4 hours?.\r"
                   "             (Round your answer to the nearest tenth of a mile)",
                   "Use the distance formula ( d=rt ) both distance down and back will be the\r"
                   "    same LET X = both distances and solve d1=r1*t1 and d2=r2*t2 both for TIME",
                   " Solving d1 for the time : t1 = d1/r1 & solving d2 for time : t2 = d2/r2\r"
                   "  and t1 = X/( 8+ 3) for downstream and t2 = X/( 8- 3) for upstream",
                   " The equation becomes TOTAL TIME  =   TIME1    +     TIME2\r"
                   "                           4   =   X/( 8+ 3)  +     X/( 8- 3)",
                   " 13.8", 9});  // 5 x 11 / 16 x 4 = 13.75, rounded half up
    expectOnlyOwnCellsWritten(set, motion, 2);
}

// Dick moves at A = 5 and Beth at B = 3. Beth's time C = 2 is the answer, and Dick's head start D
// = 4 makes his time 6, so the distance has to be 3 * 2 + 5 * 6 = 36 for the printed equation to
// hold.
TEST(Motion, TravellersWhoMeet) {
    const ProblemSet set = generate({.A = 5, .B = 3, .C = 2, .D = 4, .Q = 1, .K1 = 1, .K2 = 2});
    expectProblem(set, motion,
                  {2,
                   " If Beth and Dick live  36 miles apart, and\r"
                   "        Dick travels at  5 mph and Beth at  3 mph and Dick leaves\r"
                   "         4 hours before Beth, how long before they meet?",
                   "Use the distance formula ( d=rt ) and LET X = TIME for Beth and\r"
                   "        since Dick leaves  4 hours before so that time is X +  4",
                   "Filling in the distance chart      DISTANCE  =    RATE   *    TIME\r"
                   "     Beth's  distance is          |   d1       3X      |    3    |    X   |\r"
                   "     Dick's distance is           |   d2   5(X +  4)   |    5    |  X +  4 |",
                   "                 and since the two distances add to  36\r"
                   "                  TOTAL DISTANCE    =    DISTANCE1    +   DISTANCE2\r"
                   "                        36         =        3X      +    5(X +  4)",
                   " 2", 11});
}

TEST(Motion, AnswerCases) {
    struct Case { OperandValues values; const char* distance; const char* time; };
    // The distance is (A + B)(A - B) / (2A) * Q to the nearest tenth, and the time is C as given.
    // In the last row B = -3 only swaps the upstream and downstream speeds, so the distance stays
    // 13.8, while the negative C passes through to the answer.
    const Case cases[] = {
        {{.A = 8, .B = 3, .C = 2, .Q = 4}, " 13.8", " 2"},
        {{.A = 8, .B = 3, .C = 2, .Q = 0}, " 0", " 2"},
        {{.A = 5, .B = 3, .C = 7, .Q = 10}, " 16", " 7"},                 // 2 x 8 / 10 x 10
        {{.A = 1.5f, .B = .5f, .C = .3f, .Q = 3}, " 2", " .3"},           // 1 x 2 / 3 x 3
        {{.A = 8, .B = -3, .C = -6, .Q = 4}, " 13.8", "-6"},
    };
    for (const auto& c : cases) {
        const ProblemSet set = generate(c.values);
        EXPECT_EQ(set.answer[motion][1], c.distance) << c.values.A << " " << c.values.B << " " << c.values.Q;
        EXPECT_EQ(set.answer[motion][2], c.time);
    }
}

TEST(Motion, NegativeSpeedAndTheEmptyName) {
    // A negative B follows the formula's sign directly; name 11 leaves nothing in its place.
    const ProblemSet set = generate({.A = 8, .B = -3, .C = 2, .D = 1, .Q = 4, .K1 = 4, .K2 = 11});
    // Starts at the first \r, so the comparison covers the break and the second row. The minus
    // sign of B stands right behind the operator, which gives 8+-3 and 8--3.
    EXPECT_EQ(set.solution[1][2].substr(set.solution[1][2].find('\r')),
              "\r  and t1 = X/( 8+-3) for downstream and t2 = X/( 8--3) for upstream");
    // Covers the first row only. The empty name leaves its surrounding blanks, so two stand
    // together before "live".
    EXPECT_EQ(set.statement[motion][2].substr(0, set.statement[motion][2].find('\r')),
              " If Mark and  live  18 miles apart, and");  // -6 + 3 x 8
}

TEST(Motion, PrintLinesMatchTheScreenRows) {
    // The second set has negative speeds, an empty first name and a three-digit Q; the row counts
    // must hold for it too.
    const OperandValues cases[] = {
        {.A = 8, .B = 3, .C = 2, .D = 4, .Q = 4, .K1 = 1, .K2 = 2},
        {.A = -2, .B = -7, .C = -1, .D = 3, .Q = 100, .K1 = 11, .K2 = 10},
    };
    for (const auto& values : cases) expectPrintLinesMatchText(generate(values), motion, 2);
}

