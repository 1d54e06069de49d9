// The teacher's desk: the launcher's TEACHER entry and what it leads to, the class report
// on the screen, on the printer and as a CSV file, class worksheets, and class settings.
#pragma once

#include <string>
#include <vector>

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

// What to make: the types, then lettered versions or one student's own worksheet, to the
// printer or to files.
struct WorksheetOrder {
    tutor::TypeSelection selection;
    std::string student;  // empty: lettered versions
    int versions = 1;     // 1 to 26, for lettered versions
    std::string base;     // empty: to the printer; else the first part of the file names
};

// BASE-A.TXT, BASE-A-KEY.TXT, BASE-B.TXT ... or BASE.TXT and BASE-KEY.TXT for a student.
std::vector<std::string> worksheetFileNames(const WorksheetOrder& order);

// Makes the worksheets under the class settings of the current directory, then prints them
// (a job per version and one per key) or writes the files, replacing files of those names.
void produceWorksheets(common::Console& console, const WorksheetOrder& order);

// Chooses the types and the versions, then prints them or writes them to files.
void classWorksheets(common::Console& console);
// The type chooser: a table of the areas and their types; false when left with ESC.
bool chooseTypes(common::Console& console, tutor::TypeSelection& selection);

// The class settings, shown and changed item by item, saved on request.
void editClassSettings(common::Console& console);

// The name a CSV file is written under: as typed, with ".CSV" put at the end unless the
// name already has an extension.
std::string csvFileName(const std::string& typed);

// Writes a whole file of the current directory in place of any old one; a name with a
// path is refused with 64, as every file name of the programs is.
void writeWholeFile(common::Console& console, const std::string& name, const std::string& bytes);

// A notice in the message area (rows 20 and 21) and RETURN to go on.
void showDone(common::Console& console, const std::string& first, const std::string& second = "");

// " NAME exists." and the question: true for "1" (replace), false for RETURN (another name).
bool askReplace(common::Console& console, const std::string& what);

}  // namespace launcher::teacher
