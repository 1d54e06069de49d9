/*
 * Draws the console's screen on the page and turns the page's queued key numbers into key texts.
 * show() compares each row with the copy kept from the last call and sends only rows that differ,
 * then the border and cursor. pollKey() returns empty when nothing is queued, so a caller pairs it
 * with waitForKey() between polls.
 */
#include "common/browser/browser_terminal.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/console/cp437.hpp"

namespace common {

// clang-format off
EM_JS(void, pageDrawRow, (int row, const char* text, int textLength, const std::uint8_t* runs, int runCount), {
    Module.meridoxPage.drawRow(row, UTF8ToString(text, textLength), HEAPU8.subarray(runs, runs + 3 * runCount));
});
EM_JS(void, pageShowFrame, (int border, int cursorRow, int cursorColumn), {
    Module.meridoxPage.showFrame(border, cursorRow, cursorColumn);
});
EM_JS(int, pageNextKey, (), {
    return Module.meridoxPage.takeKey();
});
// Suspends the C++ code until the promise settles, leaving the browser free to deliver key events.
EM_ASYNC_JS(void, pageWaitForKey, (), {
    await Module.meridoxPage.keyArrived();
});
// clang-format on

void BrowserTerminal::show(const Screen& screen) {
    for (int r = 1; r <= Screen::rows; ++r) {
        auto& shown = shown_[static_cast<size_t>(r - 1)];
        // Before the first frame every row counts as changed, since the initial copy says nothing
        // about the page.
        bool changed = !drawn_;
        for (int c = 1; c <= Screen::columns && !changed; ++c) changed = !(screen.cell(r, c) == shown[static_cast<size_t>(c - 1)]);
        if (!changed) continue;
        std::string text;
        std::vector<std::uint8_t> runs;  // length, foreground, background
        for (int c = 1; c <= Screen::columns; ++c) {
            const Cell& cell = screen.cell(r, c);
            shown[static_cast<size_t>(c - 1)] = cell;
            cp437::appendUtf8(text, cell.ch == 0 ? U' ' : cp437::toUnicode(cell.ch));
            // Five cells of 7 on 0, then 75 of 0 on 7, give 5,7,0,75,0,7; a run never exceeds 80,
            // so its length fits a byte.
            if (!runs.empty() && runs[runs.size() - 2] == cell.fg && runs.back() == cell.bg) {
                ++runs[runs.size() - 3];
            } else {
                runs.insert(runs.end(), {1, cell.fg, cell.bg});
            }
        }
        // The page sees the runs in place, not copied, so it must use them before this call
        // returns.
        pageDrawRow(r, text.data(), static_cast<int>(text.size()), runs.data(), static_cast<int>(runs.size() / 3));
    }
    drawn_ = true;
    pageShowFrame(screen.border(), screen.cursorRow(), std::min(screen.cursorColumn(), Screen::columns));
}

std::string keyTextOfPageKey(int key) {
    // Key -72 becomes the two bytes 0 and 72.
    if (key < 0) return std::string(1, '\0') + static_cast<char>(-key);
    if (key < 128) return std::string(1, static_cast<char>(key));
    auto code = cp437::fromTyped(static_cast<char32_t>(key));
    if (!code) return keys::lackingLetter;
    return std::string(1, static_cast<char>(*code));
}

std::string BrowserTerminal::pollKey() {
    // Keys the page has no text for are passed over; a typed character without a code page
    // 437 code comes as keys::lackingLetter, as from the terminal.
    for (;;) {
        int key = pageNextKey();
        if (key == 0x7FFFFFFF) return {};  // the queue is empty
        std::string text = keyTextOfPageKey(key);
        if (!text.empty()) return text;
    }
}

void BrowserTerminal::waitForKey() { pageWaitForKey(); }

}  // namespace common
