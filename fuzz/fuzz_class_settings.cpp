// Any bytes as a class settings file: never a crash, and whatever is taken from it is
// written back as a file that reads back the same with no line left out.
#include <cstdlib>
#include <string_view>

#include "tutor/records/class_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tutor::ClassSettingsReading r = tutor::parseClassSettings(text);
    for (int line : r.badLines)
        if (line < 1) std::abort();
    const tutor::ClassSettingsReading again = tutor::parseClassSettings(tutor::formatClassSettings(r.settings));
    if (!again.badLines.empty() || !(again.settings == r.settings)) std::abort();
    return 0;
}
