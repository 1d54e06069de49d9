// The teacher's desk: the launcher's TEACHER entry and what it leads to, the class report
// on the screen, on the printer and as a CSV file, class worksheets, and class settings.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "common/menu/menu.hpp"
#include "tutor/records/class_worksheet.hpp"

namespace launcher::teacher {

// The TEACHER menu and its items until ESC; a failure goes to the launcher's error trap.
void teacherMenu(common::Console& console);
common::MenuView teacherMenuView();

// The class report of the current folder, paged like the documentation; S switches the
// order between names and percent right.
void showClassReport(common::Console& console);
// After the printer-ready check, the class report as one print job of 66-line pages.
void printClassReport(common::Console& console);
// Asks a file name (".CSV" is added when it has no extension) and writes the class report
// as CSV, asking before it replaces a file.
void exportClassReport(common::Console& console);

// Chooses the types and the versions, then prints them or writes them to files.
void classWorksheets(common::Console& console);
// The type chooser: a table of the ten areas and their types; false when left with ESC.
bool chooseTypes(common::Console& console, tutor::TypeSelection& selection);

// The class settings, shown and changed item by item, saved on request.
void editClassSettings(common::Console& console);

// The name a CSV file is written under: as typed, with ".CSV" put at the end unless the
// name already has an extension.
std::string csvFileName(const std::string& typed);

// Whether the current directory has an entry of that name.
bool fileExists(common::FileSystem& files, const std::string& name);

// A notice in the message area (rows 20 and 21) and RETURN to go on.
void showDone(common::Console& console, const std::string& first, const std::string& second = "");

// " NAME exists." and the question: true for "1" (replace), false for RETURN (another name).
bool askReplace(common::Console& console, const std::string& what);

}  // namespace launcher::teacher
