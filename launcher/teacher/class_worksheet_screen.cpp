// Class worksheets: the types chosen in a table, then lettered versions or one student's
// own worksheet, printed (one job per version and one per key) or written to files.
#include <algorithm>
#include <string>
#include <vector>

#include "common/message_area.hpp"
#include "common/key_wait.hpp"
#include "common/keys.hpp"
#include "common/values.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/class_report.hpp"
#include "launcher/teacher/teacher.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/records/worksheet.hpp"

namespace launcher::teacher {

namespace {

using tutor::categoryCount;
using tutor::classWorksheetMaxPerType;
using tutor::generatedTypeCount;

// Takes the teacher from a table of problem counts to finished worksheets with answer keys. The
// answers gather in one WorksheetOrder, where two empty fields carry meaning: no student means
// lettered versions, and no base name means printing. chooseTypes fills the counts,
// classWorksheets asks for the rest, and produceWorksheets makes all versions before it sends or
// writes them. The list from worksheetFileNames serves the check for existing files, the writing
// and the closing message, so its order of sheet, then key, must hold in all of them.
constexpr int firstAreaRow = 5;
constexpr int firstCountColumn = 17;
constexpr int countColumnStep = 10;

// Types count from 1: type 1 stands at column 17, type 3 at 17 + 2 * 10 = 37.
int countColumn(int type) { return firstCountColumn + (type - 1) * countColumnStep; }

void drawCount(common::Console& c, const tutor::TypeSelection& s, int area, int type, bool current) {
    const int n = s.count[static_cast<size_t>(area)][static_cast<size_t>(type)];
    // Both forms are five columns wide, so the bar keeps its width and a 9 drawn over a 10 leaves
    // no digit behind.
    std::string text = n < 10 ? "  " + std::to_string(n) + "  " : " " + std::to_string(n) + "  ";
    if (current) c.reverse();
    c.printAt(firstAreaRow + area - 1, countColumn(type), text, common::Ending::None);
    c.normal();
}

void drawTotal(common::Console& c, const tutor::TypeSelection& s) {
    // The blanks at the end wipe the last digit when the total gets shorter, as from 100 to 99.
    c.printAt(16, 3, "Problems on each version:" + common::numberText(static_cast<float>(s.total())) + "     ",
              common::Ending::None);
}

void drawChooser(common::Console& c, const tutor::TypeSelection& s, int area, int type) {
    c.normal();
    c.clearScreen();
    c.printAt(1, 2, "CLASS WORKSHEETS  -  how many problems of each type (0 to 10)");
    c.moveCursor(3, 1);
    std::string head(80, ' ');
    // Screen columns count from 1 and string positions from 0, hence the - 1. Six types fit the 80
    // columns: the sixth label covers columns 67 to 72, and a seventh would start at 77 and be
    // cut.
    for (int t = 1; t <= tutor::maxTypes; ++t) head.replace(static_cast<size_t>(countColumn(t) - 1), 6, "TYPE " + std::to_string(t));
    c.printAt(3, 1, head.substr(0, 79), common::Ending::None);
    for (int k = 1; k <= categoryCount; ++k) {
        c.printAt(firstAreaRow + k - 1, 2, std::to_string(k) + (k < 10 ? "  " : " ") + areaShortName(k),
                  common::Ending::None);
        // Only the types an area has get a cell; the columns beyond them stay blank, and the bar
        // must not go there.
        for (int t = 1; t <= generatedTypeCount[static_cast<size_t>(k)]; ++t) drawCount(c, s, k, t, k == area && t == type);
    }
    drawTotal(c, s);
    clearMessageArea(c);
    c.printAt(20, 2, " Move with the arrow keys; 0 to 9 set the count, + and - change it by one.");
    c.printAt(21, 2, " The study examples of the tutor show what each type is.");
    c.printAt(22, 2, " PRESS ENTER when done   -   ESC to leave");
}

// The name of the student for one own worksheet; empty for lettered versions.
std::string askStudent(common::Console& c) {
    clearMessageArea(c);
    c.printAt(20, 2, " Type a student's name as the student types it, for that student's own");
    c.printAt(21, 2, " worksheet, or PRESS ENTER for lettered versions A, B, C ...");
    c.moveCursor(22, 2);
    return inputInMessageArea(c);
}

int askVersions(common::Console& c) {
    for (;;) {
        clearMessageArea(c);
        c.printAt(20, 2, " How many versions, each with other problems and its own answer key?");
        c.printAt(21, 2, " Type a number from 1 to 26   -   PRESS ENTER for one");
        c.moveCursor(22, 2);
        const std::string typed = inputInMessageArea(c);
        if (typed.empty()) return 1;
        const double n = common::readNumber(typed);
        // The range is tested before the casts, so only a number that fits an int is converted.
        // The last test refuses fractions: 2.5 becomes 2, which differs, and the question is asked
        // again. The prompt spells out 26, so a change of classWorksheetMaxVersions needs a change
        // there too.
        if (n >= 1 && n <= tutor::classWorksheetMaxVersions && n == static_cast<int>(n)) return static_cast<int>(n);
    }
}

}  // namespace

// Returns true only with at least one problem chosen, and false on ESC. The counts are changed
// directly in `s`, so after ESC it still holds what was set; the caller must go by the result.
bool chooseTypes(common::Console& c, tutor::TypeSelection& s) {
    int area = 1, type = 1;
    drawChooser(c, s, area, type);
    for (;;) {
        const std::string key = c.waitKey();
        const int code = common::menuKeyCode(key);
        auto& cell = s.count[static_cast<size_t>(area)][static_cast<size_t>(type)];
        int newArea = area, newType = type;
        // A digit replaces the count and is not added to it: 1 and then 0 gives 0, not 10. Ten is
        // reached with + from 9.
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            cell = key[0] - '0';
        } else if (key == "+") {
            if (cell < classWorksheetMaxPerType) ++cell;
        } else if (key == "-") {
            if (cell > 0) --cell;
        } else if (code == common::keys::codeEscape) {
            return false;
        } else if (code == common::keys::codeReturn) {
            if (s.total() > 0) return true;
            clearMessageArea(c);
            c.printAt(20, 2, " Choose at least one problem: move to a type and press a number.");
            c.printAt(22, 2, " PRESS ENTER when done   -   ESC to leave");
            continue;
        } else if (common::keys::isExtended(key) && (code == common::keys::scanUp || code == common::keys::scanDown)) {
            if (code == common::keys::scanUp) newArea = area == 1 ? categoryCount : area - 1;
            else newArea = area == categoryCount ? 1 : area + 1;
            // Areas differ in their number of types, so the bar is held to the last one there:
            // from type 4 to an area with two types it lands on type 2, and it stays in that
            // column on the next move.
            newType = std::min(type, generatedTypeCount[static_cast<size_t>(newArea)]);
        } else if (common::keys::isExtended(key) && (code == common::keys::scanLeft || code == common::keys::scanRight)) {
            const int types = generatedTypeCount[static_cast<size_t>(area)];
            if (code == common::keys::scanLeft) newType = type == 1 ? types : type - 1;
            else newType = type == types ? 1 : type + 1;
        } else {
            continue;
        }
        // The old cell is drawn plain before the new one is drawn with the bar. After a change of
        // count both are the same cell, and the other order would wipe the bar.
        drawCount(c, s, area, type, false);
        area = newArea;
        type = newType;
        drawCount(c, s, area, type, true);
        drawTotal(c, s);
    }
}

// For base QUIZ and two versions: QUIZ-A.TXT, QUIZ-A-KEY.TXT, QUIZ-B.TXT, QUIZ-B-KEY.TXT. Sheets
// are at even places and keys at odd ones, which produceWorksheets relies on. With a student
// named, `versions` is ignored and there is one pair without a letter.
std::vector<std::string> worksheetFileNames(const WorksheetOrder& order) {
    std::vector<std::string> names;
    const bool lettered = order.student.empty();
    for (int v = 1; v <= (lettered ? order.versions : 1); ++v) {
        const std::string stem = lettered ? order.base + "-" + tutor::versionLetter(v) : order.base;
        names.push_back(stem + ".TXT");
        names.push_back(stem + "-KEY.TXT");
    }
    return names;
}

void produceWorksheets(common::Console& c, const WorksheetOrder& order) {
    const tutor::ClassSettingsReading settings = tutor::readClassSettings(c.files());
    const std::string date = c.dateText();
    // Everything is made before anything is printed or written.
    const std::vector<tutor::WorksheetVersion> versions =
        order.student.empty()
            ? tutor::makeWorksheetVersions(settings.settings, order.selection, order.versions, date)
            : std::vector<tutor::WorksheetVersion>{
                  tutor::makeStudentWorksheet(settings.settings, order.selection, order.student, date)};
    if (order.base.empty()) {
        for (const auto& v : versions) {
            tutor::printWorksheet(c, v.parts.sheet);
            tutor::printWorksheet(c, v.parts.key);
        }
        return;
    }
    const std::vector<std::string> names = worksheetFileNames(order);
    {
        // Every target is checked first (a usable name, a plain file that may be written, in
        // a folder that may be written), so that a refusal leaves all of them as they were.
        std::vector<std::unique_ptr<common::FileWriter>> probes;
        // The results are not tested here, so a refusal stops the work only by an exception. The
        // probes are held together until the block ends, and are gone before the real files are
        // opened under the same names.
        for (const std::string& name : names) {
            common::Console::checkFileName(name);
            probes.push_back(c.files().createFile(name));
        }
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // Two names belong to each version: i = 3 gives versions[1] and, being odd, its key.
        const tutor::WorksheetParts& parts = versions[i / 2].parts;
        tutor::WorksheetFile file(c, names[i]);
        file.finish(i % 2 == 0 ? parts.sheet : parts.key);
    }
}

void classWorksheets(common::Console& c) {
    WorksheetOrder order;
    if (!chooseTypes(c, order.selection)) return;
    order.student = askStudent(c);
    const bool lettered = order.student.empty();
    order.versions = lettered ? askVersions(c) : 1;

    clearMessageArea(c);
    c.printAt(20, 2, " TYPE  1  to save them as text files    -   PRESS ENTER to print them");
    const bool toFiles = common::waitReturnOrOne(c) == "1";

    if (toFiles) {
        for (;;) {
            clearMessageArea(c);
            c.printAt(20, 2, lettered ? " Type the first part of the file names: QUIZ gives QUIZ-A.TXT and"
                                      : " Type the first part of the file names: QUIZ gives QUIZ.TXT and");
            c.printAt(21, 2, lettered ? " QUIZ-A-KEY.TXT, and so on.   PRESS ENTER TO LEAVE"
                                      : " QUIZ-KEY.TXT.   PRESS ENTER TO LEAVE");
            c.moveCursor(22, 2);
            order.base = inputInMessageArea(c);
            // Must leave here: produceWorksheets would take an empty base as the order to print.
            if (order.base.empty()) return;
            bool clash = false;
            // One existing name is enough for a clash, and a single yes then covers all the names.
            // A no asks for another base.
            for (const std::string& name : worksheetFileNames(order)) clash = clash || c.fileExists(name);
            if (!clash || askReplace(c, lettered ? " A file of these names" : " " + order.base + ".TXT or its key"))
                break;
        }
    }

    clearMessageArea(c);
    if (toFiles) {
        c.printAt(20, 2, " Making the worksheets - please be patient.");
    } else {
        common::showPrinterWaitNotice(c, 20);
    }
    produceWorksheets(c, order);
    if (toFiles) {
        const auto names = worksheetFileNames(order);
        // Three versions of QUIZ read as 6 files, from QUIZ-A.TXT to QUIZ-C-KEY.TXT.
        showDone(c, " " + std::to_string(names.size()) + " files are written, from " + names.front(),
                 " to " + names.back() + ".");
    } else {
        showDone(c, lettered ? " " + std::to_string(order.versions) + " versions and their answer keys are sent to the printer,"
                             : " The worksheet of " + order.student + " and its answer key are sent to the printer,",
                 " each as a print job of its own.");
    }
}

}  // namespace launcher::teacher
