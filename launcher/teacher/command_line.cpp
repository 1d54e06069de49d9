/*
 * Turns the program's arguments into one run of the teacher's functions without menus, and into an
 * exit status. parse fills an Options and refuses combinations that do not go together;
 * runCommandLine then checks the worksheet types and counts, turns the texts into code page 437
 * and gives targets with a path a bare name in TargetFiles, all before the work starts. The work
 * follows in a fixed order: settings check, class report, progress, worksheets. An argument that
 * is refused ends the run with 2, an unwanted overwrite or an exception with 1.
 */
#include "launcher/teacher/command_line.hpp"

#include <algorithm>
#include <exception>

#include "common/console/console.hpp"
#include "common/console/cp437.hpp"
#include "common/console/headless.hpp"
#include "common/errors.hpp"
#include "launcher/teacher/class_report.hpp"
#include "launcher/teacher/progress_command_line.hpp"
#include "launcher/teacher/teacher.hpp"
#include "launcher/teacher/teacher_files.hpp"
#include "tutor/problems/areas.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/worksheet.hpp"

namespace launcher::teacher {

namespace {

// An option that was not given stays nullopt, which the checks tell apart from one given with an
// empty value, as in --csv=. parse does not touch progress.print and progress.replace;
// runCommandLine derives them from `print` and `replace`.
struct Options {
    bool help = false, report = false, print = false, replace = false, checkSettings = false;
    std::optional<std::string> csv, worksheets, versions, student, files;
    ProgressRequest progress;
};

// Changes only a to z, so the bytes of other letters in UTF-8 text pass through untouched,
// whatever the locale.
std::string upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

// A whole number from `low` to `high` that fills the text.
std::optional<int> wholeIn(const std::string& text, int low, int high) {
    // Six digits at most keep std::stoi far from overflow, so it cannot throw here. Leading zeros
    // count towards the six: 0000003 is refused although its value is 3.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < low || n > high) return std::nullopt;
    return n;
}

// "NUMBER.2=3,LEVER=1,4.1=10": an area by name or number, a type or every type, a count.
std::optional<tutor::TypeSelection> typesOf(const std::string& list) {
    // Items are applied from left to right and a later one overwrites an earlier one:
    // NUMBER=1,NUMBER.2=3 asks for one problem of every type of NUMBER but three of type 2, and
    // NUMBER=2,NUMBER.1=0 leaves type 1 out. One bad item refuses the whole list.
    tutor::TypeSelection s;
    size_t start = 0;
    // With `<=` the text after a last comma is looked at too: "LEVER=1," has its comma at 7 and a
    // size of 8, so a second round starts at 8, finds an empty item without '=' and refuses the
    // list. An empty list is refused the same way.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string item = upper(list.substr(start, end - start));
        start = end + 1;
        const size_t eq = item.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const auto count = wholeIn(item.substr(eq + 1), 0, tutor::classWorksheetMaxPerType);
        const std::string where = item.substr(0, eq);
        const size_t dot = where.find('.');
        const std::string areaText = where.substr(0, dot);
        const int area = tutor::categoryOf(areaText);
        // Has to come before `area` is used as an index and `count` is read.
        if (!count || area == 0) return std::nullopt;
        const int types = tutor::generatedTypeCount[static_cast<size_t>(area)];
        auto& counts = s.count[static_cast<size_t>(area)];
        if (dot == std::string::npos) {
            for (int t = 1; t <= types; ++t) counts[static_cast<size_t>(t)] = *count;
        } else {
            const auto type = wholeIn(where.substr(dot + 1), 1, types);
            if (!type) return std::nullopt;
            counts[static_cast<size_t>(*type)] = *count;
        }
        if (end == list.size()) break;
    }
    // Counts that are all 0, as in LEVER=0, leave nothing to make, so the list is refused like one
    // that cannot be read.
    if (s.total() == 0) return std::nullopt;
    return s;
}

// parse fetches a value for the options named here and refuses =VALUE on the others. A new option
// with a value needs its name here and a branch in parse.
bool takesValue(const std::string& a) {
    return a == "--csv" || a == "--worksheets" || a == "--versions" || a == "--student" || a == "--files" ||
           a == "--attempts-csv" || a == "--mastery-csv";
}

// Returns the text of the first problem found, or nullopt when the arguments can be used. The
// checks on combinations wait until the loop is over, so the order in which the options are typed
// does not matter. An option given twice keeps its last value.
std::optional<std::string> parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::optional<std::string> value;
        // Splits at the first '=' only: --worksheets=NUMBER.2=3 gives the option --worksheets with
        // the value NUMBER.2=3.
        if (const size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
        }
        if (takesValue(a) && !value) {
            if (i + 1 >= args.size()) return a + " needs a value";
            // The next argument is taken whatever it looks like, and moving `i` on keeps it from
            // being read as an option of its own.
            value = args[++i];
        }
        // `i` has moved on only for options that take a value, so args[i] is still the argument as
        // typed, with its =VALUE.
        if (!takesValue(a) && value) return "option not understood: " + args[i];
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--class-report") o.report = true;
        else if (a == "--print") o.print = true;
        else if (a == "--replace") o.replace = true;
        else if (a == "--check-settings") o.checkSettings = true;
        else if (a == "--csv") o.csv = value;
        else if (a == "--worksheets") o.worksheets = value;
        else if (a == "--versions") o.versions = value;
        else if (a == "--student") o.student = value;
        else if (a == "--files") o.files = value;
        else if (a == "--progress") o.progress.show = true;
        else if (a == "--attempts-csv") o.progress.attemptsCsv = value;
        else if (a == "--mastery-csv") o.progress.masteryCsv = value;
        else return "option not understood: " + args[i];
    }
    if (o.csv && o.csv->empty()) return "--csv needs a file name";
    if (o.csv && !o.report) return "--csv goes with --class-report";
    if (o.print && !o.report && !o.progress.show) return "--print goes with --class-report or --progress";
    if (o.replace && !o.csv && !o.files && !o.progress.attemptsCsv && !o.progress.masteryCsv)
        return "--replace goes with --csv, --files, --attempts-csv or --mastery-csv";
    if (o.progress.attemptsCsv && o.progress.attemptsCsv->empty()) return "--attempts-csv needs a file name";
    if (o.progress.masteryCsv && o.progress.masteryCsv->empty()) return "--mastery-csv needs a file name";
    // Compared with the extension added: marks and marks.CSV are both written as marks.CSV, so the
    // second file would replace the first.
    if (o.progress.attemptsCsv && o.progress.masteryCsv &&
        csvFileName(*o.progress.attemptsCsv) == csvFileName(*o.progress.masteryCsv))
        return "--attempts-csv and --mastery-csv need two file names";
    if (!o.worksheets && (o.versions || o.student || o.files)) return "--versions, --student and --files go with --worksheets";
    if (o.versions && o.student) return "--versions and --student do not go together";
    if (o.files && o.files->empty()) return "--files needs the first part of the file names";
    if (o.student && tutor::studentKeyName(*o.student).empty()) return "--student needs a name";
    return std::nullopt;
}

// A missing settings file gives 0, as one without bad lines does; bad lines give 1. The findings
// are the answer asked for, so they go to `out`.
int checkSettings(common::FileSystem& files, std::ostream& out) {
    const tutor::ClassSettingsReading r = tutor::readClassSettings(files);
    if (!r.found) {
        out << tutor::classSettingsFileName << ": no such file; the tutor starts with its own settings\n";
        return 0;
    }
    if (r.badLines.empty()) {
        out << tutor::classSettingsFileName << ": every line can be used\n";
        return 0;
    }
    for (const tutor::RefusedLine& line : r.refused)
        out << tutor::classSettingsFileName << ": line " << line.line << " cannot be used: " << line.reason << "\n";
    return 1;
}

}  // namespace

std::string usageText() {
    // The largest count comes from the constant typesOf checks against, so the text follows it.
    // The 26 for --versions is written out here and in the error text of runCommandLine, while the
    // check uses classWorksheetMaxVersions: a change there has to be made in both texts by hand.
    return "Usage: OSPELT                       the menus: documentation, the tutor, TEACHER\n"
           "       OSPELT --class-report [--csv FILE [--replace]] [--print]\n"
           "       OSPELT --progress [--print] [--attempts-csv FILE] [--mastery-csv FILE]\n"
           "              [--replace]\n"
           "       OSPELT --worksheets TYPES [--versions K | --student NAME]\n"
           "              [--files BASE [--replace]]\n"
           "       OSPELT --check-settings\n"
           "       OSPELT --help\n"
           "\n"
           "  --class-report  read every score file (.ZOR) of the current directory and\n"
           "                  write the class report to standard output; files that are\n"
           "                  not valid score files are listed as skipped, with the reason\n"
           "  --csv FILE      write the class report as CSV to FILE (.CSV is added when the\n"
           "                  name has no extension; FILE may have a path); an existing\n"
           "                  file is kept unless --replace is given\n"
           "  --print         print the class report (with --progress: the progress) as\n"
           "                  one job on the default printer\n"
           "  --progress      read the history file (.HIS) beside each score file and write\n"
           "                  the class's progress to standard output: each student's\n"
           "                  mastery of each type (most need first), the work per week,\n"
           "                  and per type the share right at the first try and the most\n"
           "                  common wrong answers; history lines that cannot be read are\n"
           "                  named on standard error and left out\n"
           "  --attempts-csv FILE\n"
           "                  write every problem worked in the histories as CSV to FILE,\n"
           "                  a row per problem\n"
           "  --mastery-csv FILE\n"
           "                  write each student's mastery of each type as CSV to FILE, a\n"
           "                  row per student and type (for both: .CSV is added when the\n"
           "                  name has no extension, and --replace as for --csv)\n"
           "  --worksheets TYPES\n"
           "                  make class worksheets under the class settings; TYPES is a\n"
           "                  list like NUMBER.2=3,LEVER=1: an area (name or 1 to " +
           std::to_string(tutor::categoryCount) +
           "), a\n"
           "                  type or every type, and how many problems (0 to " +
           std::to_string(tutor::classWorksheetMaxPerType) +
           ")\n"
           "  --versions K    K lettered versions A, B, C ... (1 to 26; 1 when not given)\n"
           "  --student NAME  that student's own worksheet instead of versions\n"
           "  --files BASE    write BASE-A.TXT, BASE-A-KEY.TXT ... (BASE.TXT and\n"
           "                  BASE-KEY.TXT for a student) instead of printing them; files\n"
           "                  of those names are kept unless --replace is given\n"
           "  --check-settings  name the lines of CLASS.CFG that the tutor cannot use\n"
           "  --help          show this text\n"
           "\n"
           "Exit status: 0 done, 1 a file or the printer failed (or CLASS.CFG has lines\n"
           "that cannot be used), 2 options not understood.\n";
}

std::optional<int> runCommandLine(const std::vector<std::string>& args, CommandLineDevices devices,
                                  std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    Options o;
    if (auto problem = parse(args, o)) {
        err << "OSPELT: " << *problem << "\n" << usageText();
        return 2;
    }
    // Comes after parse, so --help beside an option that is refused still gives 2. Beside options
    // that can be used, the help is shown and nothing else is done.
    if (o.help) {
        out << usageText();
        return 0;
    }
    std::optional<tutor::TypeSelection> selection;
    // The assignment in the condition leaves `selection` filled whenever --worksheets was given
    // and understood; *selection further down relies on that.
    if (o.worksheets && !(selection = typesOf(*o.worksheets))) {
        err << "OSPELT: --worksheets: not a list of types like NUMBER.2=3,LEVER=1: " << *o.worksheets << "\n";
        return 2;
    }
    // Holds 1 when --versions is not given, and a value that fails returns below, so *versions can
    // be read from there on.
    std::optional<int> versions = 1;
    if (o.versions && !(versions = wholeIn(*o.versions, 1, tutor::classWorksheetMaxVersions))) {
        err << "OSPELT: --versions: a number from 1 to 26\n";
        return 2;
    }
    // Without --progress, --print belongs to the class report alone; with both, the report and the
    // progress are printed separately.
    o.progress.print = o.print && o.progress.show;
    o.progress.replace = o.replace;

    // The values come in UTF-8; the programs' texts are code page 437. A name with a path
    // is written there, under its last part inside the programs.
    TargetFiles files(devices.files);
    std::string problem;
    // Once a problem is set, later calls do nothing, so the first one is reported. For a file with
    // a path, out/marks is stored as out/marks.CSV and the option becomes marks.CSV. The extension
    // has to be added before storing: the later steps ask for the name with its extension, and
    // would not find it otherwise.
    auto takeText = [&](std::optional<std::string>& value, const std::string& option, bool isFile) {
        if (!value || !problem.empty()) return;
        const std::string unkept = common::cp437::unkeptCharacters(*value);
        if (!unkept.empty()) {
            problem = option + ": the letters " + unkept + " cannot be kept (the programs keep the letters " +
                      "of code page 437); give it without them";
            return;
        }
        *value = common::cp437::fromUtf8(*value);
        if (isFile && value->find('/') != std::string::npos) {
            std::string name;
            if (!files.add(csvFileName(*value), name)) problem = option + ": another file of the name " + name + " is given";
            *value = name;
        }
    };
    takeText(o.student, "--student", false);
    takeText(o.csv, "--csv", true);
    takeText(o.progress.attemptsCsv, "--attempts-csv", true);
    takeText(o.progress.masteryCsv, "--mastery-csv", true);
    // BASE is only the beginning of several names, so it is converted here, and its path is dealt
    // with below where the names are made.
    takeText(o.files, "--files", false);
    // Each worksheet file gets its own entry: --versions 2 with --files out/QUIZ stores
    // QUIZ-A.TXT, QUIZ-A-KEY.TXT, QUIZ-B.TXT and QUIZ-B-KEY.TXT, each leading into out/, and the
    // option becomes QUIZ. Versions and student must be filled in as in the order made further
    // down, or the names written would differ from those stored.
    if (o.files && o.files->find('/') != std::string::npos && problem.empty()) {
        WorksheetOrder names;
        names.versions = *versions;
        if (o.student) names.student = *o.student;
        const size_t slash = o.files->find_last_of('/');
        const std::string folder = o.files->substr(0, slash + 1);
        names.base = o.files->substr(slash + 1);
        for (const std::string& name : worksheetFileNames(names)) {
            std::string taken;
            if (!files.add(folder + name, taken)) problem = "--files: another file of the name " + taken + " is given";
        }
        o.files = names.base;
    }
    if (!problem.empty()) {
        err << "OSPELT: " << problem << "\n";
        return 2;
    }
    auto shown = [](const std::string& text) { return common::cp437::toUtf8(text, common::cp437::Controls::Text); };

    // The functions of the screens, on the real files, printer and clock, with no terminal.
    common::ScriptedTerminal noTerminal;
    common::Console console(noTerminal, devices.printer, files, devices.clock);
    int status = 0;
    try {
        if (o.checkSettings) status = checkSettings(devices.files, out);
        if (o.report) {
            // Reads the real files, not `files`, where a target's bare name hides a file of that
            // name in the current folder.
            const ClassReport classReport = readClassReport(devices.files);
            if (o.csv) {
                std::string name = csvFileName(*o.csv);
                // Ends the whole run, so progress and worksheets asked for in the same call are
                // not made.
                if (!o.replace && console.fileExists(name)) {
                    err << "OSPELT: " << shown(name) << " exists already; give --replace to replace it\n";
                    return 1;
                }
                writeWholeFile(console, name, reportCsv(classReport));
                // With --csv the report's lines do not go to `out`, so the skipped files are named
                // on `err`.
                for (const SkippedFile& f : classReport.skipped)
                    err << "OSPELT: skipped " << shown(f.fileName) << ": " << f.reason << "\n";
            } else {
                for (std::string line : reportLines(classReport)) {
                    // Cuts the padding at the end. For a line of spaces only, find_last_not_of
                    // gives npos, npos + 1 wraps to 0, and the line becomes empty.
                    line.erase(line.find_last_not_of(' ') + 1);
                    out << common::cp437::toUtf8(line, common::cp437::Controls::Text) << "\n";
                }
            }
            if (o.print) tutor::printWorksheet(console, reportPages(classReport, console.dateText()));
        }
        // Keeps the worse result: a 1 from the settings check stays 1 when the progress returns 0.
        if (o.progress.any()) status = std::max(status, runProgressRequest(o.progress, console, out, err));
        if (o.worksheets) {
            WorksheetOrder order;
            order.selection = *selection;
            order.versions = *versions;
            if (o.student) order.student = *o.student;
            if (o.files) order.base = *o.files;
            // Looks at all the names before the first is written, so one old QUIZ-B.TXT stops the
            // set before QUIZ-A.TXT is made.
            if (o.files && !o.replace)
                for (const std::string& name : worksheetFileNames(order))
                    if (console.fileExists(name)) {
                        err << "OSPELT: " << shown(name) << " exists already; give --replace to replace it\n";
                        return 1;
                    }
            produceWorksheets(console, order);
            if (o.files)
                for (const std::string& name : worksheetFileNames(order)) out << shown(name) << "\n";
        }
    } catch (const std::exception& e) {
        // Takes failures from all the steps above; what an earlier step has already written or
        // printed stays.
        err << "OSPELT: " << shown(failureText(e)) << "\n";
        return 1;
    }
    return status;
}

}  // namespace launcher::teacher
