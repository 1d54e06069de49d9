/*
 * Turns the score files of the current folder into a class report and lays it out as screen lines,
 * printer pages or CSV. Reading comes first: each file becomes either a student with figures
 * worked out or a skipped entry with a reason, and the counts of the students are then added up by
 * area. The layouts only read the finished report, so sorting has to be done before them. The
 * printed pages are cut from the same lines as the screen shows, and depend on where those lines
 * have their first empty one.
 */
#include "launcher/teacher/class_report.hpp"

#include <algorithm>

#include "common/console/cp437.hpp"
#include "common/console/layout.hpp"
#include "common/errors.hpp"
#include "common/values.hpp"
#include "launcher/teacher/csv_cells.hpp"
#include "tutor/problems/areas.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/file_names.hpp"

namespace launcher::teacher {

namespace {

using tutor::categoryCount;

// The column heading, the students' rows and the indent of continued file names are all built from
// these two widths, so a change here moves them together. Lines are cut at 78 columns, which
// limits how far they can grow.
constexpr size_t nameWidth = 21;
constexpr size_t fileWidth = 12;
constexpr int barWidth = 40;  // blocks for 100 percent
constexpr char barBlock = '\xB2';
constexpr auto pageLines = static_cast<size_t>(common::layout::printerPageLines);

// Changes only a to z. Accented letters of code page 437 stay as they are, and since their codes
// are above those of the plain letters, they sort after Z.
std::string upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

// A whole percent with halves rounded up: 1 right and 7 wrong make 12.5, which becomes 13. Nothing
// worked gives 0, the same as all wrong, so callers that must tell the two apart test right +
// wrong themselves.
float percentOf(double right, double wrong) {
    if (right + wrong <= 0) return 0;
    return static_cast<float>(common::floorOf(common::Wide(right) / (common::Wide(right) + wrong) * 100 + 0.5L));
}

// Drops any fraction instead of rounding; the percents passed to it have been rounded by percentOf
// already.
std::string whole(double value) { return std::to_string(static_cast<long long>(value)); }

std::string padRight(std::string text, size_t width) {
    if (text.size() > width) text.resize(width);
    return text + std::string(width - text.size(), ' ');
}

// Unlike padRight it never cuts: a number too wide for its column keeps all its digits and pushes
// the rest of the row to the right.
std::string padLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The error's own detail is shown for a type mismatch or input past end only, and a path/file
// access error gets a fixed wording. Any other error, or one without a detail, is reported by its
// number.
std::string reasonOf(const std::exception& e) {
    const auto* p = dynamic_cast<const common::ProgramError*>(&e);
    if (p && !p->detail().empty()) {
        if (p->number() == common::err::typeMismatch || p->number() == common::err::inputPastEnd) return p->detail();
        if (p->number() == common::err::pathFileAccessError) return "not a file that can be read (error 75)";
    }
    return "cannot be read (error " + std::to_string(common::errorNumberOf(e)) + ")";
}

// Adds up the types of each area, then finds the student's total and weakest area. Areas and types
// count from 1, so index 0 of the tables is not read.
StudentResult resultOf(std::string fileName, tutor::ScoreRecord record) {
    StudentResult s;
    s.fileName = std::move(fileName);
    // Start values outside 0 to 100, so the first area with work replaces both.
    float weakest = 101, best = -1;
    for (int k = 1; k <= categoryCount; ++k) {
        double right = 0, wrong = 0;
        for (int type = 1; type <= record.typeCount[static_cast<size_t>(k)]; ++type) {
            right += record.rightCount[static_cast<size_t>(k)][static_cast<size_t>(type)];
            wrong += record.wrongCount[static_cast<size_t>(k)][static_cast<size_t>(type)];
        }
        s.worked += right + wrong;
        s.right += right;
        // Areas without work are passed over, as their percent of 0 would make them the weakest.
        // The strict comparison keeps the first of equals: with 80, 60 and 60 the second area is
        // named. The rounded percents are compared, so areas that print alike count as alike.
        if (right + wrong > 0 && percentOf(right, wrong) < weakest) {
            weakest = percentOf(right, wrong);
            s.weakestArea = k;
        }
        if (right + wrong > 0) best = std::max(best, percentOf(right, wrong));
    }
    // No area is weakest when all stand alike (100% in every area among them).
    if (best == weakest) s.weakestArea = 0;
    // Taken over all problems, not as the mean of the areas: 9 right of 10 in one area and 0 of 2
    // in another give 75, where the mean of the two would be 45.
    s.percent = percentOf(s.right, s.worked - s.right);
    // Moved last, because the loop above still reads its counts.
    s.record = std::move(record);
    return s;
}

}  // namespace

// Needs at least four characters and no leading dot. The last four are put in capitals before they
// are compared, so letter case in the folder does not matter.
bool isScoreFileName(const std::string& name) {
    if (name.size() < 4 || name[0] == '.') return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& ch : ext)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return ext == tutor::scoreExtension;
}

// Returns a reference, which is why the dash for a number that is no area is a static string and
// not a temporary.
const std::string& areaShortName(int area) {
    static const std::string none = "-";
    return tutor::isCategory(area) ? tutor::areaName(area) : none;
}

ClassReport readClassReport(common::FileSystem& files) {
    ClassReport report;
    report.folder = files.currentDirectory();
    tutor::ClassSettings settings;
    try {
        settings = tutor::readClassSettings(files).settings;
    } catch (const std::exception&) {
        // The tutor starts with its own settings then, and so does the report.
    }
    report.classNumber = settings.classNumber;
    report.offered = settings.offered;
    std::vector<common::DirectoryEntry> entries;
    for (const auto& entry : files.listDirectory())
        if (isScoreFileName(entry.name)) entries.push_back(entry);
    // Fixes the order in which files are read, and with it the order of the skipped list, whatever
    // order the folder gives. The students are sorted again at the end.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& entry : entries) {
        const std::string& name = entry.name;
        if (entry.isDirectory) {
            report.skipped.push_back({name, "a folder, not a score file"});
            continue;
        }
        try {
            // Reading and parsing stand in one try, and the student is added only when both
            // succeed. A file therefore ends up among the students or the skipped, not in both,
            // and a bad one does not stop the rest.
            const std::string bytes = files.readFile(name, tutor::longestScoreFile);
            report.students.push_back(resultOf(name, tutor::parseScoreFile(bytes)));
        } catch (const std::exception& e) {
            report.skipped.push_back({name, reasonOf(e)});
        }
    }
    // Counts are added, not percents, so a student who worked 200 problems weighs ten times as
    // much in the class figure as one who worked 20.
    for (const StudentResult& s : report.students)
        for (int k = 1; k <= categoryCount; ++k)
            for (int type = 1; type <= s.record.typeCount[static_cast<size_t>(k)]; ++type) {
                report.areas[static_cast<size_t>(k)].right += s.record.rightCount[static_cast<size_t>(k)][static_cast<size_t>(type)];
                report.areas[static_cast<size_t>(k)].wrong += s.record.wrongCount[static_cast<size_t>(k)][static_cast<size_t>(type)];
            }
    for (auto& a : report.areas) a.percent = percentOf(a.right, a.wrong);
    sortReport(report, ReportOrder::ByName);
    return report;
}

void sortReport(ClassReport& report, ReportOrder order) {
    // File names settle the order of students with the same name in capitals, so it does not
    // depend on how the list stood before.
    auto byName = [](const StudentResult& a, const StudentResult& b) {
        const std::string x = upper(a.record.fullName), y = upper(b.record.fullName);
        return x != y ? x < y : a.fileName < b.fileName;
    };
    if (order == ReportOrder::ByName) {
        std::stable_sort(report.students.begin(), report.students.end(), byName);
    } else {
        const bool best = order == ReportOrder::ByPercent;
        std::stable_sort(report.students.begin(), report.students.end(),
                         [&](const StudentResult& a, const StudentResult& b) {
                             // The percents are whole numbers held as floats, so testing them for
                             // equality is exact. Equal ones fall back to the name in both
                             // directions. A student with nothing worked has 0 and so stands among
                             // the last when the best come first, and among the first otherwise.
                             if (a.percent != b.percent) return best ? a.percent > b.percent : a.percent < b.percent;
                             return byName(a, b);
                         });
    }
}

std::string reportHeading() {
    // The 16 columns of SAVED ON match the date, a blank and the five characters of hours and
    // minutes in a student's row. WORKED and RIGHT use the same widths, 7 and 6, as the figures
    // below them.
    return " " + padRight("NAME", nameWidth) + " " + padRight("FILE", fileWidth) + " " + padRight("SAVED ON", 16) +
           padLeft("WORKED", 7) + padLeft("RIGHT", 6) + "  WEAKEST";
}

std::string reportRule() { return " " + std::string(76, '-'); }

// The first three lines are the class line, the column heading and the rule, and the students'
// rows follow. reportPages counts on this order, so a line added at the top needs a change there
// too.
std::vector<std::string> reportLines(const ClassReport& report) {
    std::vector<std::string> lines;
    lines.push_back(" CLASS " + std::to_string(report.classNumber) + "   STUDENTS: " +
                    std::to_string(report.students.size()) + " score files read, " +
                    std::to_string(report.skipped.size()) + " skipped");
    lines.push_back(reportHeading());
    lines.push_back(reportRule());
    if (report.students.empty()) lines.push_back(" No score file in this folder could be read.");
    for (const StudentResult& s : report.students) {
        // The file tells apart two students of one name, so it is shown whole: a name longer
        // than its column goes on in the column on the rows below. The time is shown to the
        // minute.
        lines.push_back(" " + padRight(s.record.fullName, nameWidth) + " " + padRight(s.fileName, fileWidth) + " " +
                        s.record.scoreDate + " " + s.record.scoreTime.substr(0, 5) + padLeft(whole(s.worked), 7) +
                        padLeft(whole(s.percent) + "%", 6) + "  " +
                        (s.weakestArea ? areaShortName(s.weakestArea) : std::string("-")));
        // A name of 30 characters shows 12 in the student's row, then 12 and 6 on two rows below.
        // The indent is the leading blank, the name column and the blank after it.
        for (size_t at = fileWidth; at < s.fileName.size(); at += fileWidth)
            lines.push_back(std::string(nameWidth + 2, ' ') + s.fileName.substr(at, fileWidth));
    }
    // This must stay the first empty line: reportPages takes it as the end of the students' rows.
    lines.emplace_back();
    lines.push_back(" CLASS PERCENT RIGHT BY AREA");
    lines.push_back(" " + std::string(76, '-'));
    for (int k = 1; k <= categoryCount; ++k) {
        const AreaTotal& a = report.areas[static_cast<size_t>(k)];
        std::string line = " " + padRight(areaShortName(k), 11);
        if (a.right + a.wrong <= 0) {
            line += report.offered[static_cast<size_t>(k)] ? "no problems worked" : "not offered in this class";
        } else {
            // Rounded to the nearest block: 73 percent of 40 is 29.2, so 29 blocks, and 1 percent
            // shows none. As the percent lies between 0 and 100, the blocks do not exceed barWidth
            // and the filler's length cannot go below zero.
            const int blocks = static_cast<int>(common::floorOf(common::Wide(a.percent) * barWidth / 100 + 0.5L));
            line += std::string(static_cast<size_t>(blocks), barBlock) + std::string(static_cast<size_t>(barWidth - blocks), ' ');
            line += padLeft(whole(a.percent) + "%", 5) + padLeft(whole(a.right + a.wrong), 9) + " worked";
        }
        lines.push_back(line);
    }
    if (!report.skipped.empty()) {
        lines.emplace_back();
        lines.push_back(" SKIPPED FILES (not valid score files)");
        lines.push_back(" " + std::string(76, '-'));
        for (const SkippedFile& f : report.skipped) {
            std::string line = " " + f.fileName + ": " + f.reason;
            if (line.size() > 78) line.resize(78);
            lines.push_back(line);
        }
    }
    for (std::string& line : lines)
        if (line.size() > 78) line.resize(78);
    return lines;
}

// Fills pages line by line. The three lines at the top and a repeated column heading count towards
// the page's length, so such a page holds fewer students' rows.
std::vector<std::vector<std::string>> reportPages(const ClassReport& report, const std::string& date) {
    const std::vector<std::string> body = reportLines(report);
    // The students' rows are body lines 3 up to the empty line after them; a page that goes
    // on with them starts with the column heading again.
    const size_t rowsEnd = static_cast<size_t>(std::find(body.begin() + 3, body.end(), std::string()) - body.begin());
    std::vector<std::vector<std::string>> pages;
    size_t i = 0;
    while (i < body.size() || pages.empty()) {
        std::vector<std::string> page{"", " " + report.folder.substr(0, 77), ""};
        if (i > 3 && i < rowsEnd) {
            page.push_back(reportHeading());
            page.push_back(reportRule());
        }
        for (; i < body.size() && page.size() < pageLines; ++i) page.push_back(body[i]);
        // Drops trailing blanks. In a line that is empty or all blanks nothing is found, and npos
        // + 1 wraps to 0, so the whole line is erased.
        for (std::string& line : page) line.erase(line.find_last_not_of(' ') + 1);
        pages.push_back(std::move(page));
    }
    // The title needs the number of pages, known only now; its line was left empty on each page so
    // that it was counted in the length.
    for (size_t p = 0; p < pages.size(); ++p)
        pages[p][0] = " MERIDOX CLASS REPORT   CLASS " + std::to_string(report.classNumber) + "   " + date + "   page " +
                      std::to_string(p + 1) + " of " + std::to_string(pages.size());
    return pages;
}

// Each problem is counted in three rows: its type's, its area's and the student's TOTAL. Whoever
// adds up a column must first choose one kind of row. Students come in the order the report was
// last sorted in.
std::string reportCsv(const ClassReport& report) {
    using common::cp437::Controls;
    // The percent of nothing worked is left empty, so that a spreadsheet's average counts
    // only what was worked.
    auto percentCell = [](double right, double wrong) {
        return right + wrong > 0 ? whole(percentOf(right, wrong)) : std::string();
    };
    std::string out;
    appendCsvRow(out, {"Name", "File", "Date", "Time", "Area", "Type", "Worked", "Right", "Wrong", "Percent"});
    for (const StudentResult& s : report.students) {
        const tutor::ScoreRecord& r = s.record;
        // The report holds names in code page 437, while the CSV is written in UTF-8, so both the
        // student's and the file's name are converted here, once for all the student's rows.
        const std::string name = common::cp437::toUtf8(r.fullName, Controls::Text);
        const std::string file = common::cp437::toUtf8(s.fileName, Controls::Text);
        for (int k = 1; k <= categoryCount; ++k) {
            double areaRight = 0, areaWrong = 0;
            for (int type = 1; type <= r.typeCount[static_cast<size_t>(k)]; ++type) {
                const double right = r.rightCount[static_cast<size_t>(k)][static_cast<size_t>(type)];
                const double wrong = r.wrongCount[static_cast<size_t>(k)][static_cast<size_t>(type)];
                areaRight += right;
                areaWrong += wrong;
                // The ten cells stand in the order of the heading row; the area and TOTAL rows
                // below keep the same order and leave Type empty, so a column added to one must be
                // added to all four.
                appendCsvRow(out, {name, file, r.scoreDate, r.scoreTime, areaShortName(k), std::to_string(type),
                                   whole(right + wrong), whole(right), whole(wrong), percentCell(right, wrong)});
            }
            // The area's own row: its types together, the Type cell empty.
            appendCsvRow(out, {name, file, r.scoreDate, r.scoreTime, areaShortName(k), "", whole(areaRight + areaWrong),
                               whole(areaRight), whole(areaWrong), percentCell(areaRight, areaWrong)});
        }
        appendCsvRow(out, {name, file, r.scoreDate, r.scoreTime, "TOTAL", "", whole(s.worked), whole(s.right),
                           whole(s.worked - s.right), percentCell(s.right, s.worked - s.right)});
    }
    return out;
}

}  // namespace launcher::teacher
