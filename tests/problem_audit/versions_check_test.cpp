// The check of lettered worksheet versions: problems read back from printed pages, versions
// that repeat each other or a problem, on hand-made versions and on the launcher's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/problem_audit/versions_check.hpp"
#include "tutor/records/worksheet_layout.hpp"

namespace {

tutor::WorksheetProblem problem(int number, const char* statement) {
    tutor::WorksheetProblem p;
    p.number = number;
    p.category = 1;
    p.type = 1;
    p.statement = statement;
    p.answer = " 3";
    return p;
}

// The problems come back from the pages as they were printed, whatever their number's
// width and however many lines they take.
TEST(VersionsCheck, ProblemsAreReadBackFromThePrintedSheet) {
    std::vector<tutor::WorksheetProblem> problems;
    for (int n = 1; n <= 12; ++n)
        problems.push_back(problem(n, n % 2 ? " The sum of two numbers is  7\r   and their difference  1."
                                            : " What three consecutive integers have the sum of  12?"));
    tutor::WorksheetHeading heading;
    heading.title = "T";
    heading.version = "B";
    const tutor::WorksheetParts parts =
        tutor::layoutWorksheetParts(heading, problems, [](int) { return std::string("NUMBER"); });
    const std::vector<std::string> read = audit::problemsOfSheet(parts.sheet);
    ASSERT_EQ(read.size(), 12u);
    EXPECT_EQ(read[0], " The sum of two numbers is  7\r   and their difference  1.");
    EXPECT_EQ(read[11], " What three consecutive integers have the sum of  12?");
}

TEST(VersionsCheck, RepeatedVersionsAndProblemsAreFound) {
    const std::vector<int> types = {11, 11, 14};
    const auto always = [](int, int) { return true; };
    const auto never = [](int, int) { return false; };
    // Three different versions, no problem twice: sound.
    audit::VersionsFinding f = audit::judgeVersions({{"a", "b", "c"}, {"b", "a", "c"}, {"d", "e", "f"}}, types, always);
    EXPECT_TRUE(f.sound());
    EXPECT_EQ(f.differentWorksheets, 3);
    // B = C: two different of three.
    f = audit::judgeVersions({{"a", "b", "c"}, {"d", "e", "f"}, {"d", "e", "f"}}, types, always);
    EXPECT_FALSE(f.sound());
    EXPECT_EQ(f.differentWorksheets, 2);
    // A problem twice in one version, where the setting has enough different ones.
    f = audit::judgeVersions({{"a", "a", "c"}}, types, always);
    EXPECT_FALSE(f.sound());
    EXPECT_EQ(f.repeatedProblems, 1);
    // Where it has not, the repeat is no fault.
    EXPECT_TRUE(audit::judgeVersions({{"a", "a", "c"}}, types, never).sound());
    // A sheet that does not hold the problems chosen is not taken as sound.
    EXPECT_FALSE(audit::judgeVersions({{"a", "b"}}, types, always).sound());
}

// The launcher's class worksheets at the starting settings: every version's sheet reads
// back as the 300 problems chosen (every type ten times), so the check judges them all.
TEST(VersionsCheck, ReadsTheLaunchersVersions) {
    const audit::VersionsFinding f = audit::checkVersions({.numberSeed = 10, .signMode = 0, .powerOfTen = 0}, 2, 26, 10,
                                                          [](int, int) { return false; });
    EXPECT_EQ(f.worksheets, 52);
    EXPECT_EQ(f.unreadable, 0);
    EXPECT_EQ(f.differentWorksheets, 52);
}

}  // namespace
