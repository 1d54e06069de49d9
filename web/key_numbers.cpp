// Writes key_numbers.js, the page's table of the number it queues for each browser key
// that is no typed character, from the core's key codes: -s for an extended key of PC scan
// code s (keyTextOfPageKey in common/browser/browser_terminal.hpp reads it back as
// character 0 and s), a control key's character code as it is. A key named here that the
// core lacks does not compile.
#include <cstdio>

#include "common/keys.hpp"

namespace {

namespace keys = common::keys;

struct PageKey {
    const char* name;  // the browser event's key, with "Shift+" when Shift is held
    int number;
};

constexpr int extended(int scanCode) { return -scanCode; }

constexpr PageKey pageKeys[] = {
    {"ArrowUp", extended(keys::scanUp)},
    {"ArrowDown", extended(keys::scanDown)},
    {"ArrowLeft", extended(keys::scanLeft)},
    {"ArrowRight", extended(keys::scanRight)},
    {"Home", extended(keys::scanHome)},
    {"End", extended(keys::scanEnd)},
    {"PageUp", extended(keys::scanPageUp)},
    {"PageDown", extended(keys::scanPageDown)},
    {"Insert", extended(keys::scanInsert)},
    {"Delete", extended(keys::scanDelete)},
    {"F1", extended(keys::scanF1)},
    {"F2", extended(keys::scanF1 + 1)},
    {"F3", extended(keys::scanF1 + 2)},
    {"F4", extended(keys::scanF1 + 3)},
    {"F5", extended(keys::scanF1 + 4)},
    {"F6", extended(keys::scanF1 + 5)},
    {"F7", extended(keys::scanF1 + 6)},
    {"F8", extended(keys::scanF1 + 7)},
    {"F9", extended(keys::scanF1 + 8)},
    {"F10", extended(keys::scanF1 + 9)},
    {"Shift+Tab", extended(keys::scanBackTab)},
    {"Enter", keys::codeReturn},
    {"Escape", keys::codeEscape},
    {"Backspace", keys::codeBackspace},
    {"Tab", keys::codeTab},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: key_numbers OUTPUT.js\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Made by the build (web/key_numbers.cpp) from common/keys.hpp: the number the page\n"
                 "// queues for each browser key that is no typed character.\n"
                 "\"use strict\";\n\nconst PAGE_KEY_NUMBERS = Object.freeze({\n");
    for (const PageKey& key : pageKeys) std::fprintf(out, "  \"%s\": %d,\n", key.name, key.number);
    std::fprintf(out, "});\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
