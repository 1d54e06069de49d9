/*
 * Fills the screen with a visible pattern, runs the drawing code over it and checks which cells
 * changed. Text and attribute are both compared, so a blank written in the wrong place shows up as
 * well as a missing one.
 */
#include "common/message_area.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/console/layout.hpp"
#include "support/console_fixture.hpp"

using namespace common;

namespace {

// A screen of X in reverse, so that every cell the clearing touches shows.
void fill(HeadlessConsole& h) {
    h.console.reverse();
    // Ending::None leaves the cursor move after column 80 waiting, so no extra line end follows a
    // full row.
    for (int r = 1; r <= 24; ++r) h.console.printAt(r, 1, std::string(80, 'X'), Ending::None);
    h.console.normal();
}

}  // namespace

TEST(MessageArea, ClearingTouchesTheSunRowsAndTheBlanksOnly) {
    for (int blanks : {layout::tutorMessageBlanks, layout::launcherMessageBlanks}) {
        HeadlessConsole h;
        fill(h);
        clearMessageArea(h.console, blanks);
        // The sun rows are 79 wide, so column 80 keeps its X.
        const std::string sun(79, '\x0F');
        EXPECT_EQ(h.screen().rowText(19), sun + "X") << blanks;
        EXPECT_EQ(h.screen().rowText(23), sun + "X") << blanks;
        // Row 20 from column 2; the line ends put rows 21 and 22 at column 1.
        EXPECT_EQ(h.screen().rowText(20), "X" + std::string(blanks, ' ') + std::string(79 - blanks, 'X')) << blanks;
        for (int r : {21, 22})
            EXPECT_EQ(h.screen().rowText(r), std::string(blanks, ' ') + std::string(80 - blanks, 'X')) << blanks;
        EXPECT_TRUE(h.isNormal(21, 1));
        // The first cell after the blanks is still in reverse, so the clearing stopped there.
        EXPECT_TRUE(h.isReverse(22, blanks + 1));
        EXPECT_EQ(h.screen().rowText(18), std::string(80, 'X'));
        EXPECT_EQ(h.screen().rowText(24), std::string(80, 'X'));
        EXPECT_EQ(h.screen().cursorRow(), 23);
        EXPECT_EQ(h.screen().cursorColumn(), 1);
    }
}

TEST(MessageArea, DialogueFrameIsTheTitleBoxAboveACleanMessageArea) {
    HeadlessConsole h;
    fill(h);
    drawDialogueFrame(h.console, layout::tutorMessageBlanks);
    EXPECT_EQ(h.cell(6, 22).ch, 0xC9);    // the title box's corners
    EXPECT_EQ(h.cell(17, 55).ch, 0xBC);
    EXPECT_EQ(h.row(5), "");
    EXPECT_EQ(h.row(18), "");
    EXPECT_EQ(h.row(20), "");
    // Column 80 is blank here, not X: the frame clears the old screen before the sun rows are
    // drawn.
    EXPECT_EQ(h.screen().rowText(19), std::string(79, '\x0F') + " ");
    EXPECT_TRUE(h.isNormal(20, 2));
}
