#include "common/errors.hpp"
#include "tests/tutor/study/study_fixture.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int coin = 6;
const std::string pageEject = "\r\n\r\n\x0C";
const std::string sevenEmptyLines = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

struct PrintProblem : StudyTest {
    // Misses COIN type 2 three times and answers the print offer with "1".
    ProblemSet missAndPrint() {
        const ProblemSet next = nextProblems(coin);
        const std::string wrong = wrongAnswer(next.answer[coin][2]);
        t.counters.menuItem = coin;
        h.keys.type("2");
        for (int i = 0; i < 3; ++i) h.keys.line(wrong);
        h.keys.type("1");
        drawWorkFrame(t);
        workProblem(t);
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

TEST_F(PrintProblem, MissedProblemsOnThePrinterWithPageEjects) {
    const ProblemSet first = missAndPrint();
    ASSERT_EQ(h.paper.jobs.size(), 1u);
    EXPECT_FALSE(h.paper.open);
    EXPECT_EQ(h.paper.jobs[0], printout(first, coin, 2));
    ASSERT_EQ(first.printLines[2], 8);
    EXPECT_EQ(t.pageLineCount, 15);

    // 15 lines each: the fifth would make 75 on the page, so a new page comes first.
    for (int i = 2; i <= 4; ++i) missAndPrint();
    EXPECT_EQ(t.pageLineCount, 60);
    for (const auto& job : h.paper.jobs) EXPECT_EQ(job.find('\x0C'), std::string::npos);
    const ProblemSet fifth = missAndPrint();
    ASSERT_EQ(h.paper.jobs.size(), 5u);
    EXPECT_EQ(h.paper.jobs[4], pageEject + printout(fifth, coin, 2));
    EXPECT_EQ(t.pageLineCount, 15);
    // Nothing was shown: the print offer is still on the screen.
    EXPECT_EQ(h.row(22), std::string(24, ' ') + " 1 for YES - ENTER means NO");
}

TEST_F(PrintProblem, PageLineCountOverTheRun) {
    t.counters.currentCategory = 1;
    t.counters.currentType = 4;
    t.problems.statement[1][4] = " 4.)  Statement\r  second row";
    t.problems.solution[4] = {"", "one", "two", "three\r  more"};
    t.problems.printLines[4] = 9;
    const std::string body = " 4.)  Statement\r\n  second row\r\none\r\ntwo\r\nthree\r\n  more\r\n" + sevenEmptyLines;

    // Exactly 66 still fits on the page.
    t.pageLineCount = 50;
    printProblem(t);
    EXPECT_EQ(t.pageLineCount, 66);
    printProblem(t);
    EXPECT_EQ(t.pageLineCount, 16);
    ASSERT_EQ(h.paper.jobs.size(), 2u);
    EXPECT_EQ(h.paper.jobs[0], body);
    EXPECT_EQ(h.paper.jobs[1], pageEject + body);

    // A problem longer than a page gets one new page, not an endless run of them.
    t.problems.printLines[4] = 60;
    printProblem(t);
    EXPECT_EQ(t.pageLineCount, 67);
    EXPECT_EQ(h.paper.jobs.back(), pageEject + body);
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
