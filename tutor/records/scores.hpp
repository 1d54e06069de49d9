// The student's scores as the tutor keeps them: the right and wrong counts and the percent
// right of every area and type, the areas' type counts and names, and the lines of the
// score file that holds them.
#pragma once

#include <array>
#include <string>

#include "common/console/print_rules.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {

struct ScoreTable {
    // [category][type]; index 0 unused
    std::array<std::array<float, maxTypes + 1>, categoryCount + 1> rightCount{};
    std::array<std::array<float, maxTypes + 1>, categoryCount + 1> wrongCount{};
    std::array<std::array<float, maxTypes + 1>, categoryCount + 1> percentRight{};
    std::string scoreDate;
    std::string scoreTime;
};

struct CategoryTable {
    std::array<int, categoryCount + 1> typeCount = generatedTypeCount;
    // " No problem so far" for 0, the area's title (" NUMBER PROBLEMS") for 1 to
    // categoryCount; any other index reads as the empty name.
    const std::string& categoryName(int k) const;
};

// The score file's lines, CR LF ended on a file: the name (between double quotes where a
// text item would not give it back whole), the date, the time, then for each area its type
// count and each type's right count, wrong count and percent right, one value to a line.
void writeScoreLines(common::Destination& file, const std::string& fullName, const CategoryTable& categories,
                     const ScoreTable& scores, const std::string& date, const std::string& time);
// The bytes of a score file with those lines.
std::string scoreFileText(const std::string& fullName, const CategoryTable& categories, const ScoreTable& scores,
                          const std::string& date, const std::string& time);

}  // namespace tutor
