#include <gtest/gtest.h>

#include "tests/tutor/records/records_fixture.hpp"

namespace tutor::testing {
namespace {

const char* const names[] = {"",        "NUMBER PROBLEMS", "AGE PROBLEMS",        "GEOMETRY PROBLEMS",
                             "MOTION PROBLEMS", "MIXTURE PROBLEMS", "COIN PROBLEMS", "INVESTMENT PROBLEMS",
                             "PERCENT PROBLEMS", "WORK PROBLEMS", "LEVER PROBLEMS"};

struct Row {
    int category;  // the category line of this category, or 0
    int type;      // a type line with zeros, or 0
};
constexpr Row rule{0, 0};  // the line of equals signs

std::string expected(const Row& r) {
    if (r.category) return RecordsTest::categoryRow(names[r.category]);
    if (r.type) return RecordsTest::typeRow(std::to_string(r.type));
    return std::string(79, '=');
}

struct ScoreSheet : RecordsTest {
    // Checks the rows from `first` on, and that the rows after them are empty.
    void expectRows(int first, const std::vector<Row>& rows) {
        int r = first;
        for (const Row& want : rows) {
            EXPECT_EQ(row(r), expected(want)) << "row " << r;
            ++r;
        }
        for (; r <= 25; ++r) EXPECT_EQ(row(r), "") << "row " << r;
    }
    void expectShortHeader() {
        EXPECT_EQ(row(1), from(28, "An Overall Summary Sheet"));
        EXPECT_EQ(row(2), "            # RIGHT       # WRONG       PERCENT");
        EXPECT_EQ(row(3), std::string(79, '_'));
    }
};

TEST_F(ScoreSheet, ThreePagesBrokenByTheLineCount) {
    // Page 1: the full header; a key other than RETURN or 1 does not turn the page.
    keys.type("x2");
    EXPECT_EQ(run(showScoreSheet), 0);
    EXPECT_EQ(keys.pending(), 0u);
    EXPECT_EQ(row(1), from(28, "An Overall Summary Sheet"));
    EXPECT_EQ(row(2), from(30, "For Ann Lee"));
    EXPECT_EQ(console.screen().textAt(3, 25, 8), "On  at  ");
    EXPECT_EQ(row(4), "            # RIGHT       # WRONG       PERCENT");
    EXPECT_EQ(row(5), std::string(79, '_'));
    expectRows(6, {{1, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, rule,  //
                   {2, 0}, {0, 1}, {0, 2}, {0, 3}, rule,                  //
                   {3, 0}, {0, 1}, {0, 2}});

    // Page 2: the short header, GEOMETRY again, up to INVESTMENT type 1 at row 23.
    keys.enter();
    EXPECT_EQ(run(showScoreSheet), 0);
    expectShortHeader();
    expectRows(4, {{3, 0}, {0, 3}, {0, 4}, {0, 5}, rule,  //
                   {4, 0}, {0, 1}, {0, 2}, rule,          //
                   {5, 0}, {0, 1}, {0, 2}, rule,          //
                   {6, 0}, {0, 1}, {0, 2}, {0, 3}, rule,  //
                   {7, 0}, {0, 1}});

    // Page 3: INVESTMENT again, then the rest.
    keys.enter();
    keys.key("1");
    EXPECT_EQ(run(showScoreSheet), 0);
    expectShortHeader();
    expectRows(4, {{7, 0}, {0, 2}, rule,                  //
                   {8, 0}, {0, 1}, {0, 2}, {0, 3}, rule,  //
                   {9, 0}, {0, 1}, {0, 2}, {0, 3}, rule,  //
                   {10, 0}, {0, 1}, {0, 2}, rule});

    // The last wait: RETURN returns, and the category loop has run out.
    keys.enter();
    keys.enter();
    keys.enter();
    t.counters.currentCategory = 4;
    try {
        showScoreSheet(t);
    } catch (const common::KeysExhausted&) {
        FAIL() << "the sheet did not return after its last page";
    }
    EXPECT_EQ(keys.pending(), 0u);
    EXPECT_EQ(t.counters.currentCategory, 11);
}

TEST_F(ScoreSheet, ASheetCutOffBeforeItsEndKeepsTheSummarysLastChoice) {
    // Cut off at the first page's wait, the sheet has not gone over every area.
    t.counters.currentCategory = 4;
    EXPECT_THROW(showScoreSheet(t), common::KeysExhausted);
    EXPECT_EQ(row(6), from(20, "In the category of  NUMBER PROBLEMS"));
    EXPECT_EQ(t.counters.currentCategory, 4);
}

TEST_F(ScoreSheet, CountsStandInTheirZonesWithDateAndTime) {
    t.scores.rightCount[1][1] = 100;
    t.scores.wrongCount[1][1] = 7;
    t.scores.percentRight[1][1] = 93;
    t.scores.rightCount[3][2] = 12345;
    t.scores.wrongCount[3][2] = 1;
    t.scores.percentRight[3][2] = 100;
    t.scores.scoreDate = "03-14-1991";
    t.scores.scoreTime = "09:26:53";
    t.settings.fullName = "Zo\x94 Lee";
    EXPECT_EQ(run(showScoreSheet), 0);
    EXPECT_EQ(row(2), from(30, "For Zo\x94 Lee"));
    EXPECT_EQ(row(3), from(25, "On 03-14-1991 at 09:26:53"));
    EXPECT_EQ(row(7), typeRow("1", "100", "7", "93"));
    EXPECT_EQ(row(20), typeRow("2", "12345", "1", "100"));
}

}  // namespace
}  // namespace tutor::testing
