// The main loop's parts: the sub-menus and the section procedures they lead to.
#pragma once

#include <exception>
#include <functional>

#include "common/menu/menu.hpp"
#include "tutor/state.hpp"

namespace tutor {

// The layout every menu of the tutor uses.
inline const common::MenuLayout tutorMenuLayout{};

// Menu m of the menu table (0 the main menu, 1 to 5 the sub-menus) as the menu component shows it.
common::MenuView menuView(const MenuTable& menus, int menu);
// The layout of menu m: the tutor's, with the box rows its table adds or takes.
common::MenuLayout menuLayout(const MenuTable& menus, int menu);

// Shows the sub-menu of section 1 to 5; returns the chosen item, or 0 when it ended with ESC.
// counters.menuItem keeps the item highlighted last either way.
int runSubMenu(Tutor& t, int section);

// The section procedure of main-menu item 1 to 5: its sub-menu, then the chosen action.
void runSection(Tutor& t, int section);

// Shows the error report for a failure that reached the main loop (or the start-up); a
// failure inside the report itself is dropped once the screen is back in order, so that
// nothing escapes.
void reportFailure(Tutor& t, const std::exception& failure);

enum class Outcome {
    done,    // the step ran to its end
    failed,  // a failure was reported
    stayed,  // Ctrl-C led to the quit question, and the student stayed
};

// Runs one step of the tutor under its error trap and its quit question: a failure is
// reported, Ctrl-C (anywhere, the report and the question included) drops what was going
// on and asks whether to quit. Ending the program or a hang-up passes through.
Outcome runGuarded(Tutor& t, const std::function<void()>& step);

}  // namespace tutor
