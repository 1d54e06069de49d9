// The pages of a worksheet: the problems, numbered, with room to work below each, then an
// answer key on pages of its own. Pure layout: texts in, lines of code page 437 out.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/layout.hpp"

namespace tutor {

inline constexpr int worksheetWorkRoom = 8;  // empty lines left below each problem
inline constexpr int worksheetLineWidth = 80;

// One problem as the generation left it, with its number on the worksheet.
struct WorksheetProblem {
    int number = 0;    // 1, 2, 3 ... in the order printed
    int category = 0;  // 1 to categoryCount
    int type = 0;      // 1 to the category's type count
    std::string statement;
    std::string answer;  // the number text of the answer
    std::array<std::string, 3> solution;
};

// What the header of the first page and of the answer key says.
struct WorksheetHeading {
    std::string title;     // the product title
    std::string fullName;
    std::string date;
    std::vector<std::string> settingLines;  // digits, power of ten, range, signs
    std::string areaLine;                   // which area, how many of each type
    std::string nameLine;  // when not empty, stands in place of " For " and the name
    std::string version;   // when not empty, "  VERSION " and it follow WORKSHEET and ANSWER KEY
};

// A page: at most common::layout::printerPageLines lines, none longer than worksheetLineWidth, no
// trailing blanks, no line breaks inside.
using WorksheetPage = std::vector<std::string>;

// The printed lines of a text: a line break (character 13) starts a new line, a run longer
// than 80 characters goes on at the start of the next line, as on the screen; trailing
// blanks are dropped. The empty text is one empty line.
std::vector<std::string> printedLines(std::string_view text);

// The answer-key line of a problem.
std::string answerKeyLine(const WorksheetProblem& problem);
// The text that stands before a problem's statement: its number as printNumber gives it
// and ".)", so problem 1 is " 1 .)".
std::string problemPrefix(int number);

// The worksheet pages followed by the answer-key pages. A problem (with its area heading
// when a new area starts, and its room to work) and a key entry never straddle two pages.
// areaName(k) names category k in the headings.
std::vector<WorksheetPage> layoutWorksheet(const WorksheetHeading& heading,
                                           const std::vector<WorksheetProblem>& problems,
                                           const std::function<std::string(int)>& areaName);

// The same pages, the worksheet's and the answer key's apart, for a key printed or saved
// on its own.
struct WorksheetParts {
    std::vector<WorksheetPage> sheet;
    std::vector<WorksheetPage> key;
};
WorksheetParts layoutWorksheetParts(const WorksheetHeading& heading, const std::vector<WorksheetProblem>& problems,
                                    const std::function<std::string(int)>& areaName);

}  // namespace tutor
