// The launcher: one menu from which the student reads the documentation, prints it,
// starts the tutor in the launcher's place, or ends the session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "common/menu/menu.hpp"

namespace launcher {

// Replaces the running launcher with the tutor. When the tutor starts it never returns;
// when it cannot be started it raises common::ProgramError (53 missing, 75 refused,
// 67 too many files) with the terminal intact.
using TutorStarter = std::function<void()>;

// The nine rows printed from row 14 under the menu: what this edition is (the terminal's;
// another edition passes its own to runLauncher).
const std::vector<std::string>& noticeLines();

struct Launcher {
    Launcher(common::Console& c, TutorStarter starter, const std::vector<std::string>& noticeRows = noticeLines())
        : console(c), startTutor(std::move(starter)), notice(noticeRows) {}

    common::Console& console;
    TutorStarter startTutor;
    const std::vector<std::string>& notice;  // the rows under the menu
    std::vector<std::string> docLines;       // filled at start-up
};

// The launcher's menu: inner width 40, items at column 4 from row 5, the title box at row 1,
// column 45.
common::MenuLayout launcherLayout();
common::MenuView launcherMenu();

// Start-up and the menu loop. Leaves only through common::ProgramEnd (the confirmed quit)
// or by the tutor taking the process over.
[[noreturn]] void runLauncher(common::Console& console, TutorStarter startTutor,
                              const std::vector<std::string>& notice = noticeLines());

// One pass of the menu loop: draws the menu and acts on keys until an entry has run
// (or the quit confirmation was answered with RETURN); then the caller redraws it.
void menuPass(Launcher& l);

// Clears the message area the launcher's way: normal colours, the sun rules at rows 19
// and 23, 74 blanks on rows 20 to 22.
void clearMessageArea(common::Console& console);
// A line typed at the cursor (Console::inputLine) in a field that ends within the columns
// clearMessageArea blanks, so that none of it stays on the next screen.
std::string inputInMessageArea(common::Console& console, std::string_view prompt = {});

// " ARE YOU SURE ..." and a wait: RETURN returns, "1" clears the screen and ends the program.
void quitConfirmation(common::Console& console);

// The report of a failure: the title box at row 6, the error lines in the message area,
// and a wait for RETURN or "1". The caller then redraws the menu.
void launcherErrorTrap(common::Console& console, int errorNumber);

// Starts the tutor in the launcher's place. A failure goes to the caller's error trap;
// should the starter come back without one, the launcher's life is over all the same.
void launchTutor(Launcher& l);

// The documentation on the screen, 18 lines at a time inside a frame, until ESC.
// `lines` holds at least 18 lines of 78 characters.
void showDocumentation(common::Console& console, const std::vector<std::string>& lines);

// What a caller's key does to a pager: nothing, a new text shown from its top, or the end.
enum class PagerAction { None, Restart, Leave };

// The documentation reader's frame: `banner` on row 1 and `help` on row 22 (80 columns
// each, in reverse), the frame lines at rows 2 and 21, rows 3 to 20 empty.
void drawPagerFrame(common::Console& console, const std::string& banner, const std::string& help);
// Shows `lines` in rows 3 to 20 and moves through them with Home, End, Page Up, Page Down
// and the arrows until ESC; any other key goes to onKey, which may change `lines`.
void pageLines(common::Console& console, const std::vector<std::string>& lines,
               const std::function<PagerAction(int)>& onKey);

// Asks that the printer be ready and waits; returns the key, RETURN ("\r") or "1".
std::string printerReadyCheck(common::Console& console);
// After the check, RETURN prints every line with a line end and nothing else; "1" prints nothing.
void printDocumentation(common::Console& console, const std::vector<std::string>& lines);
// Whether line i is a heading: a line of text with an empty line after it and before it
// (or the start).
bool isDocHeading(const std::vector<std::string>& lines, size_t i);

}  // namespace launcher
