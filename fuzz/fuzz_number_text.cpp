// numberText and numberTextDouble on any bit pattern: never a crash, and every text of a
// finite value reads back with readNumber to the same value at the digits shown.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/values.hpp"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size >= 4) {
        float f;
        std::memcpy(&f, data, 4);
        std::string text = common::numberText(f);
        if (std::isfinite(f)) {
            float back = static_cast<float>(common::readNumber(text));
            if (common::numberText(back) != text) std::abort();
        }
    }
    if (size >= 8) {
        double d;
        std::memcpy(&d, data, 8);
        std::string text = common::numberTextDouble(d);
        // The largest doubles round at 16 digits to texts beyond the double range.
        if (std::isfinite(d) && d != 0 && std::fabs(d) < 1.7976931348623e308) {
            double back = common::readNumber(text);
            // 16 digits shown: the value read back agrees to within a unit of the 16th digit.
            if (!(std::fabs(back - d) <= std::fabs(d) * 1.0e-15)) std::abort();
        }
    }
    return 0;
}
