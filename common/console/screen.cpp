/*
 * Keeps the cell grid, cursor, colours and viewport, and raises version_ when something visible
 * may have changed. Writing a character can end the line, which in turn can scroll the viewport.
 * The private helpers blankRow() and scrollViewport() leave version_ to their callers.
 */
#include "common/console/screen.hpp"

#include <algorithm>

namespace common {

namespace {
int clampRow(int r) { return std::clamp(r, 1, Screen::rows); }
}  // namespace

// Affects cells written or blanked later, not those on display, so version_ stays; the border
// shows at once and does raise it.
void Screen::setColors(int fg, int bg) {
    fg_ = static_cast<std::uint8_t>(fg & 15);
    bg_ = static_cast<std::uint8_t>(bg & 15);
}

void Screen::setColors(int fg, int bg, int border) {
    setColors(fg, bg);
    if (border_ != (border & 15)) ++version_;
    border_ = static_cast<std::uint8_t>(border & 15);
}

void Screen::moveCursor(int row, int column) {
    row_ = clampRow(row);
    column_ = std::clamp(column, 1, columns);
    ++version_;
}

void Screen::blankRow(int row) {
    for (auto& c : cells_[row - 1]) c = Cell{' ', fg_, bg_};
}

void Screen::clearScreen() {
    for (int r = 1; r <= rows; ++r) blankRow(r);
    row_ = column_ = 1;
    ++version_;
}

void Screen::setViewport(int top, int bottom) {
    top_ = clampRow(top);
    // A bottom above the top gives a one-row viewport, so top_ <= bottom_ holds for the loops over
    // it.
    bottom_ = std::max(top_, clampRow(bottom));
    ++version_;
}

void Screen::clearViewport() {
    for (int r = top_; r <= bottom_; ++r) blankRow(r);
    row_ = top_;
    column_ = 1;
    ++version_;
}

void Screen::scrollViewport() {
    // Row r is at index r - 1, so cells_[r] is the row below it.
    for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
    blankRow(bottom_);
}

void Screen::lineEnd() {
    // A cursor below the viewport moves down without scrolling and stays on row 25 once there.
    if (row_ == bottom_) scrollViewport();
    else if (row_ < rows) ++row_;
    column_ = 1;
    ++version_;
}

void Screen::writeChar(std::uint8_t ch) {
    if (column_ > columns) lineEnd();
    cells_[row_ - 1][column_ - 1] = Cell{ch, fg_, bg_};
    ++column_;
    ++version_;
}

std::string Screen::rowText(int row) const {
    std::string s;
    for (const auto& c : cells_[row - 1]) s += static_cast<char>(c.ch);
    return s;
}

std::string Screen::rowTrimmed(int row) const {
    std::string s = rowText(row);
    // For a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string Screen::textAt(int row, int column, int length) const {
    return rowText(row).substr(static_cast<size_t>(column - 1), static_cast<size_t>(length));
}

}  // namespace common
