// Joining the lines of a problem text.
#pragma once

#include <initializer_list>
#include <string>

#include "tutor/problems/texts.hpp"

namespace tutor {

// The lines joined by line breaks, none after the last.
inline std::string joinLines(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) out += lineBreak;
        out += line;
        first = false;
    }
    return out;
}

}  // namespace tutor
