// The class report: every score file of the class folder read into one table of students,
// with the class's percent right per area and each student's weakest area. Files that are
// not score files are listed with the reason they were skipped. Pure: files in, texts out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/console/devices.hpp"
#include "tutor/records/score_parse.hpp"

namespace launcher::teacher {

struct StudentResult {
    std::string fileName;
    tutor::ScoreRecord record;
    double worked = 0;   // problems right and wrong, all types
    double right = 0;
    float percent = 0;   // of all problems worked
    int weakestArea = 0; // 1 to categoryCount; 0 when nothing was worked, or every area worked has the same percent
};

struct SkippedFile {
    std::string fileName;
    std::string reason;
};

struct AreaTotal {
    double right = 0, wrong = 0;
    float percent = 0;
};

// By name, by percent right best first, or by percent right lowest first.
enum class ReportOrder { ByName, ByPercent, ByPercentLowFirst };

struct ClassReport {
    std::string folder;
    // From the class settings file (its defaults when there is none or it cannot be read).
    long classNumber = 0;
    std::array<bool, tutor::categoryCount + 1> offered{};  // [1..categoryCount]
    std::vector<StudentResult> students;
    std::vector<SkippedFile> skipped;
    std::array<AreaTotal, tutor::categoryCount + 1> areas{};  // [1..categoryCount]
};

// A name ending in ".ZOR" in any letter case; hidden names (a save's temporary file among
// them) are not the class's.
bool isScoreFileName(const std::string& name);

// Reads every entry of the current directory whose name ends in ".ZOR" (in any letter
// case), sorted by name. A file that cannot be read or is not a valid score file goes to
// `skipped` with its reason and never stops the report.
ClassReport readClassReport(common::FileSystem& files);

// Sorts the students by name (then file name), or by percent right, best first.
void sortReport(ClassReport& report, ReportOrder order);

// The area's short name: "NUMBER" to "LEVER".
const std::string& areaShortName(int area);

// The report's lines for the screen and the printer, 78 columns at most, code page 437:
// the students' rows, the areas' bars of character 178 with their figures, and the
// skipped files with their reasons.
std::vector<std::string> reportLines(const ClassReport& report);
// The column heading over the students' rows, and the rule under it.
std::string reportHeading();
std::string reportRule();

// The report as pages of at most 66 lines for the printer, each with the title, the
// folder and the page number, the column heading repeated.
std::vector<std::vector<std::string>> reportPages(const ClassReport& report, const std::string& date);

// The report as CSV for spreadsheets: UTF-8, CR LF line ends, RFC 4180 quoting, a header
// row, one row per student, area and type, and one total row per student.
std::string reportCsv(const ClassReport& report);

}  // namespace launcher::teacher
