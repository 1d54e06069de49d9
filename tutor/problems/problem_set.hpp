// The generated problems: statements and answers per category and type, solution lines
// and printer line counts per type (they belong to the category generated last).
#pragma once

#include <array>
#include <string>

#include "tutor/problems/areas.hpp"

namespace tutor {

struct ProblemSet {
    // [category][type]; category 0 and type 0 unused.
    std::array<std::array<std::string, maxTypes + 1>, categoryCount + 1> statement;
    std::array<std::array<std::string, maxTypes + 1>, categoryCount + 1> answer;
    // [type][line 1..3]; index 0 unused.
    std::array<std::array<std::string, 4>, maxTypes + 1> solution;
    std::array<int, maxTypes + 1> printLines{};
    // Set while the generation builds the set: a builder may then stop at the first sign that
    // its operands give no sound problem, leaving the type's cells as they are, since the
    // generation draws again. Otherwise every problem is written whole, sound or not (as the
    // tests and the audit's own checks judge them).
    bool dropUnsound = false;
    // Whether a builder may stop here: the problem is not sound and the set drops such problems.
    bool drops(bool sound) const { return dropUnsound && !sound; }
};

}  // namespace tutor
