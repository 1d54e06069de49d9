// Checks that a generated problem is one a student can trust, written from what the problem
// says and nothing else: the numbers are read back from the statement as exact decimals,
// the question is solved from them in exact fractions, and the stored answer must be that
// solution exactly, or rounded (halves up) exactly as the statement asks. Numbers the
// story works out from others must be the exact decimal of those others; counted things
// whole; money whole cents; the story's quantities positive, its people named; every line
// inside the 80 columns and the work screen's frame.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace audit {

// One problem as a generation left it.
struct Problem {
    int category = 0;  // 1 to categoryCount
    int type = 0;      // 1 to the category's type count
    std::string statement;
    std::string answer;
    std::array<std::string, 3> solution;
};

// Why the problem cannot be trusted; empty when it is sound. Each reason is a short fixed
// text, so that reasons can be counted ("key wrong", "not whole: coins", ...).
//
// `powerOfTen` is the setting's (-2 hundredths to 1 tens). With tenths and hundredths an
// interest (a rate of the setting's places times an amount of its places) cannot always be
// whole cents: a fraction of a cent there is a finding of its own that starts with
// apartPrefix and does not make the problem unsound.
std::vector<std::string> checkProblem(const Problem& problem, int powerOfTen = 0);

inline constexpr const char* apartPrefix = "apart: ";
// Whether a finding is reported apart (see checkProblem).
bool isApart(const std::string& finding);

// Whether a number text is one a person would write: no exponent, at most seven significant
// digits, and no run of two zeros or nines before a stray seventh digit after the point
// (the marks of binary rounding). Used for the solution lines, whose numbers the audit
// does not work out.
bool isPlainNumberText(const std::string& text);

// The numbers of a text in order, as a reader sees them (a minus sign directly before a
// digit or point belongs to the number).
std::vector<std::string> numberTexts(const std::string& text);

// Whether every line of the texts fits the 80 columns of the screen and the sheet, and
// the statement and the three hints together fit between the frame's rules of the work and
// study screens. The statement is judged as those screens show it, after the item number
// « 5.)  ».
bool linesFitTheWidth(const Problem& problem);
// Empty when the lines fit; else « line cut: hint 2» when a line is broken inside a word,
// « apart: line over 80 columns, broken at a blank: statement» when the row breaks only
// where a blank stands on either side (nothing a reader sees is cut; reported apart).
std::string lineFinding(const Problem& problem);
bool fitsTheFrame(const Problem& problem);

}  // namespace audit
