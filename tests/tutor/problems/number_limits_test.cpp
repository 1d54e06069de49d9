// The seeds that work with each sign mode and power of ten, pinned; and at the limits the
// settings give every problem, below the lowest ones worked out from the draw rules never.
#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/number_limits.hpp"

namespace tutor {
namespace {

struct Limit {
    float powerOfTen, signMode, lowest, highest;
};

const Limit limits[] = {
    {-2, 0, 110, 30000}, {-1, 0, 11, 30000}, {0, 0, 2, 3000}, {1, 0, 2, 300},
    {-2, 1, 130, 10000}, {-1, 1, 12, 5000},  {0, 1, 2, 700},  {1, 1, 2, 70},
};

TEST(NumberLimits, TheSeedsThatWork) {
    for (const Limit& l : limits) {
        SCOPED_TRACE(std::to_string(l.powerOfTen) + " " + std::to_string(l.signMode));
        const SeedRange r = workingSeeds(l.signMode, l.powerOfTen);
        EXPECT_EQ(r.lowest, l.lowest);
        EXPECT_EQ(r.highest, l.highest);
        EXPECT_TRUE(settingsWork({.numberSeed = l.lowest, .signMode = l.signMode, .powerOfTen = l.powerOfTen}));
        EXPECT_TRUE(settingsWork({.numberSeed = l.highest, .signMode = l.signMode, .powerOfTen = l.powerOfTen}));
        EXPECT_FALSE(settingsWork({.numberSeed = l.lowest - 0.5f, .signMode = l.signMode, .powerOfTen = l.powerOfTen}));
        EXPECT_FALSE(settingsWork({.numberSeed = l.highest + 1, .signMode = l.signMode, .powerOfTen = l.powerOfTen}));
        EXPECT_LE(workingSeedsLine(l.signMode, l.powerOfTen).size(), 79u);
    }
    EXPECT_TRUE(settingsWork(NumberSettings{}));  // the starting settings
    EXPECT_FALSE(settingsWork({.numberSeed = -10, .signMode = 0, .powerOfTen = 0}));
    EXPECT_FALSE(settingsWork({.numberSeed = 10, .signMode = 0, .powerOfTen = 2}));
    EXPECT_EQ(workingSeedsLine(0, -1), " With TENTHS and only POSITIVE numbers use a seed from 11 to 30000");
    EXPECT_EQ(workingSeedsLine(1, 1), " With TENS and POSITIVE and NEGATIVE numbers use a seed from 2 to 70");
}

// At both ends of every range each area gives its problems.
TEST(NumberLimits, EveryAreaComesAtTheLimits) {
    for (const Limit& l : limits)
        for (float seed : {l.lowest, l.highest}) {
            SCOPED_TRACE(std::to_string(l.powerOfTen) + " " + std::to_string(l.signMode) + " " + std::to_string(seed));
            const NumberSettings s{.numberSeed = seed, .signMode = l.signMode, .powerOfTen = l.powerOfTen};
            common::RandomSource random;
            Operands operands;
            ProblemSet set;
            for (int area = 1; area <= categoryCount; ++area)
                for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(generateProblemSet(area, s, random, operands, set)) << area;
        }
}

// Just below the lowest seeds the draw rules can never be met: with positive numbers a seed
// of 1 makes F equal B, tenths need b2 b3 >= 110 and hundredths b2 b3 >= 10,100 (so seeds
// of 10 and 100 fail), and with signs a seed of 1 never gives AGE type 1 (B > 0 and I >= A).
TEST(NumberLimits, BelowTheLowestSeedsNothingCanBeDrawn) {
    const struct {
        int area;
        NumberSettings settings;
    } cases[] = {
        {1, {.numberSeed = 1, .signMode = 0, .powerOfTen = 0}},
        {1, {.numberSeed = 10, .signMode = 0, .powerOfTen = -1}},
        {1, {.numberSeed = 100, .signMode = 0, .powerOfTen = -2}},
        {2, {.numberSeed = 1, .signMode = 1, .powerOfTen = 0}},
    };
    for (const auto& c : cases) {
        common::RandomSource random;
        Operands operands;
        ProblemSet set;
        try {
            generateProblemSet(c.area, c.settings, random, operands, set);
            ADD_FAILURE() << "drawn with seed " << c.settings.numberSeed;
        } catch (const common::ProgramError& e) {
            EXPECT_EQ(e.number(), common::err::illegalFunctionCall);
        }
    }
}

}  // namespace
}  // namespace tutor
