// Practice of what the student needs: the type it picks, and the run that works problems of
// it until mastery, then moves on.
#include <string>
#include <vector>

#include "tests/tutor/study/study_fixture.hpp"
#include "tutor/records/mastery.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

Attempt attempt(int category, int type, bool firstTryRight) {
    Attempt a;
    a.when = "2026-12-30 10:00:00";
    a.session = "2026-12-30 09:00:00";
    a.student = "Ann Lee";
    a.category = category;
    a.type = type;
    a.rightAtTry = firstTryRight ? 1 : 0;
    return a;
}

// `rights` first-try rights of every type of the tutor (3 master a type).
std::vector<Attempt> everyType(int rights) {
    std::vector<Attempt> out;
    for (int k = 1; k <= categoryCount; ++k)
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type)
            for (int i = 0; i < rights; ++i) out.push_back(attempt(k, type, true));
    return out;
}

std::vector<Attempt> operator+(std::vector<Attempt> a, const std::vector<Attempt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PracticeChoice, LowestMasteryNotMasteredAmongTheAreasOffered) {
    ClassSettings all;
    ClassSettings noNumber;
    noNumber.offered[1] = false;
    ClassSettings onlyLever;
    onlyLever.offered.fill(false);
    onlyLever.offered[10] = true;
    ClassSettings none;
    none.offered.fill(false);

    struct Case {
        const char* what;
        std::vector<Attempt> attempts;
        const ClassSettings& settings;
        int category, type;  // 0: nothing to practise
    };
    const Case cases[] = {
        {"nothing worked: every type ties at the start, the first wins", {}, all, 1, 1},
        {"a right lifts NUMBER 1 to 0.6: the next type at 0.2", {attempt(1, 1, true)}, all, 1, 2},
        {"a miss puts a later type below the start", {attempt(4, 2, false)}, all, 4, 2},
        {"two misses lower than one", {attempt(4, 2, false), attempt(7, 1, false), attempt(7, 1, false)}, all, 7, 1},
        {"an area not offered is passed over", {}, noNumber, 2, 1},
        {"lowest among the offered only", {attempt(1, 1, false)}, onlyLever, 10, 1},
        {"mastered types are passed over, the lowest of the rest",
         everyType(3) + std::vector<Attempt>{attempt(9, 3, false), attempt(9, 3, false), attempt(3, 2, false),
                                             attempt(6, 1, false), attempt(6, 1, true)},
         all, 9, 3},
        {"a tie between started types: the earlier area",
         everyType(3) + std::vector<Attempt>{attempt(8, 1, false), attempt(5, 2, false)}, all, 5, 2},
        {"a tie within an area: the earlier type",
         everyType(3) + std::vector<Attempt>{attempt(3, 4, false), attempt(3, 2, false)}, all, 3, 2},
        {"everything mastered", everyType(3), all, 0, 0},
        {"everything offered mastered, the rest not",
         std::vector<Attempt>{attempt(10, 1, true), attempt(10, 1, true), attempt(10, 1, true), attempt(10, 2, true),
                              attempt(10, 2, true), attempt(10, 2, true)},
         onlyLever, 0, 0},
        {"no area offered", {}, none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TypeProgress> progress = progressByType(c.attempts);
        const TypeProgress* choice = practiceChoice(progress, c.settings);
        if (c.category == 0) {
            EXPECT_EQ(choice, nullptr);
            continue;
        }
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->category, c.category);
        EXPECT_EQ(choice->type, c.type);
    }
}

}  // namespace
