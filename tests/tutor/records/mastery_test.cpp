// Mastery estimates against figures worked by hand. With start 0.2, learn 0.15, slip 0.1
// and guess 0.2, one step from P is: a right first try gives R = 0.9P / (0.9P + 0.2(1-P)),
// a miss gives R = 0.1P / (0.1P + 0.8(1-P)); then P' = R + 0.15(1-R).
#include <gtest/gtest.h>

#include <vector>

#include "tutor/records/mastery.hpp"

namespace tutor {
namespace {

constexpr bool R = true, W = false;

TEST(Mastery, SequencesAgainstHandFigures) {
    struct Case {
        std::vector<bool> answers;
        double expected;
    };
    const Case cases[] = {
        {{}, 0.2},
        // 0.18 / 0.34 = 9/17, plus 0.15 of 8/17: 10.2/17
        {{R}, 0.6},
        // 0.02 / 0.66, plus 0.15 of 0.64/0.66
        {{W}, 0.116 / 0.66},
        // from 0.6: 0.06 / 0.38 = 3/19, plus 0.15 of 16/19
        {{R, W}, 5.4 / 19},
        // from 5.4/19: 4.86 / (4.86 + 2.72) = 4.86/7.58, plus 0.15 of 2.72/7.58
        {{R, W, R}, 5.268 / 7.58},
        // from 5.268/7.58: 4.7412 / (4.7412 + 0.4624), plus 0.15 of 0.4624/5.2036
        {{R, W, R, R}, 4.81056 / 5.2036},
        // from 0.6: 0.54 / 0.62, plus 0.15 of 0.08/0.62
        {{R, R}, 0.552 / 0.62},
        // from 0.552/0.62: 0.4968 / 0.5104, plus 0.15 of 0.0136/0.5104
        {{R, R, R}, 0.49884 / 0.5104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.size());
        EXPECT_FLOAT_EQ(masteryAfter(c.answers), static_cast<float>(c.expected));
    }
}

TEST(Mastery, ThreeRightInARowMasterAndAMissUndoesIt) {
    EXPECT_LT(masteryAfter({R, R}), masteredAt);
    EXPECT_GE(masteryAfter({R, R, R}), masteredAt);
    // 0.977 after three: 0.0977 / (0.0977 + 0.0181) = 0.8435, plus 0.15 of the rest
    EXPECT_LT(masteryAfter({R, R, R, W}), masteredAt);
    EXPECT_GE(masteryAfter({R, R, R, W, R}), masteredAt);
    // The order counts, not only the number right.
    EXPECT_NE(masteryAfter({W, R, R}), masteryAfter({R, R, W}));
}

TEST(Mastery, TheParametersGiven) {
    // No learning: a right from 0.5 is 0.45 / (0.45 + 0.1) = 9/11 and stays there.
    const KnowledgeParameters noLearning{0.5f, 0.0f, 0.1f, 0.2f};
    EXPECT_FLOAT_EQ(masteryAfter({R}, noLearning), 9.0f / 11.0f);
    // Then a miss: 0.9/11 / (0.9/11 + 1.6/11) = 0.36
    EXPECT_FLOAT_EQ(masteryAfter({R, W}, noLearning), 0.36f);
    EXPECT_FLOAT_EQ(masteryStep(9.0f / 11.0f, false, noLearning), 0.36f);
}

}  // namespace
}  // namespace tutor
