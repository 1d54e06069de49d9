/*
 * Converts a finished print job from code page 437 bytes to UTF-8 and passes it to the page's
 * JavaScript.
 */
#include "common/browser/browser_printer.hpp"

#include <emscripten.h>

#include <string>

#include "common/console/cp437.hpp"

namespace common {

// clang-format off
EM_JS(void, pagePrint, (const char* text, int length), {
    Module.meridoxPage.print(UTF8ToString(text, length));
});
// clang-format on

void BrowserPrinter::printJob(std::string_view bytes) {
    std::string text = cp437::toUtf8(bytes, cp437::Controls::Text);
    // The length counts UTF-8 bytes, not characters.
    pagePrint(text.data(), static_cast<int>(text.size()));
}

}  // namespace common
