/*
 * Draws a menu and turns key presses into a choice. drawMenuScreen() paints everything and returns
 * the bar's row; that row and the item number then go to awaitMenuChoice(), which lets moveBar()
 * update both until RETURN or ESC ends the loop. No state is kept here, so the caller's two values
 * must stay in step: row = firstItemRow + item - 1.
 */
#include "common/menu/menu.hpp"

#include <array>

#include "common/version.hpp"

namespace common {

namespace {

constexpr char cornerTopLeft = '\xC9', cornerTopRight = '\xBB', cornerBottomLeft = '\xC8',
               cornerBottomRight = '\xBC', verticalBar = '\xBA', horizontalBar = '\xCD', teeLeft = '\xCC',
               teeRight = '\xB9';

// The notice of the title box: seven rows of 32 columns.
const std::array<const char*, 7> titleNotice = {
    "  Algebra word problems in ten  ",
    "  areas: read the key concept,  ",
    "  study worked examples, then   ",
    "  solve with three tries and a  ",
    "  hint after each wrong answer. ",
    "  Arrows move, RETURN chooses,  ",
    "  ESC goes back.                ",
};

std::string bar(int width) { return std::string(static_cast<size_t>(width), horizontalBar); }

}  // namespace

std::string MenuView::label(int i) const {
    if (i < 1 || i > itemCount()) return {};
    return labels[static_cast<size_t>(i - 1)];
}

int menuKeyCode(const std::string& keyText) {
    // The unsigned cast keeps codes above 127, such as scanCtrlPageUp (132), positive where char
    // is signed.
    return keyText.empty() ? 0 : static_cast<unsigned char>(keyText.back());
}

void drawMenuBox(Console& console, const MenuLayout& layout, const MenuView& menu) {
    const int w = layout.innerWidth;
    // In the default layout, n items put the ESC row at n + 6 and the last inner row at 2n + 1, so
    // fewer than five items need extraInnerRows to keep it inside the box.
    const int innerRows = 2 * menu.itemCount() + layout.extraInnerRows;
    console.reverse();
    console.print(std::string(1, cornerTopLeft) + bar(w) + cornerTopRight);
    for (int r = 0; r < innerRows; ++r) console.print(verticalBar + std::string(static_cast<size_t>(w), ' ') + verticalBar);
    console.print(std::string(1, cornerBottomLeft) + bar(w) + cornerBottomRight);
    console.normal();
    // Cuts the normal-coloured interior out of the reverse block. These positions are absolute
    // while the frame was printed from the cursor, so the cursor must start in the top left
    // corner.
    for (int r = 2; r <= 1 + innerRows; ++r) console.printAt(r, 2, std::string(static_cast<size_t>(w), ' '));
    drawMenuItems(console, layout, menu);
    drawTitleBox(console, layout.titleBoxRow, layout.titleBoxColumn);
}

void drawMenuItems(Console& console, const MenuLayout& layout, const MenuView& menu) {
    console.normal();
    console.printAt(layout.firstItemRow - 2, layout.column,
                    menu.title + "  { USE  " + "\x18" + " " + "\x19" + " to move }  ");
    const int n = menu.itemCount();
    // The extra pass, i = n + 1, gets an empty label and writes six blanks between the last item
    // and the ESC row.
    for (int i = 1; i <= n + 1; ++i)
        console.printAt(layout.firstItemRow + i - 1, layout.column, "   " + menu.label(i) + "   ");
    console.printAt(layout.firstItemRow + n + 1, layout.column, "  ESC  TO  EXIT  - RETURN TO SELECT");
}

void drawHighlight(Console& console, const MenuLayout& layout, const MenuView& menu, int menuItem, int barRow) {
    // Repainting the items in normal colours wipes the old bar, so its position need not be known.
    drawMenuItems(console, layout, menu);
    console.reverse();
    console.printAt(barRow, layout.column, "   " + menu.label(menuItem) + "   ");
}

int drawMenuScreen(Console& console, const MenuLayout& layout, const MenuView& menu, int menuItem) {
    console.normal();
    console.clearScreen();
    const int barRow = layout.firstItemRow + menuItem - 1;
    drawMenuBox(console, layout, menu);
    drawHighlight(console, layout, menu, menuItem, barRow);
    return barRow;
}

void moveBar(Console& console, const MenuLayout& layout, const MenuView& menu, int& menuItem, int& barRow,
             bool up) {
    const int last = layout.lastItemRow(menu.itemCount());
    if (up) {
        --barRow;
        --menuItem;
        // With six items from row 5, Up on item 1 gives row 4, which wraps to item 6 on row 10.
        if (barRow < layout.firstItemRow) {
            menuItem = menu.itemCount();
            barRow = last;
        }
    } else {
        ++barRow;
        ++menuItem;
        if (barRow > last) {
            menuItem = 1;
            barRow = layout.firstItemRow;
        }
    }
    drawHighlight(console, layout, menu, menuItem, barRow);
}

int awaitMenuChoice(Console& console, const MenuLayout& layout, const MenuView& menu, int& menuItem, int& barRow) {
    for (;;) {
        const int code = menuKeyCode(console.waitKey());
        if (code == keys::scanUp || code == keys::scanDown)
            moveBar(console, layout, menu, menuItem, barRow, code == keys::scanUp);
        else if (code == keys::codeReturn || code == keys::codeEscape)
            return code;
    }
}

void drawTitleBox(Console& console, int row, int column) {
    console.reverse();
    console.printAt(row, column, std::string(1, cornerTopLeft) + bar(32) + cornerTopRight);
    console.printAt(row + 1, column, std::string(1, verticalBar) + std::string(12, ' ') + "MERIDOX" +
                                         std::string(13, ' ') + verticalBar);
    const std::string version = "VERSION " MERIDOX_VERSION;
    // Halving rounds down and the right side takes the odd blank: 13 characters get 9 left and 10
    // right. The text must fit in 32, as the subtraction is unsigned.
    const size_t left = (32 - version.size()) / 2;
    console.printAt(row + 2, column, std::string(1, verticalBar) + std::string(left, ' ') + version +
                                         std::string(32 - version.size() - left, ' ') + verticalBar);
    console.printAt(row + 3, column, std::string(1, teeLeft) + bar(32) + teeRight);
    // The notice fills row + 4 to row + 10, so its row count, this limit and the bottom border at
    // row + 11 must change together.
    for (int i = 0; i < 7; ++i)
        console.printAt(row + 4 + i, column, std::string(1, verticalBar) + titleNotice[static_cast<size_t>(i)] + verticalBar);
    console.printAt(row + 11, column, std::string(1, cornerBottomLeft) + bar(32) + cornerBottomRight);
    console.normal();
}

}  // namespace common
