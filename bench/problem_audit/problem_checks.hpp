// Checks that a generated problem is one a student can trust, written from what the problem
// says: the numbers are read back from the statement, the question is solved from them, and
// the stored answer must be that solution (rounded as the statement asks). The story's
// quantities must be positive, its people named, and every number text one a person writes.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace audit {

// One problem as a generation left it.
struct Problem {
    int category = 0;  // 1 to 10
    int type = 0;      // 1 to the category's type count
    std::string statement;
    std::string answer;
    std::array<std::string, 3> solution;
};

// Why the problem cannot be trusted; empty when it is sound. Each reason is a short fixed
// text, so that reasons can be counted ("answer wrong", "not positive: sister's age", ...).
std::vector<std::string> checkProblem(const Problem& problem);

// Whether a number text is one a person would write: no exponent, at most seven significant
// digits, and no run of four zeros or nines after the point (the marks of binary rounding).
bool isPlainNumberText(const std::string& text);

// The numbers of a text in order, as a reader sees them (a minus sign directly before a
// digit or point belongs to the number).
std::vector<std::string> numberTexts(const std::string& text);

}  // namespace audit
