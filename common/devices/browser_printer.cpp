/*
 * Gathers a job's bytes and passes them to the page in a single call when the job ends.
 */
#include "common/devices/browser_printer.hpp"

#include <emscripten.h>

#include "common/console/cp437.hpp"

namespace common {

// clang-format off
EM_JS(void, pagePrint, (const char* text, int length), {
    Module.meridoxPage.print(UTF8ToString(text, length));
});
// clang-format on

void BrowserPrinter::send(std::string_view bytes) {
    open_ = true;
    job_.append(bytes);
}

void BrowserPrinter::endJob() {
    // Without a send() since the last job there is nothing to print.
    if (!open_) return;
    std::string text = cp437::toUtf8(job_, cp437::Controls::Text);
    job_.clear();
    open_ = false;
    pagePrint(text.data(), static_cast<int>(text.size()));
}

}  // namespace common
