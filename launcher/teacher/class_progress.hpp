// The class's progress over time, from the history file beside each score file of the
// class folder: each student's mastery of each problem type, their work week by week, and
// for each type across the class the share right at the first try and the wrong answers
// met most often. Pure: files in, texts out.
#pragma once

#include <string>
#include <vector>

#include "common/console/devices.hpp"
#include "launcher/teacher/class_report.hpp"
#include "tutor/records/history.hpp"
#include "tutor/records/mastery.hpp"

namespace launcher::teacher {

// The largest history file read; a longer one is reported as skipped.
inline constexpr std::size_t longestHistoryFile = std::size_t{256} << 20;

struct StudentProgress {
    std::string name;      // UTF-8, as the history has it
    std::string fileName;  // the history file, as listed (code page 437)
    std::vector<tutor::Attempt> attempts;    // in the history's order
    std::vector<tutor::TypeProgress> types;  // every type, in the tutor's order
    int mastered = 0;                        // types mastered
    float meanMastery = 0;                   // over every type
    std::vector<tutor::WeekFigures> weeks;   // weeks with work, oldest first
};

struct WrongAnswer {
    std::string typed;  // UTF-8, blanks at either end dropped
    std::string key;    // the right answer of the problem
    int count = 0;
};

struct TypeItems {
    int category = 0, type = 0;
    int worked = 0, firstTryRight = 0;
    std::vector<WrongAnswer> commonWrong;  // at most three, most often met first
};

struct UnreadableLines {
    std::string fileName;
    std::vector<int> lines;  // 1-based
};

struct ClassProgress {
    std::string folder;
    // Most need first: fewest types mastered, then the lowest mean mastery, then by name
    // (letter case aside) and file name.
    std::vector<StudentProgress> students;
    std::vector<TypeItems> items;  // every type, in the tutor's order
    std::vector<UnreadableLines> unreadable;
    std::vector<SkippedFile> skipped;  // history files that could not be read at all
    size_t historyFiles = 0, attempts = 0, unreadableLines = 0;
};

// For every score file of the current directory (as the class report lists them), the
// history file of the same stem: each name found in its lines is a student (a file may hold
// more than one); a score file without a history is its student with nothing worked.
// A line that cannot be read is counted and listed; a file that cannot be read is skipped
// with its reason; neither stops the reading.
ClassProgress readClassProgress(common::FileSystem& files);

// The students in order of name (letter case aside), then file name.
std::vector<const StudentProgress*> byName(const ClassProgress& progress);

// A part of the view: heading lines (repeated at the top of each printed page it runs
// onto) and its rows. Code page 437, 78 columns at most.
struct ProgressSection {
    std::vector<std::string> heading;
    std::vector<std::string> rows;
};

enum class ProgressView { Mastery, Weeks, Items };

// The summary: students, history files and problems worked, and a line of what could not
// be read when something could not.
std::vector<std::string> progressSummary(const ClassProgress& progress);
// One view's sections: the grid of students by types (with the legend, and at its end the
// lines and files that could not be read), the weeks, or the item analysis.
std::vector<ProgressSection> progressSections(const ClassProgress& progress, ProgressView view);
// The lines of one view for the screen: the summary, then its sections.
std::vector<std::string> progressLines(const ClassProgress& progress, ProgressView view);
// Every view for the printer, as pages of at most 66 lines: the title with the date and
// the page number, the folder, and on every page the heading of the section it continues.
std::vector<std::vector<std::string>> progressPages(const ClassProgress& progress, const std::string& date);

// CSV for spreadsheets (UTF-8, CR LF, RFC 4180), students by name. Attempts: a row per
// problem worked. Mastery: a row per student and type.
std::string attemptsCsv(const ClassProgress& progress);
std::string masteryCsv(const ClassProgress& progress);

}  // namespace launcher::teacher
