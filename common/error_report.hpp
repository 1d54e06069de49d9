// The words of an error report, the same in both programs: the printer line for error 25,
// an optional line about the failure, then the error number and the advice to look it up.
#pragma once

#include <string>

#include "common/console/console.hpp"

namespace common {

// Whether the report's last two lines are padded with blanks (12 and 7), so that a report
// in reverse makes a band that runs on past the words, as the launcher's does.
enum class ReportLines { Plain, Padded };

// Prints the report from the cursor in the colours in force, each line with a line end.
// `detail`, when not empty, is printed as a line of its own before the error number.
void printErrorReport(Console& console, int errorNumber, const std::string& detail, ReportLines lines);

}  // namespace common
