/*
 * Checks the lookups that turn a typed word into an area number and a number into its name and
 * title, and the helper that breaks a list of items into rows. These are plain calls on values, so
 * the tests share no state and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutor/problems/areas.hpp"

namespace tutor {
namespace {

// Matching is exact: small letters, a blank before or after, a leading zero or the full title all
// give 0, which stands for no area.
TEST(Areas, AWordNamesAnAreaByItsShortNameOrItsNumber) {
    const struct {
        const char* word;
        int category;
    } cases[] = {
        {"NUMBER", 1}, {"LEVER", 10}, {"INVESTMENT", 7}, {"7", 7}, {"10", 10},
        {"07", 0},     {"0", 0},      {"11", 0},         {"lever", 0}, {"", 0},
        {"NUMBER ", 0}, {" AGE", 0},  {"NUMBER PROBLEMS", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(categoryOf(c.word), c.category) << '"' << c.word << '"';
    EXPECT_EQ(categoryNamed("WORK"), 9);
    EXPECT_EQ(categoryNamed("9"), 0);  // names only
}

TEST(Areas, NamesAndTitlesAreEmptyOutsideTheTable) {
    EXPECT_EQ(areaName(3), "GEOMETRY");
    EXPECT_EQ(areaTitle(3), " GEOMETRY PROBLEMS");
    for (int k : {-1, 0, categoryCount + 1}) {
        EXPECT_EQ(areaName(k), "") << k;
        EXPECT_EQ(areaTitle(k), "") << k;
    }
    EXPECT_EQ(numberedAreaNames().front(), "1 NUMBER");
    EXPECT_EQ(numberedAreaNames().back(), "10 LEVER");
}

TEST(Areas, ItemsInRowsFillEachRowUpToTheWidth) {
    using Rows = std::vector<std::string>;
    EXPECT_EQ(itemsInRows(" HEAD:", {}, " ", 10), Rows{" HEAD:"});
    // " HEAD: AB" is 9 wide, " HEAD: AB C" 11: C starts a row of its own.
    EXPECT_EQ(itemsInRows(" HEAD:", {"AB", "C", "DE"}, " ", 9), (Rows{" HEAD: AB", " C DE"}));
    EXPECT_EQ(itemsInRows(" HEAD:", {"AB", "C", "DE"}, " ", 11), (Rows{" HEAD: AB C", " DE"}));
    // The width is inclusive: " H - A" is exactly 6 wide and fits. The separator is dropped where
    // a row breaks, and the new row starts with one blank.
    EXPECT_EQ(itemsInRows(" H", {"A", "B"}, " - ", 6), (Rows{" H - A", " B"}));
    // An item wider than a row still gets its row.
    EXPECT_EQ(itemsInRows(" H", {"LONGWORD", "X"}, " ", 5), (Rows{" H", " LONGWORD", " X"}));
}

}  // namespace
}  // namespace tutor
