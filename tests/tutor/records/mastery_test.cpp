// Mastery estimates against figures worked by hand. With start 0.2, learn 0.15, slip 0.1
// and guess 0.2, one step from P is: a right first try gives R = 0.9P / (0.9P + 0.2(1-P)),
// a miss gives R = 0.1P / (0.1P + 0.8(1-P)); then P' = R + 0.15(1-R).
#include <gtest/gtest.h>

#include <vector>

#include "tutor/problems/generators.hpp"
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

namespace tutor {
namespace {

Attempt attempt(int category, int type, int rightAtTry, int seconds = 60, std::string when = "2026-12-30 10:00:00",
                std::string session = "2026-12-30 09:55:00") {
    Attempt a;
    a.when = std::move(when);
    a.session = std::move(session);
    a.student = "Ann Lee";
    a.category = category;
    a.type = type;
    a.rightAtTry = rightAtTry;
    a.seconds = seconds;
    return a;
}

TEST(ProgressByType, EveryTypeInTutorOrderWithItsOwnSequence) {
    // NUMBER type 2: right, missed, right at the second try, right; COIN type 3 once right.
    // Only a first-try right counts as right; the two types do not mix.
    const std::vector<Attempt> attempts = {
        attempt(1, 2, 1, 30), attempt(6, 3, 1, 45), attempt(1, 2, 0, 100), attempt(1, 2, 1, 20),
        attempt(1, 2, 1, 50),
        // Not a type of the tutor: left out.
        attempt(3, 6, 1), attempt(0, 1, 1), attempt(11, 1, 1),
    };
    const std::vector<TypeProgress> p = progressByType(attempts);
    ASSERT_EQ(p.size(), 30u);
    size_t i = 0;
    for (int k = 1; k <= categoryCount; ++k)
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type, ++i) {
            EXPECT_EQ(p[i].category, k);
            EXPECT_EQ(p[i].type, type);
        }
    const TypeProgress& number2 = p[1];
    EXPECT_EQ(number2.worked, 4);
    EXPECT_EQ(number2.firstTryRight, 3);
    EXPECT_EQ(number2.seconds, 200);
    EXPECT_FLOAT_EQ(number2.mastery, static_cast<float>(4.81056 / 5.2036));
    EXPECT_FALSE(number2.mastered());
    const TypeProgress& coin3 = p[5 + 3 + 5 + 2 + 2 + 2];
    ASSERT_EQ(coin3.category, 6);
    EXPECT_EQ(coin3.worked, 1);
    EXPECT_FLOAT_EQ(coin3.mastery, 0.6f);
    EXPECT_FALSE(p[0].started());
    EXPECT_FLOAT_EQ(p[0].mastery, 0.2f);
    int worked = 0;
    for (const TypeProgress& tp : p) worked += tp.worked;
    EXPECT_EQ(worked, 5);
}

TEST(Weeks, MondaysAcrossMonthsYearsAndLeapDays) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-31 23:59:59", "2026-12-28"},  // Thursday
        {"2026-12-28", "2026-12-28"},           // a Monday is its own
        {"2027-01-03 00:00:00", "2026-12-28"},  // Sunday, over the new year
        {"2024-03-01", "2024-02-26"},           // over a leap day
        {"2000-03-05", "2000-02-28"},
        {"1970-01-01", "1969-12-29"},
        {"2026-02-29", ""},  // not a date
        {"2026-13-01", ""},
        {"26-12-31", ""},
        {"", ""},
    };
    for (const auto& [when, monday] : cases) EXPECT_EQ(mondayOf(when), monday) << when;
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(daysFromCivil(1969, 12, 31), -1);
    EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);  // 30 years, 7 leap days, Jan and Feb of a leap year
    EXPECT_EQ(daysFromCivil(2026, 12, 31), 20818);
    EXPECT_EQ(dateAfter("2024-02-26", 7), "2024-03-04");
    EXPECT_EQ(dateAfter("2027-01-04", -21), "2026-12-14");
}

TEST(Weeks, TheLastWeeksCountSessionsProblemsAndWork) {
    const std::vector<Attempt> attempts = {
        attempt(1, 1, 1, 60, "2026-12-14 10:00:00", "2026-12-14 09:00:00"),  // the oldest week of three
        attempt(1, 1, 1, 60, "2026-12-21 10:00:00", "2026-12-21 09:00:00"),
        attempt(1, 1, 0, 90, "2026-12-27 23:00:00", "2026-12-27 22:00:00"),  // Sunday of the same week
        attempt(1, 1, 1, 30, "2026-12-28 00:10:00", "2026-12-27 22:00:00"),  // that session, past midnight
        attempt(1, 1, 2, 15, "2026-12-29 10:00:00", "2026-12-29 09:00:00"),
        attempt(1, 1, 1, 10, "2027-01-04 10:00:00", "2027-01-04 09:00:00"),  // after today
    };
    const std::vector<WeekFigures> weeks = lastWeeks(attempts, "2026-12-31", 3);
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0].monday, "2026-12-14");
    EXPECT_EQ(weeks[0].problems, 1);
    EXPECT_EQ(weeks[1].monday, "2026-12-21");
    EXPECT_EQ(weeks[1].sessions, 2);
    EXPECT_EQ(weeks[1].problems, 2);
    EXPECT_EQ(weeks[1].firstTryRight, 1);
    EXPECT_EQ(weeks[1].seconds, 150);
    EXPECT_EQ(weeks[2].monday, "2026-12-28");
    EXPECT_EQ(weeks[2].sessions, 2);
    EXPECT_EQ(weeks[2].problems, 2);
    EXPECT_EQ(weeks[2].firstTryRight, 1);
    EXPECT_EQ(weeks[2].seconds, 45);
    const std::vector<WeekFigures> two = lastWeeks(attempts, "2026-12-31", 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].monday, "2026-12-21");
    EXPECT_EQ(two[0].problems, 2);
    EXPECT_TRUE(lastWeeks(attempts, "not a date", 4).empty());
}

}  // namespace
}  // namespace tutor
