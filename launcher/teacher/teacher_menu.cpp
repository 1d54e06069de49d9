#include <exception>
#include <string>

#include "common/errors.hpp"
#include "common/key_wait.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/class_progress_screens.hpp"
#include "launcher/teacher/teacher.hpp"
#include "launcher/teacher/teacher_files.hpp"

namespace launcher::teacher {

namespace {

using Action = void (*)(common::Console&);

const std::array<Action, 6> actions = {showClassReport, printClassReport, exportClassReport, classWorksheets,
                                       editClassSettings, classProgressMenu};

// Under the box: where the class folder is and what the entries do.
void drawFolderNotice(common::Console& c) {
    c.normal();
    std::string folder = c.files().currentDirectory();
    // The end of a long path tells the folder, so the front is cut: 70 characters become "..." and
    // the last 61, 64 in all.
    if (folder.size() > 64) folder = "..." + folder.substr(folder.size() - 61);
    c.printAt(14, 1, " CLASS FOLDER: " + folder);
    c.print(" The class report reads every score file (.ZOR) of this folder; worksheets,");
    c.print(" CSV files and the class settings file CLASS.CFG are written into it.");
    c.print(" Start OSPELT from the class folder to work with another class.");
}

// The failure in words on rows 20 and 21, cut at blanks to fit within the columns the
// message area's clearing blanks, then RETURN. A file name too long for the rows is cut
// (with "...") so that the reason after it is always seen.
void showFailure(common::Console& c, const std::exception& e) {
    constexpr size_t width = common::layout::launcherMessageBlanks - 2;
    std::string text = failureText(e);
    const size_t reason = text.find(": ");
    if (text.size() > 2 * width - 8 && reason != std::string::npos) {
        const std::string rest = text.substr(reason);
        const size_t room = 2 * width - 8 > rest.size() + 3 ? 2 * width - 8 - rest.size() - 3 : 0;
        if (reason > room) text = text.substr(0, room) + "..." + rest;
    }
    std::string first = text, second;
    if (text.size() > width) {
        size_t cut = text.find_last_of(' ', width);
        if (cut == std::string::npos || cut == 0) cut = width;
        first = text.substr(0, cut);
        second = text.substr(text[cut] == ' ' ? cut + 1 : cut);
        if (second.size() > width) second = second.substr(0, width - 4) + " ...";
    }
    showDone(c, " " + first, second.empty() ? "" : " " + second);
}

}  // namespace

common::MenuView teacherMenuView() {
    return {"  TEACHER MENU",
            {"CLASS REPORT  -  SCREEN", "CLASS REPORT  -  PRINTER", "CLASS REPORT  -  CSV FILE", "CLASS WORKSHEETS",
             "CLASS SETTINGS", "CLASS PROGRESS"}};
}

void teacherMenu(common::Console& c) {
    common::MenuLayout layout = launcherLayout();
    // Six items: one inner row less keeps the box's bottom at row 13, above the notice.
    layout.extraInnerRows = -1;
    const common::MenuView menu = teacherMenuView();
    for (;;) {
        int item = 1;
        int barRow = common::drawMenuScreen(c, layout, menu, item);
        drawFolderNotice(c);
        const int code = common::awaitMenuChoice(c, layout, menu, item, barRow);
        c.normal();
        if (code == common::keys::codeEscape) return;
        try {
            actions[static_cast<size_t>(item - 1)](c);
        } catch (const std::exception& e) {
            // Said with its reason, and the teacher stays at the desk.
            showFailure(c, e);
        }
    }
}

void writeWholeFile(common::Console& c, const std::string& name, const std::string& bytes) {
    common::Console::checkFileName(name);
    auto writer = c.files().createFile(name);
    writer->write(bytes);
    writer->commit();
}

namespace {

// A row of the message area from column 2, cut to end within the columns the launcher's
// clearing blanks there, so that a long file name never runs onto the next row.
std::string fittedRow(const std::string& text, int row) {
    return text.substr(0, static_cast<size_t>(common::layout::lastClearedColumn(row, common::layout::launcherMessageBlanks) - 1));
}

}  // namespace

void showDone(common::Console& c, const std::string& first, const std::string& second) {
    clearMessageArea(c);
    // The launcher's clearing leaves column 1 of row 20 as it was.
    c.printAt(20, 1, " ", common::Ending::None);
    c.printAt(20, 2, fittedRow(first, 20));
    if (!second.empty()) c.printAt(21, 2, fittedRow(second, 21));
    c.printAt(22, 2, " PRESS  ENTER  TO  CONTINUE");
    common::waitReturnOrOne(c);
}

bool askReplace(common::Console& c, const std::string& what) {
    clearMessageArea(c);
    const std::string exists = " exists already.";
    c.printAt(20, 2, fittedRow(what, 20).substr(0, fittedRow(what + exists, 20).size() - exists.size()) + exists);
    c.printAt(21, 2, " TYPE  1  to replace it    -   PRESS ENTER to type another name");
    return common::waitReturnOrOne(c) == "1";
}

}  // namespace launcher::teacher
