// The tutor's state: the records and fixed tables that live for the whole run, and the
// Tutor that holds them together with the console, the random source and the problems.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "common/values.hpp"
#include "tutor/course_link.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/operands.hpp"
#include "tutor/problems/problem_set.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/history.hpp"
#include "tutor/records/scores.hpp"

namespace tutor {

// The longest first and last names the name entry takes, and the full name of both. The
// screens and pages are laid out for names of these lengths; a name read from a score file
// may be longer, and is shown cut to the room there is (shownName).
inline constexpr size_t longestFirstName = 20, longestLastName = 30;
inline constexpr size_t longestFullName = longestFirstName + 1 + longestLastName;

// The first `room` characters of a name, as a screen or a page with that room shows it.
inline std::string shownName(const std::string& name, size_t room) { return name.substr(0, room); }

// The student's choices. The number settings are those the operands are drawn under.
struct TutorSettings : NumberSettings {
    std::string firstName;   // as last typed, or taken from a loaded score file
    std::string promptName;  // used in prompts and praise: the first name, at most longestFirstName
    std::string lastName;
    std::string fullName;    // shown on the summary, in reports and score files
};

// The name the name entry gives when none is typed.
inline const std::string noName = " NO NAME";

struct TutorCounters {
    float problemNumber = 0;   // work problems started
    float totalTries = 0;      // answers typed in work problems
    float correctCount = 0;
    float incorrectCount = 0;
    float percentCorrect = 0;
    int menuItem = 0;          // the highlighted item of the menu in use; the choice after RETURN
    int lastSection = 0;       // main-menu item chosen last, 1 to 5
    // The area of the student's last choice, as the summary names it: 1 to categoryCount;
    // 0 before any; noCategory once the score sheet, the printer report, a worksheet, a save
    // or a load went over every area.
    int currentCategory = 0;
};

// The summary's last choice after something that went over every area: no area's name.
inline constexpr int noCategory = categoryCount + 1;

inline constexpr int menuCount = 6;  // 0 the main menu, 1 to 5 the section sub-menus
// The WORK menu's item after the areas: practice of what the student needs.
inline constexpr int practiceItem = categoryCount + 1;
inline constexpr int maxMenuItems = practiceItem;

struct MenuTable {
    std::array<std::string, menuCount> menuTitle;
    std::array<int, menuCount> itemCount{};
    // [menu][item 0..maxMenuItems]; items past the count are empty.
    std::array<std::array<std::string, maxMenuItems + 2>, menuCount> itemLabel;
    std::array<std::string, 6> sectionLabel;  // 0 is empty
    // Rows taken from the box's two rows an item: the FILE and WORK menus' last items take
    // one row each, so that the FILE box with the edition notice under it ends on row 23 and
    // the WORK box on row 23.
    std::array<int, menuCount> boxRowsAdded{};
};

struct MessageTable {
    std::array<std::string, 6> text;  // 1 to 5
    std::string& operator()(int k) { return text[static_cast<size_t>(k)]; }
    const std::string& operator()(int k) const { return text[static_cast<size_t>(k)]; }
};

// The rules; the line break between rows of a text is tutor::lineBreak (texts.hpp).
struct ScreenStrings {
    std::string underscoreRule;  // 79 underscores
    std::string doubleRule;      // 79 of character 205
    std::string sunRule;         // 79 of character 15
};

// The tries messages, 1 to 3.
const std::string& triesMessage(int k);

// The terminal edition's rows about itself (main_loop.cpp).
const std::vector<std::string>& terminalEditionNotice();

struct Tutor {
    explicit Tutor(common::Console& c) : console(c) {}

    common::Console& console;
    common::RandomSource random;
    // With own problems on, one source per area (1 to categoryCount), each started from the student,
    // the class and the area; `random` is then used for nothing that draws problems.
    std::array<common::RandomSource, categoryCount + 1> areaRandom;
    TutorSettings settings;
    TutorCounters counters;
    ScoreTable scores;
    CategoryTable categories;
    MenuTable menus;
    MessageTable messages;
    ScreenStrings strings;
    Operands operands;
    ProblemSet problems;
    // The class folder's settings, read at start (today's defaults when there is no file).
    ClassSettings classSettings;
    // The right and wrong counts as last saved or loaded (all 0 at start); results that
    // differ from them are not saved yet.
    decltype(ScoreTable::rightCount) keptRight{}, keptWrong{};
    // The score file saved or loaded last; empty before the first.
    std::string scoreFileName;
    // Rows shown above the title box of the parameter screens (the name entry at start-up
    // tells of scores kept when an earlier session was cut off).
    std::vector<std::string> frameNotice;
    // The nine rows about this edition under the FILE and PARAMETERS menus (another edition
    // sets its own).
    std::vector<std::string> editionNotice = terminalEditionNotice();
    // The history file's earlier lines (this student's) and this session's attempts.
    StudentHistory history;
    // The course the tutor runs in, when an edition reaches one.
    CourseLink course;
};

// The tables and defaults of a new run: the type count, the standard messages, the
// starting number settings, the rules and blank rows, and the menus. Shows nothing.
void fillTables(Tutor& t);

// Rebuilds the study prompt from the current prompt name.
void composeStudyPrompt(Tutor& t);

// The source the problems of an area are drawn from: the area's own with own problems on,
// else the one source of the run.
common::RandomSource& problemSource(Tutor& t, int category);

// generateProblemSet for `category` under the student's settings.
void generateProblemSet(Tutor& t, int category);

}  // namespace tutor
