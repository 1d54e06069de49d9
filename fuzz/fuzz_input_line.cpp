// The line input on any stream of keys: never a crash, items within the length limit,
// and the cursor always on the screen.
#include <cstdlib>

#include "support/console_fixture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    HeadlessConsole h;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && i + 1 < size) {
            h.keys.extended(data[++i]);
        } else {
            h.keys.key(std::string(1, static_cast<char>(data[i])));
        }
    }
    h.console.moveCursor(20, 3);
    try {
        for (;;) {
            std::string item;
            try {
                item = h.console.inputLine("");
            } catch (const common::QuitRequest&) {
                // Ctrl-C: the caller asks whether to quit; here the next line is read.
            }
            if (item.size() > 255) std::abort();
            const auto& s = h.console.screen();
            if (s.cursorRow() < 1 || s.cursorRow() > 25 || s.cursorColumn() < 1 || s.cursorColumn() > 81) std::abort();
        }
    } catch (const common::KeysExhausted&) {
    } catch (const common::HangUp&) {
    }
    return 0;
}
