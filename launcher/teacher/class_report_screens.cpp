// The class report on the screen, on the printer and as a CSV file.
#include <string>

#include "common/console/print_rules.hpp"
#include "common/key_wait.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/class_report.hpp"
#include "launcher/teacher/teacher.hpp"
#include "tutor/records/worksheet.hpp"

namespace launcher::teacher {

namespace {

// Shows the class report in a pager, prints it or writes it as CSV. The three public functions
// that take the console share no state: each reads the score files anew, so two of them can differ
// when files change in between. On the screen one report stays in memory, and S only sorts it
// again, rebuilds the scrolled lines and redraws the frame's two text rows.
constexpr int keySortUpper = 'S', keySortLower = 's';

// Cuts or pads to exactly `width`, so a row drawn over an older one leaves none of it behind. The
// cut comes first because the sizes are unsigned: a longer text would make the subtraction wrap
// around.
std::string fitted(std::string text, size_t width) {
    if (text.size() > width) text.resize(width);
    return text + std::string(width - text.size(), ' ');
}

const char* orderName(ReportOrder order) {
    switch (order) {
    case ReportOrder::ByName: return "name";
    case ReportOrder::ByPercent: return "percent right, best first";
    default: return "percent right, lowest first";
    }
}

// S goes from names to the best first, to the lowest first, and back to names.
ReportOrder nextOrder(ReportOrder order) {
    switch (order) {
    case ReportOrder::ByName: return ReportOrder::ByPercent;
    case ReportOrder::ByPercent: return ReportOrder::ByPercentLowFirst;
    default: return ReportOrder::ByName;
    }
}

std::string reportBanner(const ClassReport& report, ReportOrder order) {
    return fitted(" CLASS REPORT  -  CLASS " + std::to_string(report.classNumber) + "  -  " +
                      std::to_string(report.students.size()) + " students  -  by " + orderName(order),
                  80);
}

// Names the order the next press of S brings, not the one shown: while the list is by name, it
// reads "S by best first".
std::string reportHelp(ReportOrder order) {
    const ReportOrder next = nextOrder(order);
    return fitted(std::string("  HOME END   ") + '\x18' + " " + '\x19' + "   PG UP PG DN     S by " +
                      (next == ReportOrder::ByName ? "name" : next == ReportOrder::ByPercent ? "best first" : "lowest first") +
                      "     ESC to end",
                  80);
}

// The column heading stays in the frame's top line while the rows scroll under it.
void drawHeading(common::Console& c) {
    c.reverse();
    std::string heading = reportHeading();
    c.printAt(2, 2, fitted(heading, 78), common::Ending::None);
    c.normal();
}

// The report's lines without the heading and its rule, which the frame holds.
std::vector<std::string> scrolledLines(const ClassReport& report) {
    std::vector<std::string> lines = reportLines(report);
    // Drops the second and third lines and keeps the first. The heading and its rule must stay at
    // these places in reportLines, and there must be at least three lines.
    lines.erase(lines.begin() + 1, lines.begin() + 3);
    return lines;
}

// The typed name; empty when the teacher pressed RETURN alone.
std::string askName(common::Console& c, const std::string& first, const std::string& second) {
    clearMessageArea(c);
    c.printAt(20, 2, first);
    c.printAt(21, 2, second);
    c.moveCursor(22, 2);
    return inputInMessageArea(c);
}


}  // namespace

std::string csvFileName(const std::string& typed) {
    const size_t dot = typed.find_last_of('.');
    const size_t slash = typed.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? typed : typed + ".CSV";
}

void showClassReport(common::Console& c) {
    ClassReport report = readClassReport(c.files());
    ReportOrder order = ReportOrder::ByName;
    std::vector<std::string> lines = scrolledLines(report);
    drawPagerFrame(c, reportBanner(report, order), reportHelp(order));
    drawHeading(c);
    pageLines(c, lines, [&](int code) {
        if (code != keySortUpper && code != keySortLower) return PagerAction::None;
        order = nextOrder(order);
        // Sorts the report already read, without going back to the files. `lines` has to be
        // rebuilt after it, since it holds finished text in the old order.
        sortReport(report, order);
        lines = scrolledLines(report);
        c.reverse();
        c.printAt(1, 1, reportBanner(report, order), common::Ending::None);
        c.printAt(22, 1, reportHelp(order), common::Ending::None);
        c.normal();
        return PagerAction::Restart;
    });
}

void printClassReport(common::Console& c) {
    if (printerReadyCheck(c) == "1") return;
    const ClassReport report = readClassReport(c.files());
    // Read and laid out in full before anything is sent: one job, whole.
    const auto pages = reportPages(report, c.dateText());
    tutor::printWorksheet(c, pages);
    showDone(c, " The class report of " + std::to_string(report.students.size()) + " students is sent to the printer.");
}

void exportClassReport(common::Console& c) {
    std::string name;
    for (;;) {
        const std::string typed = askName(c, " Type the name of the CSV file; .CSV is added when the name has no",
                                          " extension. It goes into the class folder.   PRESS ENTER TO LEAVE");
        if (typed.empty()) return;
        name = csvFileName(typed);
        // A refused replacement asks for another name; only an empty name leaves without writing.
        if (!c.fileExists(name) || askReplace(c, " " + name)) break;
    }
    const ClassReport report = readClassReport(c.files());
    // The CSV text is complete before writeWholeFile is entered, so a failure while building it
    // comes before any writing.
    writeWholeFile(c, name, reportCsv(report));
    showDone(c, " The class report of " + std::to_string(report.students.size()) + " students is in the file",
             " " + name);
}

}  // namespace launcher::teacher
