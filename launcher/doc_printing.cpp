#include <string>
#include <vector>

#include "common/key_wait.hpp"
#include "launcher/launcher.hpp"

namespace launcher {

std::string printerReadyCheck(common::Console& console) {
    clearMessageArea(console);
    console.printAt(20, 1, "Please make sure that your printer is on line and advanced to the next page");
    console.print(" PRESS  ENTER  TO  PRINT   or  PRESS 1 to go back to the MENU");
    return common::waitReturnOrOne(console);
}

void printDocumentation(common::Console& console, const std::vector<std::string>& lines) {
    if (printerReadyCheck(console) == "1") return;
    for (const auto& line : lines) common::printText(console.printer(), line, common::Ending::LineEnd);
    // One print job: hand it to the printer now that every line is sent.
    console.endPrintJob();
}

}  // namespace launcher
