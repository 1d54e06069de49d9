// The class's progress over time on the screen, on the printer and as CSV files, and the
// menu that leads to them.
#include <array>
#include <string>

#include "common/console/print_rules.hpp"
#include "common/key_wait.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/class_progress.hpp"
#include "launcher/teacher/class_progress_screens.hpp"
#include "launcher/teacher/teacher.hpp"

namespace launcher::teacher {

namespace {

// One row ties a view to its two key codes and its title. Both the key handler in
// showClassProgress and titleOf walk the table, so a further view needs its row here to be
// reachable and to have a title.
struct ViewKey {
    int upper, lower;
    ProgressView view;
    const char* title;
};
// Letters whose codes are not those of the keys the pager moves by (I is Page Up's).
constexpr std::array<ViewKey, 3> viewKeys = {{
    {'M', 'm', ProgressView::Mastery, "mastery by type"},
    {'W', 'w', ProgressView::Weeks, "work per week"},
    {'T', 't', ProgressView::Items, "item analysis by type"},
}};

// The text is cut before it is padded, so width minus size cannot go below zero, and the result is
// exactly width characters long.
std::string fitted(std::string text, size_t width) {
    if (text.size() > width) text.resize(width);
    return text + std::string(width - text.size(), ' ');
}

const char* titleOf(ProgressView view) {
    for (const ViewKey& k : viewKeys)
        if (k.view == view) return k.title;
    return "";
}

// Filled out to 80 columns so that a short title drawn over a long one leaves none of the old
// letters: "work per week" over "item analysis by type", for instance.
std::string progressBanner(const ClassProgress& progress, ProgressView view) {
    return fitted(" CLASS PROGRESS  -  " + std::to_string(progress.students.size()) + " students  -  " + titleOf(view), 80);
}

std::string progressHelp() {
    return fitted(std::string("  HOME END  ") + '\x18' + " " + '\x19' + "  PG UP PG DN    M mastery  W weeks  T types    ESC to end",
                  80);
}

// Starts at row 14, below the menu box, which closes at row 10. Only the first line is placed; the
// others follow from wherever the cursor then stands.
void drawProgressNotice(common::Console& c) {
    c.normal();
    c.printAt(14, 1, " Each student's progress comes from the history file (.HIS) that the tutor");
    c.print(" keeps beside the score file: mastery of each type, the work of each week,");
    c.print(" and for each type the answers right at the first try and the wrong ones.");
    c.print(" The CSV files: one row per problem worked, and one per student and type.");
}

}  // namespace

void printProgressPages(common::Console& c, const std::vector<std::vector<std::string>>& pages) {
    auto& out = c.printer();
    for (size_t p = 0; p < pages.size(); ++p) {
        // The form feed goes before every page but the first, so three pages take two. An empty
        // list sends no text and still closes the job.
        if (p > 0) common::printText(out, "\f", common::Ending::None);
        for (const std::string& line : pages[p]) common::printText(out, line, common::Ending::LineEnd);
    }
    c.endPrintJob();
}

std::string progressCsvFileName(const std::string& base, const std::string& part) {
    return base + "-" + part + ".CSV";
}

common::MenuView progressMenuView() {
    return {"  PROGRESS", {"PROGRESS  -  SCREEN", "PROGRESS  -  PRINTER", "PROGRESS  -  CSV FILES"}};
}

void classProgressMenu(common::Console& c) {
    using Action = void (*)(common::Console&);
    // In the order of the labels in progressMenuView: the menu's item counts from 1 and picks the
    // action at item - 1. A label moved or added there needs the same change here.
    static const std::array<Action, 3> actions = {showClassProgress, printClassProgress, exportClassProgress};
    common::MenuLayout layout = launcherLayout();
    // Three items: two inner rows more keep the ESC row (row 9) and the blank row under the
    // items inside the box, which closes at row 10.
    layout.extraInnerRows = 2;
    const common::MenuView menu = progressMenuView();
    int item = 1;
    for (;;) {
        // Drawn anew on each pass, because the action that ran before has used the screen. The
        // item is kept outside the loop and so outlasts the action.
        int barRow = common::drawMenuScreen(c, layout, menu, item);
        drawProgressNotice(c);
        const int code = common::awaitMenuChoice(c, layout, menu, item, barRow);
        c.normal();
        if (code == common::keys::codeEscape) return;
        actions[static_cast<size_t>(item - 1)](c);
    }
}

void showClassProgress(common::Console& c) {
    // The files are read once. Changing the view lays out the same figures again, so the views
    // agree with each other even if a history file changes meanwhile.
    const ClassProgress progress = readClassProgress(c.files());
    ProgressView view = ProgressView::Mastery;
    std::vector<std::string> lines = progressLines(progress, view);
    drawPagerFrame(c, progressBanner(progress, view), progressHelp());
    // The handler holds lines and view by reference. It replaces the text and redraws the banner
    // before it answers Restart; a code that is in no row of viewKeys changes nothing and answers
    // None.
    pageLines(c, lines, [&](int code) {
        for (const ViewKey& k : viewKeys) {
            if (code != k.upper && code != k.lower) continue;
            view = k.view;
            lines = progressLines(progress, view);
            c.reverse();
            c.printAt(1, 1, progressBanner(progress, view), common::Ending::None);
            c.normal();
            return PagerAction::Restart;
        }
        return PagerAction::None;
    });
}

void printClassProgress(common::Console& c) {
    // An answer of "1" ends the action before any history file is read or anything is printed.
    if (printerReadyCheck(c) == "1") return;
    const ClassProgress progress = readClassProgress(c.files());
    // Read and laid out in full before anything is sent: one job, whole.
    printProgressPages(c, progressPages(progress, c.dateText()));
    showDone(c, " The progress of " + std::to_string(progress.students.size()) + " students is printed.");
}

void exportClassProgress(common::Console& c) {
    std::string base;
    for (;;) {
        clearMessageArea(c);
        c.printAt(20, 2, " Type the first part of the CSV files' names: NAME-ATTEMPTS.CSV and");
        c.printAt(21, 2, " NAME-MASTERY.CSV go into the class folder.     PRESS ENTER TO LEAVE");
        c.moveCursor(22, 2);
        base = inputInMessageArea(c);
        if (base.empty()) return;
        const std::string attempts = progressCsvFileName(base, "ATTEMPTS");
        const std::string mastery = progressCsvFileName(base, "MASTERY");
        const bool exists = c.fileExists(attempts) || c.fileExists(mastery);
        // The loop ends when neither name is taken or the teacher agrees to replace; a refusal
        // goes round to ask for another name. Only after that is the class read, so leaving with
        // an empty name costs no reading.
        if (!exists || askReplace(c, " " + (c.fileExists(attempts) ? attempts : mastery))) break;
    }
    const ClassProgress progress = readClassProgress(c.files());
    // Both laid out before either is written.
    const std::string attempts = attemptsCsv(progress), mastery = masteryCsv(progress);
    writeWholeFile(c, progressCsvFileName(base, "ATTEMPTS"), attempts);
    writeWholeFile(c, progressCsvFileName(base, "MASTERY"), mastery);
    showDone(c, " " + std::to_string(progress.attempts) + " problems worked are in " + progressCsvFileName(base, "ATTEMPTS"),
             " and " + std::to_string(progress.students.size()) + " students' mastery in " +
                 progressCsvFileName(base, "MASTERY"));
}

}  // namespace launcher::teacher
