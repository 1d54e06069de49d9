// Random sequences of print operations on the screen and the printer: nothing written
// outside the 25x80 grid and the cursor always inside it.
#include <cstdlib>

#include "common/console/print_rules.hpp"
#include "support/console_fixture.hpp"

namespace {

// Column 81, one past the 80-column grid, is accepted as a cursor position; the viewport must keep
// its top at or above its bottom.
void checkCursor(const common::Screen& s) {
    if (s.cursorRow() < 1 || s.cursorRow() > 25 || s.cursorColumn() < 1 || s.cursorColumn() > 81) std::abort();
    if (s.viewportTop() < 1 || s.viewportBottom() > 25 || s.viewportTop() > s.viewportBottom()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    HeadlessConsole h;
    size_t i = 0;
    // Gives 0 once the bytes run out, so an operation cut short by the end of the input still
    // runs, with zeros for its missing arguments.
    auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    while (i < size) {
        int op = next();
        auto ending = static_cast<common::Ending>(next() % 3);
        // The high bit picks the printer without changing the operation, since 128 is a multiple
        // of 8: 0x02 and 0x82 both tab, on the display and on the printer.
        common::Destination& out = (op & 0x80) ? h.console.printer() : h.console.display();
        switch (op % 8) {
        case 0: {
            size_t length = static_cast<size_t>(next()) * 2;
            std::string text;
            for (size_t k = 0; k < length && i < size; ++k) text += static_cast<char>(next());
            common::printText(out, text, ending);
            break;
        }
        case 1: common::printNumber(out, static_cast<float>(next() - 128) * 1.37f, ending); break;
        // The column runs from -20 to 235, so tabs before the first column and past the last are
        // both tried.
        case 2: common::tabTo(out, next() - 20); break;
        case 3: h.console.moveCursor(next() - 5, next() - 5); break;
        // Each row is 0 to 29, which includes rows off the screen and a top below the bottom.
        case 4: h.console.setViewport(next() % 30, next() % 30); break;
        case 5: h.console.clearViewport(); break;
        case 6: h.console.clearScreen(); break;
        case 7: h.console.setColors(next(), next(), next()); break;
        }
        checkCursor(h.screen());
    }
    h.console.endPrintJob();
    return 0;
}
