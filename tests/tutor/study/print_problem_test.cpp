#include "common/errors.hpp"
#include "tests/tutor/study/study_fixture.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int coin = 6;
const std::string sevenEmptyLines = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

struct PrintProblem : StudyTest {
    // Misses COIN type 2 three times and answers the print offer with "1".
    ProblemSet missAndPrint() {
        const ProblemSet next = nextProblems(coin);
        const std::string wrong = wrongAnswer(next.answer[coin][2]);
        h.keys.type("2");
        for (int i = 0; i < 3; ++i) h.keys.line(wrong);
        h.keys.type("1");
        drawWorkFrame(t);
        workProblem(t, coin);
        EXPECT_EQ(h.keys.pending(), 0u);
        return next;
    }
    static std::string printout(const ProblemSet& set, int category, int type) {
        std::string out = printedLines(" " + std::to_string(type) + ".)  " + set.statement[category][type]);
        for (int line = 1; line <= 3; ++line) out += printedLines(set.solution[type][line]);
        return out + sevenEmptyLines;
    }
};

}  // namespace

TEST_F(PrintProblem, EachMissedProblemIsAJobOfItsOwnWithoutPageEjects) {
    // Each job starts on a fresh sheet: the fifth is like the first, with no form feed
    // carried over from the lines of the jobs before it.
    std::vector<ProblemSet> printed;
    // While the spooler is waited for, the screen says so instead of the print offer.
    std::vector<std::string> duringTheWait;
    h.paper.onJob = [&](std::string_view) { duringTheWait = {h.row(20), h.row(21), h.row(22)}; };
    for (int i = 1; i <= 5; ++i) printed.push_back(missAndPrint());
    EXPECT_EQ(duringTheWait[0], "If there is NO PRINTER ATTACHED - it will take a few seconds - but the");
    EXPECT_EQ(duringTheWait[1], "program will continue - please be patient.");
    EXPECT_EQ(duringTheWait[2].find_first_not_of(' '), std::string::npos) << duringTheWait[2];
    ASSERT_EQ(h.paper.jobs.size(), 5u);
    ASSERT_EQ(printed[0].printLines[2], 8);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.paper.jobs[i], printout(printed[i], coin, 2));
        EXPECT_EQ(h.paper.jobs[i].find('\x0C'), std::string::npos);
    }
}

TEST_F(PrintProblem, PrinterFailureReachesTheCallerAfterScoring) {
    h.paper.failWith = common::err::outOfPaper;
    try {
        missAndPrint();
        FAIL() << "no error";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::outOfPaper);
    }
    EXPECT_EQ(t.counters.incorrectCount, 1);
    EXPECT_EQ(t.scores.wrongCount[coin][2], 1);
    EXPECT_TRUE(h.paper.jobs.empty());
}
