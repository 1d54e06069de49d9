/*
 * Draws menus on a headless console, feeds scripted keys and reads the screen cells back. The
 * caller owns the chosen item and its screen row; moveBar and awaitMenuChoice change both by
 * reference, so the two must agree before the first call. The wait for Return or 1 is tested here
 * too, with the same key queue.
 */
#include "common/menu/menu.hpp"

#include <gtest/gtest.h>

#include "common/key_wait.hpp"
#include "common/version.hpp"
#include "support/console_fixture.hpp"
#include "common/keys.hpp"

using namespace common;

namespace {
// The number of labels sets the height of the box: five items fill rows 5 to 9 and put the bottom
// border on row 12.
MenuView menuOf(int n) {
    MenuView m{"   TEST MENU", {}};
    for (int i = 1; i <= n; ++i) m.labels.push_back("ITEM " + std::to_string(i));
    return m;
}
}  // namespace

TEST(Menu, BoxItemsAndTitleBoxLayout) {
    HeadlessConsole h;
    MenuLayout layout;
    MenuView m = menuOf(5);
    drawMenuBox(h.console, layout, m);
    EXPECT_EQ(h.cell(1, 1).ch, 0xC9);
    EXPECT_EQ(h.cell(1, 45).ch, 0xBB);
    EXPECT_EQ(h.cell(12, 1).ch, 0xC8);
    EXPECT_EQ(h.cell(12, 45).ch, 0xBC);
    EXPECT_EQ(h.cell(11, 1).ch, 0xBA);
    // At row 7 the right border is in reverse while the cell just inside it is normal.
    EXPECT_TRUE(h.isReverse(7, 45));
    EXPECT_TRUE(h.isNormal(7, 44));
    EXPECT_EQ(h.at(3, 6, 36), "   TEST MENU  { USE  \x18 \x19 to move }  ");
    EXPECT_EQ(h.at(5, 6, 12), "   ITEM 1   ");
    EXPECT_EQ(h.at(11, 6, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
    // Title box at row 1, column 47: 34 columns, 12 rows.
    EXPECT_EQ(h.cell(1, 47).ch, 0xC9);
    EXPECT_EQ(h.cell(1, 80).ch, 0xBB);
    EXPECT_EQ(h.at(2, 60, 7), "MERIDOX");
    // The literals join at compile time, and reading 11 cells leaves three for the version after
    // "VERSION ", so a longer version string needs a wider read.
    EXPECT_EQ(h.at(3, 58, 11), "VERSION " MERIDOX_VERSION);
    EXPECT_EQ(h.cell(4, 47).ch, 0xCC);
    EXPECT_EQ(h.cell(4, 80).ch, 0xB9);
    EXPECT_EQ(h.cell(12, 47).ch, 0xC8);
    EXPECT_TRUE(h.isReverse(8, 60));
    EXPECT_EQ(h.screen().border(), 7);
}

TEST(Menu, BarWrapsAroundInMenusOfFiveAndTen) {
    struct Case { int items; int lastRow; };
    // The last row is 5 + items - 1, so ten items end on row 14.
    for (Case c : {Case{5, 9}, Case{10, 14}}) {
        HeadlessConsole h;
        MenuLayout layout;
        MenuView m = menuOf(c.items);
        int item = 1, row = 5;
        moveBar(h.console, layout, m, item, row, true);
        EXPECT_EQ(item, c.items);
        EXPECT_EQ(row, c.lastRow);
        EXPECT_TRUE(h.isReverse(c.lastRow, 6));
        EXPECT_TRUE(h.isNormal(5, 6));
        moveBar(h.console, layout, m, item, row, false);
        EXPECT_EQ(item, 1);
        EXPECT_EQ(row, 5);
        EXPECT_TRUE(h.isReverse(5, 6));
        EXPECT_TRUE(h.isNormal(c.lastRow, 6));
        EXPECT_EQ(h.screen().foreground(), 0);  // reverse stays selected
    }
}

TEST(Menu, KeyCodeIsTheLastCharacter) {
    // The explicit length keeps the leading zero byte; without it the string would end there and
    // be empty.
    EXPECT_EQ(menuKeyCode(std::string("\0H", 2)), keys::scanUp);
    EXPECT_EQ(menuKeyCode("H"), keys::scanUp);
    EXPECT_EQ(menuKeyCode("P"), keys::scanDown);
    EXPECT_EQ(menuKeyCode("\r"), keys::codeReturn);
    EXPECT_EQ(menuKeyCode(""), 0);
}

TEST(KeyWait, OnlyReturnOrOneEndsIt) {
    HeadlessConsole h;
    h.keys.escape();
    h.keys.extended(common::keys::scanUp);
    h.keys.type("a2H");
    h.keys.type("1");
    EXPECT_EQ(waitReturnOrOne(h.console), "1");
    h.keys.type("x");
    h.keys.enter();
    EXPECT_EQ(waitReturnOrOne(h.console), "\r");
    // Nothing is pending, so the ignored keys were consumed and not left for the next reader.
    EXPECT_EQ(h.keys.pending(), 0u);
}

TEST(Menu, ChoiceLoopMovesTheBarUntilReturnOrEscape) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        int code, item;
    };
    const std::string up = keys::extended(keys::scanUp), down = keys::extended(keys::scanDown);
    const std::vector<Case> cases = {
        {"return at once", {"\r"}, keys::codeReturn, 1},
        {"escape at once", {"\x1b"}, keys::codeEscape, 1},
        {"arrows and H, P", {down, down, "P", up, "H", down, "\r"}, keys::codeReturn, 3},
        {"up wraps to the last item", {up, "\x1b"}, keys::codeEscape, 5},
        {"other keys ignored", {"x", "1", keys::extended(keys::scanLeft), " ", down, "\r"}, keys::codeReturn, 2},
    };
    for (const auto& c : cases) {
        HeadlessConsole h;
        MenuLayout layout;
        MenuView m = menuOf(5);
        // The row starts at the first item's row to match item 1.
        int item = 1, row = layout.firstItemRow;
        drawMenuBox(h.console, layout, m);
        for (const auto& k : c.keys) h.keys.key(k);
        h.keys.type("9");  // must stay unread
        EXPECT_EQ(awaitMenuChoice(h.console, layout, m, item, row), c.code) << c.what;
        EXPECT_EQ(item, c.item) << c.what;
        EXPECT_EQ(row, layout.firstItemRow + c.item - 1) << c.what;
        // One key left shows that the loop stops reading at Return or Escape.
        EXPECT_EQ(h.keys.pending(), 1u) << c.what;
        if (c.item != 1) {
            EXPECT_TRUE(h.isReverse(row, layout.column)) << c.what;
        }
    }
}
