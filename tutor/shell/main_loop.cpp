// The main loop: the main menu with the summary under it, the five sections with their
// sub-menus and actions, the quit path, and the error trap around every pass.
#include "tutor/records/file_names.hpp"
#include "tutor/shell/main_loop.hpp"

#include <array>
#include <exception>
#include <functional>
#include <utility>

#include "common/errors.hpp"
#include "common/key_wait.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/shell/class_rules.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

// Shown under the FILE and PARAMETERS sub-menus, rows 14 to 22.
const std::vector<std::string>& terminalEditionNotice() {
    static const std::vector<std::string> lines = {
        "  ABOUT THIS EDITION",
        "  It runs in a text terminal of 80 columns by 24 rows. The number settings",
        "  last until you quit; DISK SCORES - OUTPUT keeps your name and scores in a",
        "  file ending in .ZOR in the directory the tutor was started from, and",
        "  DISK SCORES - INPUT brings them back. A score file is replaced only once",
        "  the new one is written in full, so a save that fails keeps the old file.",
        "  SCORES  -  PRINTER sends the report to the system's default printer.",
        "  Any failure shows its error number and brings you back to the MAIN MENU.",
        "  The documentation is read and printed from OSPELT.",
    };
    return lines;
}

namespace {

using Action = void (*)(Tutor&);
using AreaAction = void (*)(Tutor&, int category);

void keyConceptAction(Tutor& t, int category) {
    drawWorkFrame(t);
    showKeyConcept(t, category);
}

void studyAction(Tutor& t, int category) {
    drawWorkFrame(t);
    studyExample(t, category);
}

void workAction(Tutor& t, int category) {
    drawWorkFrame(t);
    workProblem(t, category);
}

// The actions of sections 1 (FILE) and 2 (PARAMETERS), by item; sections 3 to 5 have one
// action each, for whichever category was chosen.
const std::array<Action, 6> fileActions = {showScoreSheet, printScoreReport, loadScores, saveScores,
                                           makeWorksheet, showProgress};
const std::array<Action, 5> parameterActions = {changeNumberSeed, changeSignMode, changePowerOfTen,
                                                enterName, changeAllSettings};

template <size_t N>
Action chosen(const std::array<Action, N>& actions, int item) {
    if (item < 1 || item > static_cast<int>(N)) return nullptr;
    return actions[static_cast<size_t>(item - 1)];
}

// Sections 3 to 5: the sub-menu's items are the categories.
void runArea(Tutor& t, int category, AreaAction action) {
    if (category < 1 || category > categoryCount) return;
    if (refuseAreaNotOffered(t, category)) return;
    action(t, category);
}

void fileSection(Tutor& t) {
    if (Action a = chosen(fileActions, runSubMenu(t, 1))) a(t);
}

void parametersSection(Tutor& t) {
    if (Action a = chosen(parameterActions, runSubMenu(t, 2))) a(t);
}

void conceptsSection(Tutor& t) { runArea(t, runSubMenu(t, 3), keyConceptAction); }
void exampleSection(Tutor& t) { runArea(t, runSubMenu(t, 4), studyAction); }
void workSection(Tutor& t) {
    const int item = runSubMenu(t, 5);
    if (item == practiceItem)
        practiseWhatINeed(t);
    else
        runArea(t, item, workAction);
}

const std::array<Action, 5> sections = {fileSection, parametersSection, conceptsSection, exampleSection,
                                        workSection};

// ESC on the main menu, or Ctrl-C anywhere. Returns when the student does not quit; the
// quit rows take the colours in force (reverse once the bar has moved).
void quitPath(Tutor& t) {
    auto& c = t.console;
    c.resetViewport();  // Ctrl-C may come while a key concept has the viewport narrowed
    clearMessageArea(t.console);
    c.printAt(21, 3, " ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO");
    if (common::waitReturnOrOne(t.console) != "1") return;
    clearMessageArea(t.console);
    c.printAt(21, 3, " PRESS ENTER TO END  -  1 to SAVE RESULTS TO DISK FIRST");
    if (common::waitReturnOrOne(t.console) == "1") saveScores(t);
    c.clearScreen();
    c.endProgram();
}

struct PassState {
    bool withSummary = true;  // false for the one pass after the summary itself failed
    bool inSummary = false;
};

// A menu drawn afresh with its first item highlighted.
struct MenuOnScreen {
    common::MenuView view;
    common::MenuLayout layout;
    int barRow = layout.firstItemRow;
};

MenuOnScreen drawMenu(Tutor& t, int menu) {
    t.counters.menuItem = 1;
    MenuOnScreen m{menuView(t.menus, menu), menuLayout(t.menus, menu)};
    m.barRow = common::drawMenuScreen(t.console, m.layout, m.view, t.counters.menuItem);
    return m;
}

// RETURN or ESC, after any moves of the bar; the item chosen is in t.counters.menuItem.
int awaitChoice(Tutor& t, MenuOnScreen& m) {
    return common::awaitMenuChoice(t.console, m.layout, m.view, t.counters.menuItem, m.barRow);
}

// One pass: the main menu drawn afresh, then keys until a section or the quit path ends.
void mainMenuPass(Tutor& t, PassState& pass) {
    MenuOnScreen menu = drawMenu(t, 0);
    t.console.normal();
    if (pass.withSummary) {
        pass.inSummary = true;
        showSummary(t);
        pass.inSummary = false;
    }
    if (awaitChoice(t, menu) == common::keys::codeEscape) {
        quitPath(t);
        return;
    }
    t.counters.lastSection = t.counters.menuItem;
    runSection(t, t.counters.menuItem);
}

}  // namespace

void reportFailure(Tutor& t, const std::exception& failure) {
    try {
        const auto* p = dynamic_cast<const common::ProgramError*>(&failure);
        errorTrap(t, common::errorNumberOf(failure), t.counters.menuItem, p ? p->detail() : std::string());
    } catch (const std::exception&) {
        t.console.resetViewport();
        t.console.normal();
    }
}

common::MenuView menuView(const MenuTable& menus, int menu) {
    const auto m = static_cast<size_t>(menu);
    common::MenuView view{menus.menuTitle[m], {}};
    for (int i = 1; i <= menus.itemCount[m]; ++i) view.labels.push_back(menus.itemLabel[m][static_cast<size_t>(i)]);
    return view;
}

common::MenuLayout menuLayout(const MenuTable& menus, int menu) {
    common::MenuLayout layout = tutorMenuLayout;
    layout.extraInnerRows = menus.boxRowsAdded[static_cast<size_t>(menu)];
    return layout;
}

int runSubMenu(Tutor& t, int section) {
    auto& c = t.console;
    MenuOnScreen menu = drawMenu(t, section);
    if (section == 1 || section == 2) {
        // One blank row under the box, which is drawn from row 1: the notice from row 14
        // under five items, from row 15 under the FILE menu's six.
        const int boxRows = 2 + 2 * menu.view.itemCount() + menu.layout.extraInnerRows;
        c.normal();
        c.moveCursor(boxRows + 2, 1);
        for (const std::string& line : t.editionNotice) c.print(line);
    }
    const bool escaped = awaitChoice(t, menu) == common::keys::codeEscape;
    c.normal();
    return escaped ? 0 : t.counters.menuItem;
}

void runSection(Tutor& t, int section) {
    if (section < 1 || section > 5) return;
    sections[static_cast<size_t>(section - 1)](t);
}

Outcome runGuarded(Tutor& t, const std::function<void()>& step) {
    std::exception_ptr failure;
    bool quit = false;
    try {
        step();
        return Outcome::done;
    } catch (const common::QuitRequest&) {
        quit = true;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    Outcome outcome = quit ? Outcome::stayed : Outcome::failed;
    // The report and the quit question can each be interrupted in turn.
    while (quit || failure) {
        try {
            if (failure) {
                std::exception_ptr f = std::exchange(failure, nullptr);
                try {
                    std::rethrow_exception(f);
                } catch (const std::exception& e) {
                    reportFailure(t, e);
                }
            } else {
                quit = false;
                // What the interrupted screen had open is dropped, as after a failure.
                t.console.abandonFile(fileChannel);
                t.console.abandonPrintJob();
                quitPath(t);
            }
        } catch (const common::QuitRequest&) {
            quit = true;
        } catch (const std::exception&) {
            failure = std::current_exception();
            outcome = Outcome::failed;
        }
    }
    return outcome;
}

void runMainLoop(Tutor& t) {
    PassState pass;
    for (;;) {
        if (runGuarded(t, [&] { mainMenuPass(t, pass); }) == Outcome::done) {
            pass.withSummary = true;
        } else {
            // A summary that cannot be drawn (a range beyond single precision) would fail
            // on every pass; the next menu goes without it so the settings can be changed.
            pass.withSummary = !pass.inSummary;
            pass.inSummary = false;
        }
    }
}

}  // namespace tutor
