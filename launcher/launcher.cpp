#include "launcher/launcher.hpp"

#include <exception>

#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/key_wait.hpp"
#include "common/message_area.hpp"
#include "common/version.hpp"
#include "launcher/doc_lines.hpp"
#include "launcher/teacher/teacher.hpp"

namespace launcher {

using common::Console;
using common::Ending;

namespace {

const std::string continueLine =
    "                        PRESS  ENTER  TO  CONTINUE                           ";

}  // namespace

common::MenuLayout launcherLayout() {
    common::MenuLayout layout;
    layout.firstItemRow = 5;
    layout.column = 4;
    layout.innerWidth = 40;
    // With five items the component's box ends at row 12, below the ESC row at row 11,
    // level with the title box beside it.
    layout.extraInnerRows = 0;
    layout.titleBoxRow = 1;
    layout.titleBoxColumn = 45;
    return layout;
}

common::MenuView launcherMenu() {
    return {"   MAIN MENU",
            {"   READ   DOCUMENTATION   ", "   PRINT  DOCUMENTATION  ",
             std::string(11, ' ') + "MERIDOX" + std::string(11, ' '), "         TEACHER          ",
             "     END THIS SESSION     "}};
}

const std::vector<std::string>& noticeLines() {
    static const std::vector<std::string> lines = {
        " ABOUT THIS EDITION: MERIDOX " MERIDOX_VERSION " for a text terminal of 80 columns by 24 rows.",
        " It is made of two programs: OSPELT, the menu you see now, and VENTRIK, the",
        " tutor, which the third entry starts in the place of this menu.",
        " Read the documentation first: it explains every menu and screen of the tutor.",
        " PRINT  DOCUMENTATION sends it to the default printer of this computer.",
        " Score files (.ZOR) are kept in the directory from which you started OSPELT.",
        " When you leave the tutor the session is over: start OSPELT again to come",
        " back to this menu.",
        " Use the arrow keys (or H and P) to choose an entry, then press RETURN.",
    };
    return lines;
}

void clearMessageArea(Console& console) {
    console.normal();
    common::clearMessageArea(console, common::layout::launcherMessageBlanks);
}

std::string inputInMessageArea(Console& console, std::string_view prompt) {
    return console.inputLine(prompt, {}, common::maxLineLength, common::layout::launcherMessageBlanks);
}

void quitConfirmation(Console& console) {
    clearMessageArea(console);
    console.printAt(21, 3, " ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO");
    if (common::waitReturnOrOne(console) == "1") {
        console.clearScreen();
        console.endProgram();
    }
}

void launcherErrorTrap(Console& console, int errorNumber) {
    // A print job cut short by the failure is not printed at all.
    console.abandonPrintJob();
    console.normal();
    common::drawDialogueFrame(console, common::layout::launcherMessageBlanks);
    console.moveCursor(common::layout::messageTop, 1);
    console.reverse();
    common::printErrorReport(console, errorNumber, "", common::ReportLines::Padded);
    const bool printer = errorNumber == common::err::printerFault;
    // The printer's report fills rows 20 to 22, so its continue line goes below the
    // message area, on row 24, without a line end (which would scroll the screen).
    if (printer)
        console.printAt(24, 1, continueLine, Ending::None);
    else
        console.printAt(22, 1, continueLine);
    common::waitReturnOrOne(console);
    console.normal();
}

void launchTutor(Launcher& l) {
    l.startTutor();
    l.console.endProgram();
}

void menuPass(Launcher& l) {
    Console& c = l.console;
    const common::MenuLayout layout = launcherLayout();
    const common::MenuView menu = launcherMenu();

    int menuItem = 1;
    int barRow = common::drawMenuScreen(c, layout, menu, menuItem);
    c.normal();
    c.moveCursor(14, 1);
    for (const auto& line : l.notice) c.print(line);

    if (common::awaitMenuChoice(c, layout, menu, menuItem, barRow) == common::keys::codeEscape) {
        quitConfirmation(c);
        return;
    }
    // A moved bar leaves reverse selected; every entry starts from normal colours, so the
    // viewer's screen is cleared to black whichever way the bar went.
    c.normal();
    switch (menuItem) {
    case 1: showDocumentation(c, l.docLines); break;
    case 2: printDocumentation(c, l.docLines); break;
    case 3: launchTutor(l); break;
    case 4: teacher::teacherMenu(c); break;
    default: quitConfirmation(c); break;
    }
}

void runLauncher(Console& console, TutorStarter startTutor, const std::vector<std::string>& notice) {
    console.normal();
    console.clearScreen();
    Launcher l(console, std::move(startTutor), notice);
    bool filled = false;
    bool quitAsked = false;
    for (;;) {
        // The error trap: any failure ends up here and the menu is drawn afresh. Ctrl-C
        // anywhere (the report and the confirmation included) asks the quit confirmation.
        try {
            if (quitAsked) {
                quitAsked = false;
                console.resetViewport();
                console.abandonPrintJob();
                // Ctrl-C may come over any screen (the documentation's frame reaches the
                // last columns): the question's rows are cleared whole first.
                console.normal();
                for (int row = common::layout::sunRowAbove; row <= common::layout::sunRowBelow; ++row)
                    console.printAt(row, 1, std::string(common::Screen::columns, ' '), common::Ending::None);
                quitConfirmation(console);
                continue;
            }
            if (!filled) {
                l.docLines = docLines();
                filled = true;
            }
            menuPass(l);
        } catch (const common::QuitRequest&) {
            quitAsked = true;
        } catch (const std::exception& e) {
            try {
                launcherErrorTrap(console, common::errorNumberOf(e));
            } catch (const common::QuitRequest&) {
                quitAsked = true;
            }
        }
    }
}

}  // namespace launcher
