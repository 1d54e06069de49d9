// The terminal of the browser page: the 25x80 screen drawn as text rows of the page, and
// the keys of the page's keyboard events. Only in the WebAssembly build.
#pragma once

#include <array>
#include <string>

#include "common/console/devices.hpp"
#include "common/console/screen.hpp"

namespace common {

// Rows go to the page's drawing function only when they changed: their characters as the
// Unicode glyphs of their code page 437 codes, and their runs of one colour pair. The page
// queues keys as numbers: a scan code s as -s (an extended key, character 0 and s), any
// other number a typed Unicode character (ASCII as it is, any other character by its code
// page 437 code, dropped when it has none).
class BrowserTerminal : public Terminal {
public:
    void show(const Screen& screen) override;
    std::string pollKey() override;
    // Waits, without using the processor, for the page's next key event.
    void waitForKey() override;

private:
    std::array<std::array<Cell, Screen::columns>, Screen::rows> shown_{};
    bool drawn_ = false;
};

// The key text of a number from the page's key queue, or the empty text for a typed
// character that code page 437 lacks.
std::string keyTextOfPageKey(int key);

}  // namespace common
