// Practice of what the student needs: the type it picks, and the run that works problems of
// it until mastery, then moves on.
#include <string>
#include <vector>

#include "tests/tutor/study/study_fixture.hpp"
#include "tutor/records/mastery.hpp"
#include "tutor/screens/records.hpp"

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

namespace {

// A session of practice from a history in which every type is mastered but COIN 1 (missed
// once: 0.176) and NUMBER 2 (not started: 0.2).
struct PracticeRun {
    HeadlessConsole h;
    Tutor t{h.console};
    // Each problem the run gives, in order: COIN 1 three times (0.566, 0.876, 0.974), then
    // NUMBER 2 three times (0.6, 0.890, 0.977). COIN 1 is kept after its first right
    // although NUMBER 2 is then lower: a type is practised until it is mastered.
    const std::vector<std::pair<int, int>> problems = {{6, 1}, {6, 1}, {6, 1}, {1, 2}, {1, 2}, {1, 2}};

    PracticeRun() {
        fillTables(t);
        t.settings.firstName = t.settings.promptName = "Ann";
        t.settings.lastName = "Lee";
        t.settings.fullName = "Ann Lee";
        for (const Attempt& a : everyType(3))
            if (!(a.category == 1 && a.type == 2) && !(a.category == 6 && a.type == 1)) t.history.earlier.push_back(a);
        t.history.earlier.push_back(attempt(6, 1, false));
    }

    // The answers of the problems the run will generate, drawn ahead on copies.
    std::vector<std::string> answers() const {
        common::RandomSource random = t.random;
        Operands operands = t.operands;
        ProblemSet set = t.problems;
        std::vector<std::string> out;
        for (auto [category, type] : problems) {
            generateProblemSet(category, t.settings, random, operands, set);
            out.push_back(set.answer[static_cast<size_t>(category)][static_cast<size_t>(type)]);
        }
        return out;
    }

    // Every key of the run with every answer right at the first try, step by step: a step
    // is one key or a typed line.
    std::vector<std::string> steps() const {
        const std::vector<std::string> right = answers();
        std::vector<std::string> out = {"\r"};  // RETURN at the naming of COIN 1
        for (size_t i = 0; i < right.size(); ++i) {
            out.push_back(right[i] + "\r");
            out.push_back("\r");  // at "Press RETURN to continue"
            out.push_back("\r");  // at the mastery now, or the mastered type
            if (i == 2) out.push_back("\r");  // at the naming of NUMBER 2
        }
        out.push_back("\r");  // at everything mastered
        return out;
    }

    // Queues the first `count` steps, then `more`.
    void queue(size_t count, const std::vector<std::string>& more = {}) {
        const std::vector<std::string> all = steps();
        for (size_t i = 0; i < count; ++i) h.keys.type(all[i]);
        for (const std::string& k : more) h.keys.key(k);
    }

    // Runs until the keys run out: the screen as it waits.
    void runUntilWaiting() { EXPECT_THROW(practiseWhatINeed(t), common::KeysExhausted); }

    std::vector<std::pair<int, int>> worked() const {
        std::vector<std::pair<int, int>> out;
        for (const Attempt& a : t.history.session) out.emplace_back(a.category, a.type);
        return out;
    }
};

const std::string goOn = "    RETURN to go on        ESC back to the menu";

TEST(Practice, WorksTheNeededTypeUntilMasteredThenMovesOn) {
    struct Stop {
        size_t steps;
        int row;
        std::string text;
        size_t worked;
    };
    const Stop stops[] = {
        {0, 20, "  Ann, you need most type 1 of the COIN PROBLEMS.", 0},
        {0, 21, "  Your mastery of it is 17 %; 95 % is mastered.", 0},
        {0, 22, goOn, 0},
        {1, 2, "  PRACTICE WHAT I NEED:  type 1 of the COIN PROBLEMS   mastery 17 %", 0},
        {1, 6, " 1.)", 0},  // the statement, numbered as in the type list
        {3, 20, "  Your mastery of type 1 of the COIN PROBLEMS is now 56 %.", 1},
        {3, 21, "  Another problem of this type comes next.", 1},
        {4, 2, "  PRACTICE WHAT I NEED:  type 1 of the COIN PROBLEMS   mastery 56 %", 1},
        {6, 20, "  Your mastery of type 1 of the COIN PROBLEMS is now 87 %.", 2},
        // Mastered at 0.974: said, then on to NUMBER 2, lower all along at 0.2.
        {9, 20, "  Well done, Ann! You have MASTERED type 1 of the COIN PROBLEMS.", 3},
        {9, 21, "  On to the next type you need.", 3},
        {10, 20, "  Ann, you need most type 2 of the NUMBER PROBLEMS.", 3},
        {10, 21, "  You have not worked it yet.", 3},
        {11, 2, "  PRACTICE WHAT I NEED:  type 2 of the NUMBER PROBLEMS   not started", 3},
        {14, 2, "  PRACTICE WHAT I NEED:  type 2 of the NUMBER PROBLEMS   mastery 60 %", 4},
        {13, 20, "  Your mastery of type 2 of the NUMBER PROBLEMS is now 60 %.", 4},
        {16, 20, "  Your mastery of type 2 of the NUMBER PROBLEMS is now 89 %.", 5},
        {19, 20, "  Well done, Ann! You have MASTERED type 2 of the NUMBER PROBLEMS.", 6},
        {20, 20, "  Well done, Ann! You have MASTERED every type of problem", 6},
        {20, 21, "  your class offers. MY PROGRESS in the FILE menu shows them all.", 6},
        {20, 22, "        Press RETURN to continue", 6},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.text);
        PracticeRun run;
        run.queue(stop.steps);
        run.runUntilWaiting();
        const std::string row = run.h.row(stop.row);
        EXPECT_EQ(stop.row == 6 ? row.substr(0, stop.text.size()) : row, stop.text);
        EXPECT_EQ(run.t.history.session.size(), stop.worked);
    }

    PracticeRun run;
    run.queue(run.steps().size());
    practiseWhatINeed(run.t);  // returns after everything mastered
    EXPECT_EQ(run.h.keys.pending(), 0u);
    EXPECT_EQ(run.worked(), run.problems);
    for (const Attempt& a : run.t.history.session) EXPECT_TRUE(a.firstTryRight());
    const auto progress = progressByType(studentAttempts(run.t.history, run.t.settings.fullName));
    EXPECT_EQ(practiceChoice(progress, run.t.classSettings), nullptr);
}

TEST(Practice, EscAtAnyQuestionGoesBack) {
    // At the naming of the type, and at the question after the first and the second problem.
    for (size_t steps : {0u, 3u, 6u}) {
        SCOPED_TRACE(steps);
        PracticeRun run;
        run.queue(steps, {"\x1b"});
        practiseWhatINeed(run.t);
        EXPECT_EQ(run.h.keys.pending(), 0u);
        EXPECT_EQ(run.t.history.session.size(), steps / 3);
    }
    // A missed problem keeps the type: its mastery falls and the same type comes next.
    PracticeRun run;
    const std::string wrong = wrongAnswer(run.answers()[0]);
    run.queue(1, {});
    run.h.keys.line(wrong);
    run.h.keys.line(wrong);
    run.h.keys.line(wrong);
    run.h.keys.enter();  // no print
    run.runUntilWaiting();
    ASSERT_EQ(run.t.history.session.size(), 1u);
    EXPECT_EQ(run.t.history.session[0].rightAtTry, 0);
    // 0.176 and a miss: 0.0176 / (0.0176 + 0.6594) = 0.026, then 0.172
    EXPECT_EQ(run.h.row(20), "  Your mastery of type 1 of the COIN PROBLEMS is now 17 %.");
}

TEST(Practice, ALongNameKeepsEachRowToItself) {
    PracticeRun run;
    run.t.settings.promptName = std::string(70, 'N');
    run.runUntilWaiting();
    EXPECT_EQ(run.h.row(20), "  " + std::string(70, 'N') + ", you");
    EXPECT_EQ(run.h.row(21), "  Your mastery of it is 17 %; 95 % is mastered.");
    EXPECT_EQ(run.h.row(23), std::string(79, '\x0F'));
}

TEST(Practice, NothingLeftToPractise) {
    struct Case {
        bool offered;
        const char* first;
    };
    for (const Case& c : {Case{true, "  Well done, Ann! You have MASTERED every type of problem"},
                          Case{false, "  Your class offers no area to practise."}}) {
        PracticeRun run;
        run.t.history.earlier = everyType(3);
        if (!c.offered) run.t.classSettings.offered.fill(false);
        run.runUntilWaiting();
        EXPECT_EQ(run.h.row(20), c.first);
        run.h.keys.enter();
        practiseWhatINeed(run.t);
        EXPECT_TRUE(run.t.history.session.empty());
    }
}

}  // namespace
