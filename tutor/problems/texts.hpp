// Characters and names that the problem texts are built from. Texts are code page 437 bytes.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/values.hpp"

namespace tutor {

inline constexpr std::string_view lineBreak = "\r";   // starts a new row on screen and printer
inline constexpr std::string_view degreeSign = "\xF8";
inline constexpr std::string_view squaredSign = "\xFD";
inline constexpr std::string_view quarterSign = "\xAC";

// First names used in problems, for k = 1 to 10; any other index (11 can be drawn) is empty.
const std::string& personName(float k);

// A stored value taken into a formula.
inline common::Wide wide(float x) { return static_cast<common::Wide>(x); }

// The number text of a formula's value, rounded once to single precision.
inline std::string textOf(common::Wide value) { return common::numberText(common::store(value)); }

// A stored text read back as a number (double precision), as the generators do for answers.
inline double readBack(const std::string& text) { return common::readNumber(text); }

// Writes the pieces, joined, into `cell`, reusing the storage it already has (a problem set
// is rewritten at every generation). No piece may view `cell` itself.
inline void putText(std::string& cell, std::initializer_list<std::string_view> pieces) {
    size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    cell.clear();
    cell.reserve(size);
    for (std::string_view piece : pieces) cell.append(piece);
}

}  // namespace tutor
