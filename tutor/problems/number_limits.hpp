// Which number settings can give every problem type: the rule the parameter prompts apply,
// and anything else that sets a seed, sign mode and power of ten.
#pragma once

#include <string>

#include "tutor/problems/operands.hpp"

namespace tutor {

// The seeds that work with a sign mode and a power of ten: from lowest to highest, both
// included. Empty (lowest above highest) for a power of ten other than -2 to 1.
struct SeedRange {
    float lowest;
    float highest;
    bool holds(float seed) const { return seed >= lowest && seed <= highest; }
};
SeedRange workingSeeds(float signMode, float powerOfTen);

// Whether the settings give every problem type of every area: the seed is in workingSeeds.
bool settingsWork(const NumberSettings& settings);

// The line that tells the student which seeds work with that sign mode and power of ten,
// « With TENTHS and only POSITIVE numbers use a seed from 11 to 30000»; at most 79 characters.
std::string workingSeedsLine(float signMode, float powerOfTen);

}  // namespace tutor
