// The printer of the browser page: each print job opens the browser's print dialog on a
// page that lays the job out in 80 monospace columns, a new sheet at each form feed.
// Only in the WebAssembly build.
#pragma once

#include <string_view>

#include "common/console/devices.hpp"

namespace common {

class BrowserPrinter : public Printer {
public:
    // Hands the whole job to the page as text (code page 437 read as Unicode, line ends
    // and form feeds kept) and opens the print dialog. Never fails: the dialog is where
    // the student prints or cancels.
    void printJob(std::string_view bytes) override;
};

}  // namespace common
