// The number settings the audit tools generate under.
#pragma once

#include <string>
#include <vector>

#include "tutor/problems/operands.hpp"

namespace audit {

struct Setting {
    const char* name;
    tutor::NumberSettings numbers;
};

// The four settings of the generation hash: the starting settings, tenths and hundredths
// with seeds that work, and positive and negative numbers.
inline const Setting settings[] = {
    {"start", {.numberSeed = 10, .signMode = 0, .powerOfTen = 0}},
    {"tenths", {.numberSeed = 20, .signMode = 0, .powerOfTen = -1}},
    {"hundredths", {.numberSeed = 200, .signMode = 0, .powerOfTen = -2}},
    {"signs", {.numberSeed = 10, .signMode = 1, .powerOfTen = 0}},
};

struct NamedSetting {
    std::string name;
    tutor::NumberSettings numbers;
};

// The settings the problem audit judges: both ends of the seed range the tutor accepts for
// every power of ten and sign mode (as tutor::workingSeeds gives them, so the audit follows
// the ranges), the starting settings, and some seeds between the ends. Named like
// « hundredths-signs-high», « tenths-20».
std::vector<NamedSetting> auditSettings();

}  // namespace audit
