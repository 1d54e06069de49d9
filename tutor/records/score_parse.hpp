// Reading a score file's bytes into a score record, strictly: a file is taken only when
// every value in it is one the tutor writes. Used by the tutor's own load and by anything
// that reads a folder of score files.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tutor/problems/generators.hpp"

namespace tutor {

// The largest score file read: the longest name, date, time and every count with room to
// spare. A longer file is not a score file.
inline constexpr std::size_t longestScoreFile = 8192;

// The largest count a file can hold: counts stop growing at 2^24, which a file's seven
// significant digits write as 1.677722E+07.
inline constexpr float largestScoreCount = 16777220.0f;

struct ScoreRecord {
    std::string fullName;
    std::string scoreDate;  // MM-DD-YYYY
    std::string scoreTime;  // HH:MM:SS
    // [category 1..10][type 1..5]; the types past a category's count stay 0.
    std::array<int, categoryCount + 1> typeCount{};
    std::array<std::array<float, maxTypes + 1>, categoryCount + 1> rightCount{};
    std::array<std::array<float, maxTypes + 1>, categoryCount + 1> wrongCount{};
    std::array<std::array<float, maxTypes + 1>, categoryCount + 1> percentRight{};
};

// The percent right that the tutor keeps for a type with these counts (0 when none).
float scorePercent(float right, float wrong);

// The record in a score file's bytes. Raises 13 with a short reason ("line 7: ...") when a
// value is not one the tutor writes or something follows the last percent, and 62 when the
// file ends before its last percent. A leading UTF-8 byte-order mark is dropped; lines may
// end in CR LF or LF alone.
ScoreRecord parseScoreFile(std::string_view bytes);

}  // namespace tutor
