// Where statements and solution lines stand on the work and study screens.
#include <gtest/gtest.h>

#include <string>

#include "tutor/problems/generators.hpp"
#include "tutor/problems/number_limits.hpp"
#include "tutor/problems/problem_layout.hpp"

namespace tutor {
namespace {

std::string lines(int count, size_t length) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\r" : "") + std::string(length, 'x');
    return text;
}

TEST(ProblemLayout, PlaceTextFollowsTheFittingRule) {
    const struct {
        std::string text;
        int column, firstRow, lastRow;
    } cases[] = {
        {std::string(77, 'x'), 4, 8, 8},      // fits from column 4
        {std::string(78, 'x'), 4, 9, 9},      // does not: column 1 of the next row
        {lines(2, 60), 4, 9, 10},             // several lines are longer than the row
        {std::string(148, 'x'), 6, 9, 10},    // a line longer than 80 goes on below
        {"\r" + lines(2, 40), 1, 8, 10},      // an empty first line takes its row
        {std::string(80, 'x') + "\rx", 1, 8, 9},  // a full row does not leave an empty one
    };
    for (const auto& c : cases) {
        TextPlace p = placeText(c.text, 8, c.column);
        EXPECT_EQ(p.firstRow, c.firstRow) << c.text;
        EXPECT_EQ(p.lastRow, c.lastRow) << c.text;
    }
}

TEST(ProblemLayout, WorkScreenKeepsItsRowsUnlessTextsMeet) {
    // Two statement rows and short hints: rows 8, 10 and 13 at column 4.
    ProblemLayout l = workScreenLayout(lines(2, 70), {lines(1, 60), lines(1, 60), lines(1, 60)});
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(l.statement.firstRow, 6);
    EXPECT_EQ(l.solution[0].row, 8);
    EXPECT_EQ(l.solution[1].row, 10);
    EXPECT_EQ(l.solution[2].row, 13);

    // Too much for rows 6 to 17 with the gaps: the hints follow one another.
    l = workScreenLayout(lines(3, 70), {lines(3, 70), lines(3, 70), lines(3, 70)});
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(l.statement.firstRow, 6);
    EXPECT_EQ(l.solution[0].firstRow, 9);
    EXPECT_EQ(l.solution[2].lastRow, 17);

    // Still too much: the statement starts at row 5. Row 18, the frame's lower rule, is
    // never written: what would need it does not fit.
    l = workScreenLayout(lines(3, 70), {lines(3, 70), lines(3, 70), lines(4, 70)});
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(l.statement.firstRow, 5);
    EXPECT_EQ(l.solution[2].lastRow, 17);
    EXPECT_FALSE(workScreenLayout(lines(3, 70), {lines(4, 70), lines(3, 70), lines(4, 70)}).fits);
    EXPECT_FALSE(workScreenLayout(lines(4, 70), {lines(4, 70), lines(3, 70), lines(4, 70)}).fits);
    EXPECT_FALSE(fitsOnScreens(lines(4, 70), {lines(4, 70), lines(3, 70), lines(4, 70)}));
}

// Lines break at a blank where their row would end inside a word; the first line leaves room
// for the item number.
TEST(ProblemLayout, LongLinesBreakAtBlanks) {
    struct Case { std::string in; std::string out; };
    const std::string words80 = std::string(76, 'a') + " bcd";        // 80: fits
    const std::string words81 = std::string(76, 'a') + " bcde";       // "bcde" would be cut
    const std::string atBlank = std::string(80, 'a') + " bcd";        // the row ends at a blank
    const std::string oneWord = std::string(90, 'a');                 // no blank to break at
    const Case cases[] = {
        {"x\r" + words80, "x\r" + words80},
        {"x\r" + words81, "x\r" + std::string(76, 'a') + "\rbcde"},
        {"x\r" + atBlank, "x\r" + atBlank},
        {"x\r" + oneWord, "x\r" + oneWord},
        // The first line: 74 columns after the item number « 5.)  ».
        {std::string(70, 'a') + " bcde", std::string(70, 'a') + "\rbcde"},
        {std::string(69, 'a') + " bcd", std::string(69, 'a') + " bcd"},
        // A long line broken twice.
        {"x\r" + std::string(78, 'a') + " " + std::string(78, 'b') + " cc", "x\r" + std::string(78, 'a') + "\r" +
                                                                                std::string(78, 'b') + "\rcc"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        breakAtBlanks(text, 74, 80);
        EXPECT_EQ(text, c.out);
    }
}

TEST(ProblemLayout, StudyScreenFollowsTheStatement) {
    ProblemLayout l = studyScreenLayout(lines(2, 70), {lines(1, 60), lines(1, 60), lines(2, 60)});
    EXPECT_EQ(l.statement.firstRow, 5);
    EXPECT_EQ(l.solution[0].row, 8);
    EXPECT_EQ(l.solution[0].column, 4);
    EXPECT_EQ(l.solution[1].firstRow, 9);
    EXPECT_EQ(l.solution[1].column, 1);
    EXPECT_EQ(l.solution[2].firstRow, 10);

    // A statement of four rows reaches row 8: the solution lines start below it.
    l = studyScreenLayout(lines(4, 70), {lines(1, 60), lines(1, 60), lines(2, 60)});
    EXPECT_EQ(l.solution[0].firstRow, 9);
}

// At the largest and smallest seeds that work, every problem generated fits both screens.
TEST(ProblemLayout, EveryGeneratedProblemFits) {
    for (float power : {-2.f, -1.f, 0.f, 1.f})
        for (float sign : {0.f, 1.f}) {
            const SeedRange r = workingSeeds(sign, power);
            for (float seed : {r.lowest, r.highest}) {
                NumberSettings s{.numberSeed = seed, .signMode = sign, .powerOfTen = power};
                common::RandomSource random;
                Operands operands;
                ProblemSet set;
                for (int area = 1; area <= categoryCount; ++area)
                    for (int i = 0; i < 5; ++i) {
                        generateProblemSet(area, s, random, operands, set);
                        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(area)]; ++type) {
                            const auto t = static_cast<size_t>(type);
                            EXPECT_TRUE(fitsOnScreens(set.statement[static_cast<size_t>(area)][t],
                                                      {set.solution[t][1], set.solution[t][2], set.solution[t][3]}))
                                << area << " " << type << " seed " << seed;
                        }
                    }
            }
        }
}

}  // namespace
}  // namespace tutor
