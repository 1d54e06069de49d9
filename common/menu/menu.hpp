// The menu component: a framed box with a title row, item rows, a highlight bar moved by
// the arrow keys (or H and P), and the ESC row; and the title box beside it.
#pragma once

#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "common/keys.hpp"

namespace common {

struct MenuLayout {
    int firstItemRow = 5;   // items stand on consecutive rows from here
    int column = 6;         // where the title row, the items and the ESC row start
    int innerWidth = 43;    // of the box
    int extraInnerRows = 0; // rows added to the box's 2 x itemCount inner rows
    int titleBoxRow = 1;
    int titleBoxColumn = 47;

    int lastItemRow(int itemCount) const { return firstItemRow + itemCount - 1; }
};

struct MenuView {
    std::string title;
    std::vector<std::string> labels;  // item i is labels[i - 1]
    int itemCount() const { return static_cast<int>(labels.size()); }
    // The label of item i; an item that does not exist has the empty label.
    std::string label(int i) const;
};

// The code of the last character of a key text (0 for the empty text): an ordinary key's
// character code (keys::codeReturn, keys::codeEscape) or an extended key's scan code. H and P
// have the codes of the Up and Down scan codes (keys::scanUp, keys::scanDown), so they move
// the bar as the arrows do.
int menuKeyCode(const std::string& keyText);

// Draws the box from the cursor (the screen has just been cleared), the items and the title box.
void drawMenuBox(Console& console, const MenuLayout& layout, const MenuView& menu);
void drawMenuItems(Console& console, const MenuLayout& layout, const MenuView& menu);
// The items, then the highlighted item in reverse; reverse stays selected.
void drawHighlight(Console& console, const MenuLayout& layout, const MenuView& menu, int menuItem, int barRow);
// Clears the screen in normal colours and draws the box, the title box and the items with
// `menuItem` highlighted; returns the bar's row. Reverse stays selected.
int drawMenuScreen(Console& console, const MenuLayout& layout, const MenuView& menu, int menuItem);
// Moves the bar one item up or down, wrapping around at both ends, and redraws.
void moveBar(Console& console, const MenuLayout& layout, const MenuView& menu, int& menuItem, int& barRow,
             bool up);
// Moves the bar on the arrow keys (and H, P) until RETURN or ESC and returns that key's code,
// keys::codeReturn or keys::codeEscape; every other key is ignored. The colours stay as the
// last drawing left them (reverse after a move).
int awaitMenuChoice(Console& console, const MenuLayout& layout, const MenuView& menu, int& menuItem, int& barRow);

// The title box, 34 columns by 12 rows from (row, column), in reverse; normal afterwards.
void drawTitleBox(Console& console, int row, int column);

}  // namespace common
