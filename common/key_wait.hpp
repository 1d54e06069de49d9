// Waiting for RETURN or the digit 1, the answer to every yes-or-no question.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "common/keys.hpp"

namespace common {

// Reads and drops every other key; returns "\r" or "1". Shows nothing.
std::string waitReturnOrOne(Console& console);

}  // namespace common
