// Reading text and number items from any file content: never a crash; past the end only
// error 62.
#include <cstdlib>

#include "common/errors.hpp"
#include "support/console_fixture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size < 1) return 0;
    HeadlessConsole h;
    unsigned kinds = data[0];
    h.disk.files["F.ZOR"] = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    h.console.openFile("F.ZOR", "I", 1);
    try {
        for (int i = 0; i < 10000; ++i) {
            if ((kinds >> (i % 8)) & 1) {
                if (h.console.readText(1).size() > 255) std::abort();
            } else {
                h.console.readNumberItem(1);
            }
        }
        std::abort();  // the items must run out long before
    } catch (const common::ProgramError& e) {
        if (e.number() != common::err::inputPastEnd) std::abort();
    }
    return 0;
}
