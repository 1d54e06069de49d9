#include "tests/tutor/study/study_fixture.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int number = 1;
constexpr int coin = 6;

struct WorkProblem : StudyTest {
    // Queues the type digit and the typed lines, runs the WORK item of the category.
    void work(int category, int type, const std::vector<std::string>& lines, const std::string& last = "\r") {
        h.keys.type(std::to_string(type));
        for (const auto& line : lines) h.keys.line(line);
        if (!last.empty()) h.keys.key(last);
        drawWorkFrame(t);
        workProblem(t, category);
        EXPECT_EQ(h.keys.pending(), 0u);
    }
    std::string answerOf(int category, int type) const { return nextProblems(category).answer[category][type]; }
    // The screen while the answer after `wrongAnswers` wrong ones is awaited, each time from
    // the same random state, so the same problem.
    void reachTry(int category, int type, int wrongAnswers) {
        t.random.setState(start);
        const std::string wrong = wrongAnswer(answerOf(category, type));
        drawWorkFrame(t);
        h.keys.type(std::to_string(type));
        for (int i = 0; i < wrongAnswers; ++i) h.keys.line(wrong);
        runUntilWaiting([category](Tutor& tutor) { workProblem(tutor, category); });
    }
    std::uint32_t start = t.random.state();

    std::string workPrompt(const std::string& tries) const {
        return "   Use paper and pencil Ann to figure the answer then carefully\rtype in your answer. " + tries;
    }
};

}  // namespace

TEST(AnswerComparison, ByNumericValue) {
    struct Case {
        const char* answer;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {" 4", "4", true},         {" 4", "4.0", true},    {" 4", " 4 ", true},
        {" 4", "4 apples", true},  {" 4", "X = 4", false}, {" 4", "", false},
        {" 0", "", true},          {" 0", "X = 4", true},  {"-2.5", "-2.50", true},
        {" .25", ".25", true},     {" 4", "40", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRightAnswer(c.answer, c.typed), c.right) << "'" << c.answer << "' '" << c.typed << "'";
}

TEST_F(WorkProblem, NumberTypeOneScreenByTries) {
    const ProblemSet next = nextProblems(number);
    const auto& solution = next.solution[1];
    ASSERT_EQ(linesOf(solution[1]).size(), 1u);
    ASSERT_EQ(linesOf(solution[2]).size(), 1u);
    ASSERT_EQ(linesOf(solution[3]).size(), 2u);

    // The first answer awaited: statement from row 6, line 1 at row 8, the prompt below,
    // "? " at row 20, column 3.
    reachTry(number, 1, 0);
    EXPECT_EQ(h.row(5), "");
    EXPECT_EQ(expectText(6, 1, " 1.)  " + next.statement[number][1]), 8);
    expectText(8, 4, solution[1]);
    for (int r = 9; r <= 17; ++r) EXPECT_EQ(h.row(r), "") << r;
    EXPECT_EQ(h.row(20), "  ?");
    expectText(21, 1, workPrompt(" You have three more tries. "));
    EXPECT_EQ(h.screen().cursorRow(), 20);
    EXPECT_EQ(h.screen().cursorColumn(), 5);

    // After one wrong answer, line 2 at row 10 from column 4.
    reachTry(number, 1, 1);
    expectText(8, 4, solution[1]);
    EXPECT_EQ(h.row(9), "");
    expectText(10, 4, solution[2]);
    EXPECT_EQ(h.row(11), "");
    EXPECT_EQ(h.row(13), "");
    EXPECT_EQ(h.row(20), "  ?");
    expectText(21, 1, workPrompt(" That leaves two tries. "));

    // After two, the two rows of line 3 from column 1 of row 14.
    reachTry(number, 1, 2);
    expectText(6, 1, " 1.)  " + next.statement[number][1]);
    expectText(10, 4, solution[2]);
    EXPECT_EQ(h.row(13), "");
    EXPECT_EQ(expectText(14, 1, solution[3]), 16);
    EXPECT_EQ(h.row(16), "");
    expectText(21, 1, workPrompt(" This is your last try. "));
}

TEST_F(WorkProblem, NumberTypeFiveScreenByTries) {
    const ProblemSet next = nextProblems(number);
    const auto& solution = next.solution[5];
    ASSERT_EQ(linesOf(solution[1]).size(), 2u);
    ASSERT_EQ(linesOf(solution[2]).size(), 1u);
    ASSERT_EQ(linesOf(solution[3]).size(), 4u);

    reachTry(number, 5, 0);
    EXPECT_EQ(h.row(8), "");
    EXPECT_EQ(expectText(9, 1, solution[1]), 11);

    // Line 2 would stand at row 10 over the second row of line 1: it goes below it, from
    // column 4, and line 1 stays whole.
    reachTry(number, 5, 1);
    EXPECT_EQ(expectText(9, 1, solution[1]), 11);
    expectText(11, 4, solution[2]);

    reachTry(number, 5, 2);
    EXPECT_EQ(expectText(9, 1, solution[1]), 11);
    expectText(11, 4, solution[2]);
    EXPECT_EQ(expectText(14, 1, solution[3]), 18);
    EXPECT_EQ(h.row(18), t.strings.doubleRule);
}

// A statement of three rows (AGE type 1) stays whole: the first hint, at row 8 on a screen of
// two-row statements, goes to row 9, and the later hints keep their rows.
TEST_F(WorkProblem, AThreeRowStatementStaysInSightWithTheHintsBelow) {
    const ProblemSet next = nextProblems(2);
    const std::string statement = " 1.)  " + next.statement[2][1];
    const auto& solution = next.solution[1];
    ASSERT_EQ(linesOf(statement).size(), 3u);
    ASSERT_EQ(linesOf(solution[2]).size(), 2u);
    for (int wrong = 0; wrong <= 2; ++wrong) {
        SCOPED_TRACE(wrong);
        reachTry(2, 1, wrong);
        EXPECT_EQ(expectText(6, 1, statement), 9);
        expectText(9, 4, solution[1]);
        if (wrong >= 1) {
            EXPECT_EQ(expectText(11, 1, solution[2]), 13);
        }
        if (wrong >= 2) {
            EXPECT_EQ(expectText(14, 1, solution[3]), 16);
        } else {
            EXPECT_EQ(h.row(14), "");
        }
    }
}

// Four statement rows (PERCENT type 2) push every hint down; all of it fits above row 18.
TEST_F(WorkProblem, AFourRowStatementPushesTheHintsDown) {
    const ProblemSet next = nextProblems(8);
    const std::string statement = " 2.)  " + next.statement[8][2];
    const auto& solution = next.solution[2];
    ASSERT_EQ(linesOf(statement).size(), 4u);
    reachTry(8, 2, 2);
    EXPECT_EQ(expectText(6, 1, statement), 10);
    EXPECT_EQ(expectText(10, 1, solution[1]), 12);
    EXPECT_EQ(expectText(12, 1, solution[2]), 14);
    EXPECT_EQ(expectText(14, 1, solution[3]), 18);
    EXPECT_EQ(h.row(18), t.strings.doubleRule);
}

TEST_F(WorkProblem, ThreeWrongAnswers) {
    const std::string answer = answerOf(coin, 2);
    ASSERT_NE(common::readNumber(answer), 0);
    work(coin, 2, {wrongAnswer(answer), "X = " + answer, ""});
    const auto& n = t.counters;
    EXPECT_EQ(n.problemNumber, 1);
    EXPECT_EQ(n.totalTries, 3);
    EXPECT_EQ(n.incorrectCount, 1);
    EXPECT_EQ(n.correctCount, 0);
    EXPECT_EQ(n.percentCorrect, 0);
    EXPECT_EQ(t.scores.wrongCount[coin][2], 1);
    EXPECT_EQ(t.scores.rightCount[coin][2], 0);
    EXPECT_EQ(t.scores.percentRight[coin][2], 0);
    EXPECT_EQ(n.currentCategory, coin);

    // The answer, then the print offer; RETURN declined it.
    EXPECT_EQ(h.row(20), std::string(24, ' ') + "The answer ,Ann, is X = " + answer);
    EXPECT_EQ(h.row(21), "   Do you wish to have this problem printed out to save it for further study");
    EXPECT_EQ(h.row(22), std::string(24, ' ') + " 1 for YES - ENTER means NO");
    EXPECT_EQ(h.row(23), t.strings.sunRule);
    EXPECT_TRUE(h.paper.all().empty());
}

TEST_F(WorkProblem, RightAtTheSecondTry) {
    const std::string answer = answerOf(coin, 1);
    work(coin, 1, {wrongAnswer(answer), answer + " apples"}, "1");
    const auto& n = t.counters;
    EXPECT_EQ(n.problemNumber, 1);
    EXPECT_EQ(n.totalTries, 2);
    EXPECT_EQ(n.correctCount, 1);
    EXPECT_EQ(n.incorrectCount, 0);
    EXPECT_EQ(n.percentCorrect, 100);
    EXPECT_EQ(t.scores.rightCount[coin][1], 1);
    EXPECT_EQ(t.scores.wrongCount[coin][1], 0);
    EXPECT_EQ(t.scores.percentRight[coin][1], 100);

    // Line 2 (two rows, from row 11) was shown, line 3 not; the message area holds the praise.
    ASSERT_EQ(linesOf(t.problems.solution[1][2]).size(), 2u);
    expectText(11, 1, t.problems.solution[1][2]);
    EXPECT_EQ(h.row(13), "");
    EXPECT_EQ(h.row(14), "");
    EXPECT_EQ(h.row(20), "  Good, Ann, that's CORRECT!");
    EXPECT_EQ(h.row(21), "  " + t.messages(2));
    EXPECT_EQ(h.row(22), "");
}

TEST_F(WorkProblem, CommaIsAskedAgainWithoutATry) {
    const std::string answer = answerOf(coin, 3);
    const std::string wrong = wrongAnswer(answer);
    work(coin, 3, {wrong + "," + wrong, answer});
    EXPECT_EQ(t.counters.totalTries, 1);
    EXPECT_EQ(t.counters.correctCount, 1);
    // No hint was shown: line 1 takes rows 9 and 10, line 2 would start on row 11.
    ASSERT_EQ(linesOf(t.problems.solution[3][1]).size(), 2u);
    EXPECT_EQ(h.row(11), "");
}

TEST_F(WorkProblem, PercentRightThenOverall) {
    work(coin, 1, {answerOf(coin, 1)});
    EXPECT_EQ(t.scores.percentRight[coin][1], 100);
    EXPECT_EQ(t.counters.percentCorrect, 100);

    const std::string wrong = wrongAnswer(answerOf(coin, 1));
    work(coin, 1, {wrong, wrong, wrong});
    EXPECT_EQ(t.scores.percentRight[coin][1], 50);
    EXPECT_EQ(t.counters.percentCorrect, 50);
    EXPECT_EQ(t.counters.problemNumber, 2);
    EXPECT_EQ(t.counters.totalTries, 4);

    // Another type keeps its own percentage; the overall one counts both.
    work(coin, 3, {answerOf(coin, 3)});
    EXPECT_EQ(t.scores.percentRight[coin][3], 100);
    EXPECT_EQ(t.scores.percentRight[coin][1], 50);
    EXPECT_EQ(t.counters.percentCorrect, 67);
}

TEST_F(WorkProblem, LeavingThePickerChangesNoCounter) {
    for (const char* key : {"0", "4"}) {
        h.keys.type(key);
        drawWorkFrame(t);
        workProblem(t, coin);
        EXPECT_EQ(h.row(5), " 0.)  For NO selection");
    }
    EXPECT_EQ(t.counters.problemNumber, 0);
    EXPECT_EQ(t.counters.totalTries, 0);
}

TEST(UpdatePercentages, RoundsHalvesUp) {
    HeadlessConsole h;
    Tutor t(h.console);
    fillTables(t);
    struct Case {
        float right, wrong, percent;
    };
    for (const Case& c : {Case{1, 7, 13}, Case{1, 2, 33}, Case{2, 1, 67}, Case{1, 0, 100}, Case{0, 1, 0},
                          Case{1, 1, 50}, Case{7, 1, 88}}) {
        t.scores.rightCount[3][4] = c.right;
        t.scores.wrongCount[3][4] = c.wrong;
        t.counters.correctCount = c.right;
        t.counters.incorrectCount = c.wrong;
        updatePercentages(t, 3, 4);
        EXPECT_EQ(t.scores.percentRight[3][4], c.percent) << c.right << " of " << c.right + c.wrong;
        EXPECT_EQ(t.counters.percentCorrect, c.percent) << c.right << " of " << c.right + c.wrong;
    }
}

namespace {

common::ClockReading at(int day, int hour, int minute, int second) { return {2026, 12, day, hour, minute, second, 0}; }

}  // namespace

// Each problem worked becomes one attempt of the session's history: the clock read when the
// problem is shown and at each answer; a pause over 10 minutes is away, not work.
TEST_F(WorkProblem, EveryProblemWorkedIsRecorded) {
    struct Case {
        const char* what;
        int type;
        int wrongBefore;  // wrong answers before the right one; 3 = missed
        std::vector<common::ClockReading> clock;  // shown, then one per answer
        int rightAtTry, hints, seconds, away;
    };
    const Case cases[] = {
        {"right at once", 1, 0, {at(30, 14, 0, 0), at(30, 14, 1, 5)}, 1, 0, 65, 0},
        {"right at the second try", 2, 1, {at(30, 14, 0, 0), at(30, 14, 0, 40), at(30, 14, 1, 0)}, 2, 1, 60, 0},
        {"missed, with a pause of 600 s counted as work",
         1, 3, {at(30, 14, 0, 0), at(30, 14, 10, 0), at(30, 14, 10, 30), at(30, 14, 11, 0)}, 0, 2, 660, 0},
        {"a pause of 601 s is away",
         2, 2, {at(30, 14, 0, 0), at(30, 14, 0, 20), at(30, 14, 10, 21), at(30, 14, 10, 31)}, 3, 2, 30, 601},
        {"across midnight", 1, 1, {at(30, 23, 59, 50), at(31, 0, 0, 10), at(31, 0, 0, 15)}, 2, 1, 25, 0},
        {"a clock set back counts nothing", 1, 0, {at(30, 14, 0, 0), at(30, 13, 0, 0)}, 1, 0, 0, 0},
    };
    t.history.started = "2026-12-30 13:55:00";
    for (const auto& c : cases) {
        t.history.session.clear();
        const std::string answer = answerOf(coin, c.type);
        ASSERT_NE(common::readNumber(answer), 0);
        std::vector<std::string> typed(static_cast<size_t>(c.wrongBefore), "0");
        for (size_t i = 0; i < typed.size(); ++i) typed[i] = std::to_string(i);  // each wrong, each different
        if (c.wrongBefore < 3) typed.push_back(answer.substr(answer.find_first_not_of(' ')));
        h.clock.upcoming.assign(c.clock.begin(), c.clock.end());
        const ProblemSet next = nextProblems(coin);
        work(coin, c.type, typed);
        EXPECT_TRUE(h.clock.upcoming.empty()) << c.what;

        ASSERT_EQ(t.history.session.size(), 1u) << c.what;
        const Attempt& a = t.history.session[0];
        EXPECT_EQ(a.when, historyTime(c.clock.back())) << c.what;
        EXPECT_EQ(a.session, "2026-12-30 13:55:00") << c.what;
        EXPECT_EQ(a.student, "Ann Lee");
        EXPECT_EQ(a.category, coin);
        EXPECT_EQ(a.type, c.type);
        EXPECT_EQ(a.rightAtTry, c.rightAtTry) << c.what;
        EXPECT_EQ(a.hints, c.hints) << c.what;
        EXPECT_EQ(a.seconds, c.seconds) << c.what;
        EXPECT_EQ(a.awaySeconds, c.away) << c.what;
        EXPECT_EQ(a.typed, typed) << c.what;
        EXPECT_EQ(a.key, answer);
        // The statement as the work screen showed it, with the picker's number in front.
        EXPECT_EQ(a.statement, " " + std::to_string(c.type) + ".)  " + next.statement[coin][c.type]);
        const auto& s = next.solution[static_cast<size_t>(c.type)];
        EXPECT_EQ(a.solution, s[1] + "\x1f" + s[2] + "\x1f" + s[3]);
    }
    EXPECT_EQ(t.history.written, 0u);
}

TEST_F(WorkProblem, NamesAndTextsAreRecordedInUtf8) {
    t.settings.fullName = "Ren\x82 O\x9a";  // e with acute accent, U with diaeresis
    const std::string answer = answerOf(number, 1);
    const std::string typed = answer.substr(answer.find_first_not_of(' '));
    work(number, 1, {"\x82" "5", typed});
    ASSERT_EQ(t.history.session.size(), 1u);
    EXPECT_EQ(t.history.session[0].student, "Ren\xc3\xa9 O\xc3\x9c");
    EXPECT_EQ(t.history.session[0].typed, (std::vector<std::string>{"\xc3\xa9" "5", typed}));
}

// A caller that chooses the type works it the same way, recorded alike, without the picker.
TEST_F(WorkProblem, ATypeChosenByTheCallerIsWorkedAndRecorded) {
    const ProblemSet next = nextProblems(coin);
    const std::string answer = next.answer[coin][2];
    h.keys.line(wrongAnswer(answer));
    h.keys.line(answer);
    h.keys.key("\r");
    drawWorkFrame(t);
    generateProblemSet(t, coin);
    workProblemOfType(t, coin, 2);
    EXPECT_EQ(h.keys.pending(), 0u);
    EXPECT_EQ(t.scores.rightCount[coin][2], 1);
    EXPECT_EQ(t.counters.currentCategory, coin);
    ASSERT_EQ(t.history.session.size(), 1u);
    const Attempt& a = t.history.session[0];
    EXPECT_EQ(a.category, coin);
    EXPECT_EQ(a.type, 2);
    EXPECT_EQ(a.rightAtTry, 2);
    EXPECT_EQ(a.statement, next.statement[coin][2]);
    expectText(6, 1, next.statement[coin][2]);
}

// MOTION type 2 with hundredths and the highest seed: long hint lines break at blanks and
// all three hints stay between the frame's rules; the lower rule at row 18 stays whole.
TEST_F(WorkProblem, HintsOfLargeHundredthsStayInsideTheFrame) {
    static_cast<NumberSettings&>(t.settings) = {.numberSeed = 30000, .signMode = 0, .powerOfTen = -2};
    for (int problem = 0; problem < 12; ++problem) {
        SCOPED_TRACE(problem);
        const ProblemSet next = nextProblems(4);
        reachTry(4, 2, 2);
        EXPECT_EQ(h.row(4), trimEnd(t.strings.doubleRule));
        EXPECT_EQ(h.row(18), trimEnd(t.strings.doubleRule));
        // Every row of the statement and the hints is shown inside the frame, and where a line
        // runs on to the next row it does so at a blank, never inside a word.
        std::string shown;
        for (int r = 5; r <= 17; ++r) shown += h.row(r) + "\n";
        for (const std::string& text : {" 2.)  " + next.statement[4][2], next.solution[2][1], next.solution[2][2],
                                        next.solution[2][3]})
            for (const std::string& line : linesOf(text))
                for (size_t at = 0; at < line.size(); at += 80) {
                    if (at > 0) {
                        EXPECT_TRUE(line[at - 1] == ' ' || line[at] == ' ') << line;
                    }
                    const std::string row = trimEnd(line.substr(at, 80));
                    if (row.find_first_not_of(' ') == std::string::npos) continue;
                    EXPECT_NE(shown.find(row.substr(row.find_first_not_of(' ')) + "\n"), std::string::npos) << row;
                }
        // The next problem: from where this generation left the source.
        start = t.random.state();
    }
}
