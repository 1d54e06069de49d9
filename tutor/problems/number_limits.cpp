// The limits come from the draw rules of operands.cpp and the problems' own needs.
//
// Lowest seeds. The operands need F != B (so a seed of 1 fails with positive numbers only,
// where every base draw is 1) and I >= A, I being a multiple of B. With tenths I = b3 b2 / 100
// and A = 1 + b1 / 10, so b2 b3 >= 110 is needed: seed 11 at the least. With hundredths
// b2 b3 >= 10,100 is needed: seed 101 at the least, but there one draw in 500,000 meets it
// (near the go-back bound of operands.cpp); from 110 on one in 1,800 does. With positive and
// negative numbers AGE type 1 needs A > B > 0 and I >= A, which asks the same of the seed;
// its sign draws make it rarer, so tenths start at 12 and hundredths at 130.
//
// Highest seeds. Large operands make some problems rare: GEOMETRY types 3 and 4 need an angle
// A below 90, PERCENT type 2 profit and overhead below 100 percent together, WORK type 2 fewer
// hours worked first than the job takes (at most 21), and no number may need more than seven
// digits: every number worked out from the operands is shown exactly and every key is the
// exact answer, so with hundredths, whose products have four places or more, large seeds
// rarely give a problem (MOTION type 2, its distance apart from three products, is the
// rarest; at 300,000 it came once in 15,700 draws, at 50,000 with both signs once in
// 20,700). The highest seed is where the rarest problem still comes at least once in about
// 2,000 draws (measured over 200 to 20,000 problems), so that the redraw bound of
// generateProblemSet (100,000) is never met.
#include "tutor/problems/number_limits.hpp"

#include <array>

#include "common/values.hpp"

namespace tutor {

namespace {

struct Limits {
    float powerOfTen;
    const char* name;
    SeedRange positive;
    SeedRange withSigns;
};

constexpr std::array<Limits, 4> limits = {{
    {-2, "HUNDREDTHS", {110, 30000}, {130, 10000}},
    {-1, "TENTHS", {11, 30000}, {12, 5000}},
    {0, "ONES", {2, 3000}, {2, 700}},
    {1, "TENS", {2, 300}, {2, 70}},
}};

const Limits* limitsOf(float powerOfTen) {
    for (const Limits& l : limits)
        if (l.powerOfTen == powerOfTen) return &l;
    return nullptr;
}

}  // namespace

SeedRange workingSeeds(float signMode, float powerOfTen) {
    const Limits* l = limitsOf(powerOfTen);
    if (!l) return {1, 0};
    return signMode == 1 ? l->withSigns : l->positive;
}

bool settingsWork(const NumberSettings& settings) {
    return workingSeeds(settings.signMode, settings.powerOfTen).holds(settings.numberSeed);
}

std::string workingSeedsLine(float signMode, float powerOfTen) {
    const Limits* l = limitsOf(powerOfTen);
    if (!l) return " Choose the power of ten again";
    const SeedRange r = signMode == 1 ? l->withSigns : l->positive;
    return std::string(" With ") + l->name +
           (signMode == 1 ? " and POSITIVE and NEGATIVE numbers" : " and only POSITIVE numbers") +
           " use a seed from" + common::numberText(r.lowest) + " to" + common::numberText(r.highest);
}

}  // namespace tutor
