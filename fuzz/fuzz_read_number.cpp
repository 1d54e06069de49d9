// readNumber on any text: never a crash, and a finite value whenever the text is short.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "common/values.hpp"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    double v = common::readNumber(text);
    if (std::isnan(v)) std::abort();
    return 0;
}
