/*
 * Carries out the progress part of the command line from a single reading of the histories. The
 * CSV targets are settled and checked first, then the progress is read, what could not be read is
 * named on `err`, and the CSV files, the views and the print job are made from the same
 * ClassProgress. Exceptions are not caught here; runCommandLine turns them into status 1.
 */
#include "launcher/teacher/progress_command_line.hpp"

#include "common/console/cp437.hpp"
#include "launcher/teacher/class_progress.hpp"
#include "launcher/teacher/class_progress_screens.hpp"
#include "launcher/teacher/teacher.hpp"

namespace launcher::teacher {

int runProgressRequest(const ProgressRequest& request, common::Console& console, std::ostream& out,
                       std::ostream& err) {
    // Pairs each file name with the function that makes its contents, so the check and the writing
    // go through the same list.
    std::vector<std::pair<std::string, std::string (*)(const ClassProgress&)>> files;
    if (request.attemptsCsv) files.emplace_back(csvFileName(*request.attemptsCsv), attemptsCsv);
    if (request.masteryCsv) files.emplace_back(csvFileName(*request.masteryCsv), masteryCsv);
    // Every target checked before anything is written.
    if (!request.replace)
        for (const auto& [name, make] : files)
            if (console.fileExists(name)) {
                err << "OSPELT: " << name << " exists already; give --replace to replace it\n";
                return 1;
            }
    const ClassProgress progress = readClassProgress(console.files());
    for (const UnreadableLines& u : progress.unreadable) {
        err << "OSPELT: " << common::cp437::toUtf8(u.fileName, common::cp437::Controls::Text) << ": line" << (u.lines.size() > 1 ? "s" : "");
        for (size_t i = 0; i < u.lines.size(); ++i) err << (i > 0 ? ", " : " ") << u.lines[i];
        err << " could not be read\n";
    }
    for (const SkippedFile& f : progress.skipped)
        err << "OSPELT: skipped " << common::cp437::toUtf8(f.fileName, common::cp437::Controls::Text) << ": "
            << f.reason << "\n";
    for (const auto& [name, make] : files) writeWholeFile(console, name, make(progress));
    if (request.show) {
        bool first = true;
        for (ProgressView view : {ProgressView::Mastery, ProgressView::Weeks, ProgressView::Items}) {
            std::vector<std::string> lines = progressLines(progress, view);
            // The summary once, at the top.
            if (!first) lines.erase(lines.begin(), lines.begin() + static_cast<long>(progressSummary(progress).size()));
            first = false;
            for (std::string line : lines) {
                // A line of spaces only gives npos, and npos + 1 is 0, so it is written as an
                // empty line.
                line.erase(line.find_last_not_of(' ') + 1);
                out << common::cp437::toUtf8(line, common::cp437::Controls::Text) << "\n";
            }
        }
    }
    // Printing needs `show` as well, so a request for CSV files alone never reaches the printer.
    if (request.show && request.print) printProgressPages(console, progressPages(progress, console.dateText()));
    return 0;
}

}  // namespace launcher::teacher
