#include "launcher/teacher/command_line.hpp"

#include <exception>

#include "common/console/cp437.hpp"
#include "common/console/print_rules.hpp"
#include "common/errors.hpp"
#include "launcher/teacher/class_report.hpp"
#include "launcher/teacher/teacher.hpp"

namespace launcher::teacher {

namespace {

std::string dateOf(common::Clock& clock) {
    const common::ClockReading r = clock.now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", r.month, r.day, r.year);
    return text;
}

// The report's pages as the printer takes them: CR LF line ends, a form feed after each page.
std::string printerBytes(const std::vector<std::vector<std::string>>& pages) {
    std::string bytes;
    for (const auto& page : pages) {
        for (const auto& line : page) bytes += line + "\r\n";
        bytes += '\f';
    }
    return bytes;
}

}  // namespace

std::string usageText() {
    return "Usage: OSPELT                       the menus: documentation, the tutor, TEACHER\n"
           "       OSPELT --class-report [--csv FILE [--replace]] [--print]\n"
           "       OSPELT --help\n"
           "\n"
           "  --class-report  read every score file (.ZOR) of the current directory and\n"
           "                  write the class report to standard output; files that are\n"
           "                  not valid score files are listed as skipped, with the reason\n"
           "  --csv FILE      write the class report as CSV to FILE (.CSV is added when the\n"
           "                  name has no extension); an existing file is kept unless\n"
           "                  --replace is given\n"
           "  --print         print the class report as one job on the default printer\n"
           "  --help          show this text\n"
           "\n"
           "Exit status: 0 done, 1 a file or the printer failed, 2 options not understood.\n";
}

std::optional<int> runCommandLine(const std::vector<std::string>& args, CommandLineDevices devices,
                                  std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    bool report = false, print = false, replace = false, help = false;
    std::optional<std::string> csv;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--class-report") {
            report = true;
        } else if (a == "--print") {
            print = true;
        } else if (a == "--replace") {
            replace = true;
        } else if (a == "--csv" && i + 1 < args.size()) {
            csv = args[++i];
        } else if (a.rfind("--csv=", 0) == 0) {
            csv = a.substr(6);
        } else {
            err << "OSPELT: option not understood: " << a << "\n" << usageText();
            return 2;
        }
    }
    if (help) {
        out << usageText();
        return 0;
    }
    if (!report && (csv || print)) report = true;
    if (csv && csv->empty()) {
        err << "OSPELT: --csv needs a file name\n";
        return 2;
    }
    try {
        const ClassReport classReport = readClassReport(devices.files);
        if (csv) {
            const std::string name = csvFileName(*csv);
            if (!replace && fileExists(devices.files, name)) {
                err << "OSPELT: " << name << " exists already; give --replace to replace it\n";
                return 1;
            }
            auto writer = devices.files.createFile(name);
            writer->write(reportCsv(classReport));
            writer->commit();
        } else {
            for (const std::string& line : reportLines(classReport)) {
                std::string shown = line;
                shown.erase(shown.find_last_not_of(' ') + 1);
                out << common::cp437::toUtf8(shown, common::cp437::Controls::Text) << "\n";
            }
        }
        if (print) {
            devices.printer.printJob(printerBytes(reportPages(classReport, dateOf(devices.clock))));
        }
        for (const SkippedFile& f : classReport.skipped)
            if (csv) err << "OSPELT: skipped " << f.fileName << ": " << f.reason << "\n";
    } catch (const std::exception& e) {
        err << "OSPELT: failed with error " << common::errorNumberOf(e) << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace launcher::teacher
