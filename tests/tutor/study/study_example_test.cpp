/*
 * Runs the study of a worked example from the type picker to the closing key and checks where the
 * statement and the three solution lines land. The expected texts come from nextProblems, which
 * makes the coming draw on copies, so it has to be called before study advances the random source.
 * The queue holds the picker's digit first, then the key that ends the study screen. Leaving the
 * picker needs the digit alone.
 */
#include "tests/tutor/study/study_fixture.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int number = 1;
constexpr int coin = 6;

struct StudyExample : StudyTest {
    void study(int category) {
        drawWorkFrame(t);
        studyExample(t, category);
    }
};

}  // namespace

TEST_F(StudyExample, NumberTypeOneLayout) {
    const ProblemSet next = nextProblems(number);
    h.keys.type("1");
    h.keys.enter();
    study(number);
    EXPECT_EQ(t.counters.currentCategory, number);

    const auto& solution = next.solution[1];
    // These guards pin the shape of the generated text, since the rows below hold only for it.
    // From column 4, 74 characters end at column 77 and still fit the 80-column row.
    ASSERT_EQ(linesOf(solution[1]).size(), 1u);
    ASSERT_EQ(solution[1].size(), 74u);
    ASSERT_EQ(linesOf(solution[2]).size(), 1u);
    ASSERT_EQ(linesOf(solution[3]).size(), 2u);
    EXPECT_EQ(h.row(4), t.strings.doubleRule);
    // expectText returns the row after the text: a statement of two rows from row 5 gives 7, and
    // row 7 stays blank before the solution.
    EXPECT_EQ(expectText(5, 1, " 1.)  " + next.statement[number][1]), 7);
    EXPECT_EQ(h.row(7), "");
    EXPECT_EQ(expectText(8, 4, solution[1]), 9);
    EXPECT_EQ(expectText(9, 1, solution[2]), 10);
    EXPECT_EQ(expectText(10, 1, solution[3]), 12);
    EXPECT_EQ(h.row(12), "");
    EXPECT_EQ(h.row(19), t.strings.sunRule);
    EXPECT_EQ(h.row(20), "   Study this example Ann to see the strategies in");
    EXPECT_EQ(h.row(21), "doing this type of problem. Take NOTES!! Press ENTER to go on.");
    EXPECT_EQ(h.row(22), "");
}

TEST_F(StudyExample, NumberTypeFiveLayout) {
    const ProblemSet next = nextProblems(number);
    h.keys.type("5");
    // A "1" closes the study screen just as RETURN does in the test above.
    h.keys.key("1");
    study(number);

    const auto& solution = next.solution[5];
    ASSERT_EQ(linesOf(solution[1]).size(), 2u);
    ASSERT_EQ(linesOf(solution[3]).size(), 4u);
    EXPECT_EQ(expectText(5, 1, " 5.)  " + next.statement[number][5]), 7);
    // A solution line of two rows does not fit at column 4 and starts on the next row.
    EXPECT_EQ(h.row(8), "");
    EXPECT_EQ(expectText(9, 1, solution[1]), 11);
    // Each solution line starts on the row where the one before ended: two rows from 9 lead to 11,
    // one more to 12, and four more to 16.
    EXPECT_EQ(expectText(11, 1, solution[2]), 12);
    EXPECT_EQ(expectText(12, 1, solution[3]), 16);
    EXPECT_EQ(h.row(16), "");
}

TEST_F(StudyExample, StudiesTheListedProblemWithTheCurrentName) {
    const ProblemSet next = nextProblems(coin);
    h.keys.type("2");
    h.keys.escape();  // the wait takes only RETURN or 1
    h.keys.enter();
    study(coin);
    EXPECT_EQ(h.keys.pending(), 0u);
    // Listing the types writes the number into the stored statement itself, so the tutor's copy
    // differs from the foreseen one by this prefix.
    EXPECT_EQ(t.problems.statement[coin][2], " 2.)  " + next.statement[coin][2]);
    expectText(5, 1, t.problems.statement[coin][2]);

    // The next visit draws a new set; the prompt carries a name changed in between.
    t.settings.promptName = "Bartholomew";
    // The prompt is composed ahead of the screen, as in SetUp, so a changed name calls for
    // composing it again.
    composeStudyPrompt(t);
    const ProblemSet second = nextProblems(coin);
    EXPECT_NE(second.statement[coin][2], next.statement[coin][2]);
    h.keys.type("2");
    h.keys.enter();
    study(coin);
    // The new draw replaces the statement numbered on the first visit, so the prefix appears once
    // and does not pile up.
    expectText(5, 1, " 2.)  " + second.statement[coin][2]);
    EXPECT_EQ(h.row(20), "   Study this example Bartholomew to see the strategies in");
}

TEST_F(StudyExample, LeavingThePickerCountsNothing) {
    // COIN lists three types, so 4 is above the count and leaves the picker as 0 does.
    for (const char* key : {"0", "4"}) {
        h.keys.type(key);
        study(coin);
        EXPECT_EQ(h.keys.pending(), 0u);
        // The picker's list is still on the screen: no study screen was drawn.
        EXPECT_EQ(h.row(5), " 0.)  For NO selection");
        // The area counts as the current one even when no example was chosen.
        EXPECT_EQ(t.counters.currentCategory, coin);
    }
    EXPECT_EQ(t.counters.problemNumber, 0);
    EXPECT_EQ(t.counters.totalTries, 0);
    EXPECT_TRUE(h.paper.all().empty());
}
