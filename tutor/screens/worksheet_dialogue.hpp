// The MAKE WORKSHEET dialogue's steps (makeWorksheet in records.hpp runs it): problems of
// the areas asked for, generated under the student's settings, printed or saved as a text
// file, with an answer key.
#pragma once

#include <string>
#include <vector>

#include "tutor/records/worksheet.hpp"
#include "tutor/state.hpp"

namespace tutor {

inline constexpr int worksheetAllAreas = categoryCount + 1;  // the area answer that means all of them
inline constexpr int worksheetMaxPerType = 5;

// Whether a file may be written under this name: true when there is none of that name, or
// when the student, asked in the message area, pressed 1 to replace it (RETURN: false).
bool askToReplace(common::Console& console, const std::string& name);

// Asks in the message area for the name of a text file to write, until the name is new or
// the student chose to replace the file of that name; empty when the student pressed
// RETURN alone.
std::string askWorksheetFileName(common::Console& console);

// perType problems of every type of the area (1 to categoryCount, or worksheetAllAreas), numbered from
// 1: area by area, type by type, each type's problems taken from perType successive
// generations, each from the area's source (problemSource). No counter changes.
std::vector<WorksheetProblem> generateWorksheetProblems(Tutor& t, int area, int perType);

// The header texts under the current settings, name and date.
WorksheetHeading worksheetHeading(Tutor& t, int area, int perType, int problemCount);

}  // namespace tutor
