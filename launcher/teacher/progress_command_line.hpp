// The class's progress on OSPELT's command line: the views as text, the print job and the
// two CSV files.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "common/console/console.hpp"

namespace launcher::teacher {

struct ProgressRequest {
    bool show = false;     // --progress: every view to standard output
    bool print = false;    // with --progress: every view as one print job
    bool replace = false;  // CSV files of those names are replaced
    std::optional<std::string> attemptsCsv, masteryCsv;
    bool any() const { return show || attemptsCsv || masteryCsv; }
};

// Reads the class's progress once and does what is asked; the lines and files that could
// not be read are named on `err` and change nothing else. Returns the exit status: 0, or 1
// when a CSV file exists (and nothing is written) or a file or the printer fails.
int runProgressRequest(const ProgressRequest& request, common::Console& console, std::ostream& out,
                       std::ostream& err);

}  // namespace launcher::teacher
