/*
 * Drives a Screen through writes, cursor moves, colour changes and clears, then reads back cells,
 * rows and the cursor. Rows and columns count from 1, and a viewport includes both its first and
 * its last row.
 */
#include "common/console/screen.hpp"

#include <gtest/gtest.h>

using namespace common;

TEST(Screen, ReverseSetsTheBorderAndNormalLeavesIt) {
    Screen s;
    EXPECT_EQ(s.border(), 0);
    s.setColors(7, 0);
    EXPECT_EQ(s.border(), 0);
    s.setColors(0, 7, 7);
    EXPECT_EQ(s.border(), 7);
    s.setColors(7, 0);
    EXPECT_EQ(s.border(), 7);
    EXPECT_EQ(s.foreground(), 7);
    EXPECT_EQ(s.background(), 0);
}

TEST(Screen, ClearingTakesTheColoursInForce) {
    Screen s;
    s.setColors(0, 7, 7);
    s.clearScreen();
    EXPECT_EQ(s.cell(25, 80), (Cell{' ', 0, 7}));
    EXPECT_EQ(s.cursorRow(), 1);
    s.setColors(7, 0);
    s.setViewport(5, 17);
    s.moveCursor(9, 9);
    s.clearViewport();
    // Rows 4 and 18 border the viewport and keep 0 on 7 from the full clear; rows 5 and 17, its
    // own edges, take the newer 7 on 0.
    EXPECT_EQ(s.cell(4, 1), (Cell{' ', 0, 7}));
    EXPECT_EQ(s.cell(5, 1), (Cell{' ', 7, 0}));
    EXPECT_EQ(s.cell(17, 80), (Cell{' ', 7, 0}));
    EXPECT_EQ(s.cell(18, 1), (Cell{' ', 0, 7}));
    EXPECT_EQ(s.cursorRow(), 5);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, LineEndOnTheViewportBottomScrollsOnlyTheViewport) {
    Screen s;
    s.moveCursor(4, 1);
    s.writeChar('x');
    s.setViewport(5, 17);
    for (int r = 5; r <= 17; ++r) {
        s.moveCursor(r, 1);
        s.writeChar(static_cast<std::uint8_t>('a' + r - 5));
    }
    s.moveCursor(18, 1);
    s.writeChar('z');
    s.moveCursor(17, 3);
    s.lineEnd();
    // Row 5's 'a' is scrolled away, so 'b' takes its place, and row 17's 'm' moves up to 16.
    EXPECT_EQ(s.rowTrimmed(4), "x");
    EXPECT_EQ(s.rowTrimmed(5), "b");
    EXPECT_EQ(s.rowTrimmed(16), "m");
    EXPECT_EQ(s.rowTrimmed(17), "");
    EXPECT_EQ(s.rowTrimmed(18), "z");
    EXPECT_EQ(s.cursorRow(), 17);
}

TEST(Screen, WrapWaitsForTheNextCharacter) {
    Screen s;
    s.moveCursor(3, 80);
    s.writeChar('a');
    EXPECT_EQ(s.cursorRow(), 3);
    // Column 81 marks a pending wrap. The line end uses it up, so the cursor goes down one row,
    // not two.
    EXPECT_EQ(s.cursorColumn(), 81);
    s.lineEnd();
    EXPECT_EQ(s.cursorRow(), 4);
    s.moveCursor(3, 80);
    s.writeChar('a');
    s.writeChar('b');
    EXPECT_EQ(s.cell(4, 1).ch, 'b');
    EXPECT_EQ(s.cursorColumn(), 2);
}
