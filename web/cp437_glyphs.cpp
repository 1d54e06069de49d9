// Prints the Unicode glyph of every code page 437 code the screen shows (1 to 255, and
// the blank), one hexadecimal code point a line: the list the page's font is cut to.
#include <cstdint>
#include <cstdio>

#include "common/console/cp437.hpp"

int main() {
    std::printf("%04X\n", 0x20u);
    for (int code = 1; code <= 255; ++code)
        std::printf("%04X\n", static_cast<unsigned>(common::cp437::toUnicode(static_cast<std::uint8_t>(code))));
    return 0;
}
