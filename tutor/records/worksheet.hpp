// Worksheets: problems generated under the student's settings, printed or saved as a text
// file, with an answer key. makeWorksheet (records.hpp) runs the dialogue; these are its steps.
#pragma once

#include <string>
#include <vector>

#include "tutor/records/worksheet_layout.hpp"
#include "tutor/state.hpp"

namespace tutor {

inline constexpr int worksheetAllAreas = categoryCount + 1;  // the area answer that means all of them
inline constexpr int worksheetMaxPerType = 5;

// The name a worksheet file is written under: as typed, with ".TXT" put at the end when
// its last four characters are not ".TXT".
std::string worksheetFileName(const std::string& typed);

// Whether a file may be written under this name: true when there is none of that name, or
// when the student, asked in the message area, pressed 1 to replace it (RETURN: false).
bool askToReplace(Tutor& t, const std::string& name);

// Asks in the message area for the name of a text file to write, until the name is new or
// the student chose to replace the file of that name; empty when the student pressed
// RETURN alone.
std::string askWorksheetFileName(Tutor& t);

// perType problems of every type of the area (1 to categoryCount, or worksheetAllAreas), numbered from
// 1: area by area, type by type, each type's problems taken from perType successive
// generations. Generates with currentCategory and leaves it at 11, as the other reports do;
// no other counter changes.
std::vector<WorksheetProblem> generateWorksheetProblems(Tutor& t, int area, int perType);

// The lines that say under which number settings the problems were made.
std::vector<std::string> worksheetSettingLines(const NumberSettings& settings);

// The header texts under the current settings, name and date.
WorksheetHeading worksheetHeading(Tutor& t, int area, int perType, int problemCount);

// The pages on the printer, each ended by a form feed; the print job is ended afterwards.
void printWorksheet(common::Console& console, const std::vector<WorksheetPage>& pages);

// A worksheet text file of the current directory, written on channel 1 (the channel the
// error trap closes). Opening refuses a name that is not a plain file name (64). The file is
// put in place only by finish(); when anything fails before that, the channel is dropped on
// the way out and an old file of that name stays as it was.
// The first line of a worksheet file: the spooler command that prints it whole on Letter
// and A4 (the spooler's own 10 characters and 6 lines to the inch would cut its pages of 66
// lines in two). The name is quoted for the shell where it needs to be.
std::string worksheetPrintCommand(const std::string& fileName);

class WorksheetFile {
public:
    WorksheetFile(common::Console& console, const std::string& name);
    ~WorksheetFile();
    WorksheetFile(const WorksheetFile&) = delete;
    WorksheetFile& operator=(const WorksheetFile&) = delete;
    // Writes the command that prints the file whole, then the pages in UTF-8, separated by
    // form feeds, and puts the file in place.
    void finish(const std::vector<WorksheetPage>& pages);

private:
    common::Console& console_;
    std::string name_;
    bool finished_ = false;
};

}  // namespace tutor
