// Worksheets on paper and in text files: the lines naming the number settings, the printing
// of laid-out pages, and the worksheet text file with the command that prints it whole.
#pragma once

#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "tutor/problems/operands.hpp"
#include "tutor/records/worksheet_layout.hpp"

namespace tutor {

// The name a worksheet file is written under: as typed, with ".TXT" put at the end when
// its last four characters are not ".TXT".
std::string worksheetFileName(const std::string& typed);

// The lines that say under which number settings the problems were made.
std::vector<std::string> worksheetSettingLines(const NumberSettings& settings);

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
