#include "tutor/problems/problem_layout.hpp"

#include "common/console/screen.hpp"


namespace tutor {

namespace {

constexpr int rowWidth = common::Screen::columns;

// The row of the cursor move that makes `text` start at `firstRow`.
int rowFor(std::string_view text, int firstRow, int column) {
    return column > 1 && static_cast<int>(text.size()) > 81 - column ? firstRow - 1 : firstRow;
}

// Where a screen wants the solution lines: rows (0: right after the one before) and columns.
struct Wanted {
    std::array<int, 3> row;
    std::array<int, 3> column;
};

// Lays out the statement moved to (statementRow, 6) and the solution lines where wanted,
// each pushed below the text above it; with `packed` every solution line follows the one
// before.
ProblemLayout layout(std::string_view statement, const std::array<std::string_view, 3>& solution, int statementRow,
                     const Wanted& wanted, bool packed, int lastRow) {
    ProblemLayout l;
    l.statement = placeText(statement, statementRow, 6);
    int next = l.statement.lastRow + 1;
    for (size_t k = 0; k < 3; ++k) {
        const int column = wanted.column[k];
        const int row = packed || wanted.row[k] == 0 ? rowFor(solution[k], next, column) : wanted.row[k];
        TextPlace p = placeText(solution[k], row, column);
        if (p.firstRow < next) p = placeText(solution[k], rowFor(solution[k], next, column), column);
        l.solution[k] = p;
        next = p.lastRow + 1;
    }
    l.fits = l.statement.firstRow >= firstProblemRow && next - 1 <= lastRow;
    return l;
}

// The first of three ever tighter layouts that fits, else the last; each is worked out only
// when the one before does not fit. None of them writes on the frame's lower rule.
ProblemLayout firstThatFits(std::string_view statement, const std::array<std::string_view, 3>& solution,
                            int statementRow, const Wanted& wanted) {
    ProblemLayout l = layout(statement, solution, statementRow, wanted, false, lastProblemRow - 1);
    if (l.fits) return l;
    l = layout(statement, solution, statementRow, wanted, true, lastProblemRow - 1);
    if (l.fits) return l;
    return layout(statement, solution, 4, wanted, true, lastProblemRow - 1);
}

// The screens' layouts of texts held anywhere.
ProblemLayout workLayout(std::string_view statement, const std::array<std::string_view, 3>& solution) {
    return firstThatFits(statement, solution, 5, {{8, 10, 13}, {4, 4, 4}});
}
ProblemLayout studyLayout(std::string_view statement, const std::array<std::string_view, 3>& solution) {
    // Lines 2 and 3 follow at column 1, where the line end of the one before leaves the cursor.
    return firstThatFits(statement, solution, 4, {{8, 0, 0}, {4, 1, 1}});
}

}  // namespace

TextPlace placeText(std::string_view text, int row, int column) {
    TextPlace p{row, column, row, row};
    int start = column;
    if (column > 1 && static_cast<int>(text.size()) > 81 - column) {
        p.firstRow = row + 1;
        start = 1;
    }
    int rows = 0;
    size_t begin = 0;
    for (;;) {
        size_t end = text.find('\r', begin);
        int length = static_cast<int>((end == std::string_view::npos ? text.size() : end) - begin);
        int taken = (start - 1 + length + rowWidth - 1) / rowWidth;
        rows += taken < 1 ? 1 : taken;
        if (end == std::string_view::npos) break;
        begin = end + 1;
        start = 1;
    }
    p.lastRow = p.firstRow + rows - 1;
    return p;
}

ProblemLayout workScreenLayout(const std::string& statement, const std::array<std::string, 3>& solution) {
    return workLayout(statement, {solution[0], solution[1], solution[2]});
}

ProblemLayout studyScreenLayout(const std::string& statement, const std::array<std::string, 3>& solution) {
    return studyLayout(statement, {solution[0], solution[1], solution[2]});
}

void breakAtBlanks(std::string& text, size_t firstWidth, size_t width) {
    size_t lineStart = 0;
    size_t lineWidth = firstWidth;
    for (;;) {
        size_t end = text.find('\r', lineStart);
        if (end == std::string::npos) end = text.size();
        // The rows of this line, each `lineWidth` wide.
        size_t rowStart = lineStart;
        while (end - rowStart > lineWidth) {
            const size_t cut = rowStart + lineWidth;  // the first character of the next row
            if (text[cut - 1] == ' ' || text[cut] == ' ') {
                rowStart = cut;
                lineWidth = width;
                continue;
            }
            const size_t blank = text.rfind(' ', cut - 1);
            if (blank == std::string::npos || blank <= rowStart) {
                rowStart = cut;
                lineWidth = width;
                continue;
            }
            text[blank] = '\r';
            rowStart = blank + 1;
            lineWidth = width;
        }
        if (end == text.size()) return;
        lineStart = end + 1;
        lineWidth = width;
    }
}

bool fitsOnScreens(std::string_view statement, const std::array<std::string_view, 3>& solution) {
    // With the widest item number of the picker before it, in storage kept from call to call
    // (the generation asks this of every problem it makes).
    static thread_local std::string numbered;
    numbered.assign(" 5.)  ").append(statement);
    return workLayout(numbered, solution).fits && studyLayout(numbered, solution).fits;
}

}  // namespace tutor
