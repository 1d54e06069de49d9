// The tutor's shell: start-up, the main loop and its sub-menus, the summary screen, the
// parameter screens and the error trap.
#pragma once

#include "tutor/state.hpp"

namespace tutor {

// Fills every table, asks the name and runs the main loop; returns only through
// common::ProgramEnd (thrown by endProgram on the quit path).
void startTutor(Tutor& t);
void runMainLoop(Tutor& t);

void showSummary(Tutor& t);

void changeNumberSeed(Tutor& t);
void changeSignMode(Tutor& t);
void changePowerOfTen(Tutor& t);
void enterName(Tutor& t);
void changeAllSettings(Tutor& t);

// Shows the report of a failure and returns; the caller goes back to the main menu.
// `menuItem` is the item highlighted last in whichever menu, which picks the wording of
// error 53.
void errorTrap(Tutor& t, int errorNumber, int menuItem, const std::string& reason);

}  // namespace tutor
