// The browser page's screen and keyboard, print dialog and stored folder, with the system
// clock. Each program started on the page gets a fresh console over them. Only in the
// WebAssembly build.
#pragma once

#include "common/console/console.hpp"
#include "common/browser/browser_files.hpp"
#include "common/browser/browser_printer.hpp"
#include "common/browser/browser_terminal.hpp"
#include "common/devices/system_clock.hpp"

namespace common {

struct BrowserDevices {
    BrowserTerminal terminal;
    BrowserPrinter printer;
    BrowserFileSystem files;
    SystemClock clock;
};

}  // namespace common
