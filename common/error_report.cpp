/*
 * Prints the report row by row, holding back the line end after the lead-in so that the number
 * lands beside it.
 */
#include "common/error_report.hpp"

#include "common/errors.hpp"

namespace common {

void printErrorReport(Console& console, int errorNumber, const std::string& detail, ReportLines lines) {
    const bool padded = lines == ReportLines::Padded;
    if (errorNumber == err::printerFault) console.print(" Your PRINTER is not on line ");
    if (!detail.empty()) console.print(detail);
    console.print(" There has been an error  # ", Ending::None);
    console.printNumber(static_cast<float>(errorNumber));
    // Padded, this row and the next are 33 + 12 = 45 and 70 + 7 = 77 characters long.
    console.print(std::string(" and you should check the list of") + (padded ? std::string(12, ' ') : ""));
    console.print(std::string(" error numbers to see what you should do. We will go back to the menu.") +
                  (padded ? std::string(7, ' ') : ""));
}

}  // namespace common
