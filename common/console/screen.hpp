// The 25x80 cell model of the text screen: characters, colours, cursor, border and the
// scrolling text viewport. It knows nothing of terminals; a terminal device shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/console/layout.hpp"

namespace common {

struct Cell {
    std::uint8_t ch = ' ';  // code page 437
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

class Screen {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    // Positions are 1-based. The cursor column is 81 after a character went to column 80:
    // the move to the next row waits until another character comes.
    const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    std::uint8_t foreground() const { return fg_; }
    std::uint8_t background() const { return bg_; }
    std::uint8_t border() const { return border_; }
    int viewportTop() const { return top_; }
    int viewportBottom() const { return bottom_; }

    void setColors(int fg, int bg);
    void setColors(int fg, int bg, int border);
    void moveCursor(int row, int column);
    void clearScreen();
    void setViewport(int top, int bottom);
    void clearViewport();

    // Writes one glyph at the cursor and moves right (wrapping first when pending).
    void writeChar(std::uint8_t ch);
    // Column 1 of the next row; on the viewport's bottom row the viewport scrolls up.
    void lineEnd();

    // Grows with every change, so a device can tell whether to redraw.
    std::uint64_t version() const { return version_; }

    // Test helpers: a row's characters as bytes, and with trailing blanks removed.
    std::string rowText(int row) const;
    std::string rowTrimmed(int row) const;
    // `length` characters from a position.
    std::string textAt(int row, int column, int length) const;

private:
    void scrollViewport();
    void blankRow(int row);

    std::array<std::array<Cell, columns>, rows> cells_{};
    int row_ = 1, column_ = 1;
    std::uint8_t fg_ = 7, bg_ = 0, border_ = 0;
    int top_ = layout::viewportTop, bottom_ = layout::viewportBottom;
    std::uint64_t version_ = 0;
};

}  // namespace common
