// The printer of the browser page: each print job opens the browser's print dialog on a
// page that lays the job out in 80 monospace columns, a new sheet at each form feed.
// Only in the WebAssembly build.
#pragma once

#include <string>
#include <string_view>

#include "common/console/devices.hpp"

namespace common {

class BrowserPrinter : public Printer {
public:
    // Keeps the job's bytes; nothing reaches the page before the job ends.
    void send(std::string_view bytes) override;
    // Hands the whole job to the page as text (code page 437 read as Unicode, line ends
    // and form feeds kept) and opens the print dialog.
    void endJob() override;

private:
    std::string job_;
    bool open_ = false;
};

}  // namespace common
