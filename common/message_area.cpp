/*
 * Draws the message area and the dialogue screen around it by printing straight to the console, so
 * each step starts from the cursor and colours the previous one left.
 */
#include "common/message_area.hpp"

#include <string>

#include "common/console/layout.hpp"
#include "common/menu/menu.hpp"

namespace common {

namespace {

constexpr int ruleWidth = 79;
constexpr char sunGlyph = '\x0F';

}  // namespace

void clearMessageArea(Console& console, int blanks) {
    const std::string sunRule(ruleWidth, sunGlyph);
    console.printAt(layout::sunRowAbove, 1, sunRule);
    console.printAt(layout::sunRowBelow, 1, sunRule);
    // Comes after both sun rows, because printing them moves the cursor and the blanks below start
    // wherever it stands.
    console.moveCursor(layout::messageTop, 2);
    // `blanks` must not be negative: the cast would make it a huge length and the string
    // constructor would throw.
    const std::string blankRow(static_cast<size_t>(blanks), ' ');
    for (int i = 0; i < layout::messageRows; ++i) console.print(blankRow);
}

void showPrinterWaitNotice(Console& console, int row) {
    console.printAt(row, 1, "If there is NO PRINTER ATTACHED - it will take a few seconds - but the");
    console.print("program will continue - please be patient.");
}

void drawDialogueFrame(Console& console, int messageBlanks) {
    console.clearScreen();
    drawTitleBox(console, layout::centredTitleBoxRow, layout::centredTitleBoxColumn);
    // drawTitleBox leaves normal colours, so the area is blanked in those, even if the screen was
    // cleared in others.
    clearMessageArea(console, messageBlanks);
}

}  // namespace common
