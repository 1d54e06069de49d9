// The TEACHER entry's CLASS PROGRESS: its menu, and the class's progress over time on the
// screen, on the printer and as two CSV files.
#pragma once

#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "common/menu/menu.hpp"

namespace launcher::teacher {

// The menu of the three and its items until ESC; a failure goes to the caller's error trap.
void classProgressMenu(common::Console& console);
common::MenuView progressMenuView();

// The progress on the screen, paged like the class report: M, W and T switch between the
// mastery grid, the work per week and the item analysis by type.
void showClassProgress(common::Console& console);
// After the printer-ready check, every view as one print job of 66-line pages.
void printClassProgress(common::Console& console);
// Asks the first part of the names and writes NAME-ATTEMPTS.CSV and NAME-MASTERY.CSV,
// asking before it replaces either.
void exportClassProgress(common::Console& console);

// The pages as one print job, a form feed between two pages and none after the last.
void printProgressPages(common::Console& console, const std::vector<std::vector<std::string>>& pages);

// "NAME" and "ATTEMPTS" give "NAME-ATTEMPTS.CSV".
std::string progressCsvFileName(const std::string& base, const std::string& part);

}  // namespace launcher::teacher
