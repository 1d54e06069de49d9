// The number settings the audit tools generate under: the starting settings, tenths and
// hundredths with seeds that work, and positive and negative numbers.
#pragma once

#include "tutor/problems/operands.hpp"

namespace audit {

struct Setting {
    const char* name;
    tutor::NumberSettings numbers;
};

inline const Setting settings[] = {
    {"start", {.numberSeed = 10, .signMode = 0, .powerOfTen = 0}},
    {"tenths", {.numberSeed = 20, .signMode = 0, .powerOfTen = -1}},
    {"hundredths", {.numberSeed = 200, .signMode = 0, .powerOfTen = -2}},
    {"signs", {.numberSeed = 10, .signMode = 1, .powerOfTen = 0}},
};

}  // namespace audit
