// Where a problem's statement and solution lines stand on the work and study screens, so
// that none hides another: every line of the statement stays in sight while the hints come
// below it, all between the frame's top rule and the message area.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tutor {

inline constexpr int firstProblemRow = 5;  // below the frame's top rule at row 4
inline constexpr int lastProblemRow = 18;  // the frame's lower rule, above the message area

// A text printed after moving to (row, column): under the fitting rule of the print rules a
// text longer than the rest of the row starts at column 1 of the next row; rows longer than
// 80 characters go on on the next row. firstRow to lastRow are the rows it takes.
struct TextPlace {
    int row = 0;
    int column = 0;
    int firstRow = 0;
    int lastRow = 0;
};
TextPlace placeText(std::string_view text, int row, int column);

struct ProblemLayout {
    TextPlace statement;
    std::array<TextPlace, 3> solution;
    bool fits = false;  // every text within firstProblemRow to lastProblemRow
};

// The work screen: the statement from row 6 and solution lines 1 to 3 at rows 8, 10 and 13
// (column 4), as long as none of them meets the text above it; a solution line that would
// is moved down below it. When that runs past row 17 the solution lines follow one another
// without gaps, then the statement starts at row 5; row 18, the frame's lower rule, is
// never written (a problem that would need it does not fit).
ProblemLayout workScreenLayout(const std::string& statement, const std::array<std::string, 3>& solution);

// The study screen: the statement from row 5 and the three solution lines one after another
// from row 8 (column 4, the next ones from column 1), or right below the statement when it
// reaches row 8; without the gap when they would run past row 17, never on row 18.
ProblemLayout studyScreenLayout(const std::string& statement, const std::array<std::string, 3>& solution);

// The width of the picker's item number (« 5.)  ») that stands before a statement's first
// line on the work and study screens once a type is picked.
inline constexpr size_t itemNumberWidth = 6;

// Breaks each line of `text` that would run past the row at a blank instead of inside a
// word: a line longer than `width` columns (the first line: `firstWidth`) whose row would
// end inside a word has its last blank before that column turned into a line break. A row
// that ends at a blank anyway, or a word longer than the row, is left as it is.
void breakAtBlanks(std::string& text, size_t firstWidth, size_t width);

// Whether a statement (with the picker's item number in front) and its solution lines can
// be shown whole on both screens.
bool fitsOnScreens(std::string_view statement, const std::array<std::string_view, 3>& solution);

}  // namespace tutor
