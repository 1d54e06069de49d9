#include <gtest/gtest.h>

#include <algorithm>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "tests/tutor/records/records_fixture.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor::testing {
namespace {

const char* const names[] = {"",        "NUMBER PROBLEMS", "AGE PROBLEMS",        "GEOMETRY PROBLEMS",
                             "MOTION PROBLEMS", "MIXTURE PROBLEMS", "COIN PROBLEMS", "INVESTMENT PROBLEMS",
                             "PERCENT PROBLEMS", "WORK PROBLEMS", "LEVER PROBLEMS"};
const int typeCounts[] = {0, 5, 3, 5, 2, 2, 3, 2, 3, 3, 2};

std::string trimEnd(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The printer lines of a text: a new line at each line break, and after every 80th
// character of a line (so a line of exactly 80 is followed by an empty one).
std::vector<std::string> printerLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find('\r', start), text.size());
        const std::string piece = text.substr(start, end - start);
        size_t at = 0;
        do {
            lines.push_back(trimEnd(piece.substr(at, 80)));
            at += 80;
        } while (at < piece.size());
        if (!piece.empty() && piece.size() % 80 == 0) lines.push_back("");
        if (end == text.size()) return lines;
        start = end + 1;
    }
}

struct ScoreReport : RecordsTest {
    // The printer lines of a job that ends with the closing line (no form feed: the spooler
    // ends the last page), each line without its CR LF and trailing blanks, and without the
    // closing line's two empty lines (which are dropped where they fall past the end of a
    // full page).
    static std::vector<std::string> reportLines(const std::string& job) {
        EXPECT_FALSE(job.empty());
        if (job.empty()) return {};
        EXPECT_NE(job.back(), '\f');
        std::string body = job;
        std::erase(body, '\f');  // page breaks: pages() looks at them
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(trimEnd(body.substr(start, end - start)));
        EXPECT_EQ(start, body.size()) << "the report ends in the middle of a line";
        for (int i = 0; i < 2 && !lines.empty() && lines.back().empty(); ++i) lines.pop_back();
        return lines;
    }

    // The pages of a job, each as its lines.
    static std::vector<std::vector<std::string>> pages(const std::string& job) {
        std::vector<std::vector<std::string>> result(1);
        size_t start = 0;
        for (size_t end; (end = job.find_first_of("\r\f", start)) != std::string::npos;) {
            if (job[end] == '\f') {
                result.emplace_back();
                start = end + 1;
                continue;
            }
            result.back().push_back(trimEnd(job.substr(start, end - start)));
            start = end + 2;
        }
        return result;
    }

    // The lines of the report from the tutor's counts; with examples, each type's example
    // lines come from `statement`.
    std::vector<std::string> expectedLines(const ProblemSet* examples) const {
        std::vector<std::string> lines(5);
        lines.push_back(from(28, "An Overall Summary Sheet"));
        lines.push_back(from(30, "For Ann Lee"));
        lines.push_back(from(25, "On  at"));
        lines.push_back("            # RIGHT       # WRONG       PERCENT");
        lines.push_back(std::string(79, '_'));
        for (int k = 1; k <= 10; ++k) {
            lines.push_back(categoryRow(names[k]));
            for (int i = 1; i <= typeCounts[k]; ++i) {
                if (examples) {
                    // The number and ".)"; the statement is too long for the rest of that
                    // line, so it starts on the next one.
                    lines.push_back(" " + std::to_string(i) + " .)");
                    for (const auto& piece : printerLines(examples->statement[static_cast<size_t>(k)][static_cast<size_t>(i)]))
                        lines.push_back(piece);
                    lines.push_back(std::string(79, '_'));
                }
                lines.push_back(typeRow(std::to_string(i)));
            }
            lines.push_back(std::string(79, '='));
        }
        return lines;
    }
};

TEST_F(ScoreReport, WithoutExamplesSixtyLinesThenTheClosingLine) {
    keys.enter();
    EXPECT_EQ(run(printScoreReport), 0);
    EXPECT_EQ(row(1), "DO YOU WANT AN EXAMPLE OF EACH PROBLEM PRINTED 1 - YES  ENTER - NO");
    EXPECT_EQ(row(2), "If there is NO PRINTER ATTACHED - it will take a few seconds - but the");
    EXPECT_EQ(row(3), "program will continue - please be patient.");
    EXPECT_EQ(row(4), "");
    ASSERT_EQ(paper.jobs.size(), 1u);
    const auto lines = reportLines(paper.jobs[0]);
    EXPECT_EQ(paper.jobs[0].substr(paper.jobs[0].size() - 9), "===\r\n\r\n\r\n");
    EXPECT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines, expectedLines(nullptr));
    // The date line keeps its blanks up to the end of " at ".
    EXPECT_NE(paper.jobs[0].find(from(25, "On  at \r\n")), std::string::npos);
    EXPECT_EQ(t.counters.currentCategory, 11);
}

TEST_F(ScoreReport, WithExamplesAStatementAboveEveryTypeFromTenGenerations) {
    // The same ten generations on a second tutor, whose random source starts alike.
    common::ScriptedTerminal otherKeys;
    common::CapturePrinter otherPaper;
    common::MemoryFileSystem otherDisk;
    common::FixedClock otherClock;
    common::Console otherConsole{otherKeys, otherPaper, otherDisk, otherClock};
    Tutor reference{otherConsole};
    fillTables(reference);
    for (int k = 1; k <= 10; ++k) generateProblemSet(reference, k);

    t.scores.rightCount[2][3] = 4;
    keys.key("1");
    EXPECT_EQ(run(printScoreReport), 0);
    ASSERT_EQ(paper.jobs.size(), 1u);
    const auto lines = reportLines(paper.jobs[0]);
    auto want = expectedLines(&reference.problems);
    // AGE type 3 carries its count.
    const auto age3 = std::find(want.begin(), want.end(), categoryRow(names[2]));
    ASSERT_NE(age3, want.end());
    auto line = std::find(age3, want.end(), typeRow("3"));
    ASSERT_NE(line, want.end());
    *line = typeRow("3", "4");
    EXPECT_EQ(lines, want);
    EXPECT_GT(lines.size(), 60u + 30u * 4u);
    // Pages of at most 66 lines; every page after the first starts with a category or an
    // example, so no example is split from its score line.
    const auto sheets = pages(paper.jobs[0]);
    ASSERT_GE(sheets.size(), 3u);
    for (size_t p = 0; p < sheets.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_LE(sheets[p].size(), 66u);
        if (p + 1 < sheets.size()) {
            EXPECT_GT(sheets[p].size(), 40u);
        }
        EXPECT_FALSE(sheets[p].empty());  // no empty sheet, at the end either
        if (p > 0) {
            const std::string& first = sheets[p][0];
            EXPECT_TRUE(first.find("In the category of") != std::string::npos || first.find(" .)") == 2) << first;
        }
    }
    EXPECT_EQ(lines[11], " 1 .)");
    EXPECT_EQ(lines[12].substr(0, 27), " The sum of two numbers is ");
    for (int k = 1; k <= 10; ++k)
        for (int i = 1; i <= typeCounts[k]; ++i)
            EXPECT_EQ(t.problems.statement[static_cast<size_t>(k)][static_cast<size_t>(i)],
                      reference.problems.statement[static_cast<size_t>(k)][static_cast<size_t>(i)]);

    // RETURN at the next report prints it without examples again.
    keys.enter();
    EXPECT_EQ(run(printScoreReport), 0);
    ASSERT_EQ(paper.jobs.size(), 2u);
    EXPECT_EQ(reportLines(paper.jobs[1]).size(), 60u);
}

TEST_F(ScoreReport, PrinterFailureStopsTheReport) {
    paper.failWith = 27;
    keys.enter();
    // The failure goes on to the error trap; the report does not keep it.
    EXPECT_EQ(run(printScoreReport), 27);
}

TEST_F(ScoreReport, AReportCutShortByAFailurePrintsNothing) {
    // Examples that can never be generated (error 5) stop the report part-way.
    t.settings.numberSeed = 1;
    keys.key("1");
    EXPECT_EQ(run(printScoreReport), common::err::illegalFunctionCall);
    keys.enter();
    errorTrap(t, common::err::illegalFunctionCall, t.counters.menuItem, "");
    console.endPrintJob();
    EXPECT_TRUE(paper.jobs.empty());
}

}  // namespace
}  // namespace tutor::testing
