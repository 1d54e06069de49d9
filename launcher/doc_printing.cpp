#include <string>
#include <vector>

#include "common/message_area.hpp"
#include "common/key_wait.hpp"
#include "launcher/launcher.hpp"

namespace launcher {

std::string printerReadyCheck(common::Console& console) {
    clearMessageArea(console);
    console.printAt(20, 1, "Please make sure that your printer is on line and advanced to the next page");
    console.print(" PRESS  ENTER  TO  PRINT   or  PRESS 1 to go back to the MENU");
    return common::waitReturnOrOne(console);
}

namespace {
bool isBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }
}  // namespace

bool isDocHeading(const std::vector<std::string>& lines, size_t i) {
    return i < lines.size() && !isBlank(lines[i]) && (i == 0 || isBlank(lines[i - 1])) && i + 1 < lines.size() &&
           isBlank(lines[i + 1]);
}

void printDocumentation(common::Console& console, const std::vector<std::string>& lines) {
    if (printerReadyCheck(console) == "1") return;
    clearMessageArea(console);
    common::showPrinterWaitNotice(console, 20);
    // Pages of printerPageLines lines, the same on any paper; a heading goes on the page of
    // the first line of text after it.
    auto print = [&](size_t i) { common::printText(console.printer(), lines[i], common::Ending::LineEnd); };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!isDocHeading(lines, i)) {
            print(i);
            continue;
        }
        size_t text = i;  // the first line of text after the heading and any headings under it
        do {
            ++text;
            while (text < lines.size() && isBlank(lines[text])) ++text;
        } while (isDocHeading(lines, text));
        console.beginPrinterKeep();
        for (; i <= text && i < lines.size(); ++i) print(i);
        console.endPrinterKeep();
        --i;
    }
    // One print job: hand it to the printer now that every line is in it.
    console.endPrintJob();
}

}  // namespace launcher
