// The number settings that the identity check and the generation benchmark go through:
// ones, tenths and hundredths; positive only and with signs; two seeds each, digits that
// suit the power (with few digits of tenths or hundredths most draws cannot meet the
// operands' relations and end in error 5 after long searches); each from two random
// starting states. 24 in all, in this order.
#pragma once

#include <cstdint>

#include "common/values.hpp"
#include "tutor/problems/operands.hpp"

namespace identity {

// f(settings, random state) for each of the 24.
template <class F>
void forEachSetting(F f) {
    struct Scale {
        float power;
        float digits[2];
    };
    const Scale scales[] = {{0, {10, 25}}, {-1, {25, 100}}, {-2, {500, 999}}};
    const float signModes[] = {0, 1};
    const std::uint32_t states[] = {common::RandomSource::startState, 4242};
    for (const Scale& scale : scales)
        for (float sign : signModes)
            for (float digits : scale.digits)
                for (std::uint32_t state : states)
                    f(tutor::NumberSettings{.numberSeed = digits, .signMode = sign, .powerOfTen = scale.power}, state);
}

}  // namespace identity
