// Writing a problem text of several lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tutor/problems/texts.hpp"

namespace tutor {

// Writes the lines, each given as its pieces, into `cell` with line breaks between them (none
// after the last), reusing the storage the cell already has. No piece may view `cell` itself.
inline void putLines(std::string& cell, std::initializer_list<std::initializer_list<std::string_view>> lines) {
    size_t size = lines.size() == 0 ? 0 : (lines.size() - 1) * lineBreak.size();
    for (std::initializer_list<std::string_view> line : lines)
        for (std::string_view piece : line) size += piece.size();
    cell.clear();
    cell.reserve(size);
    bool first = true;
    for (std::initializer_list<std::string_view> line : lines) {
        if (!first) cell.append(lineBreak);
        for (std::string_view piece : line) cell.append(piece);
        first = false;
    }
}

}  // namespace tutor
