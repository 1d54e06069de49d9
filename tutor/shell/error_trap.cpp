// The report of a failure: the error number in a light band, RETURN to go back to the
// main menu. Whatever the failed operation had open is dropped.

#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/key_wait.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor {

void errorTrap(Tutor& t, int errorNumber, int menuItem, const std::string& reason) {
    auto& c = t.console;
    // A print job cut short by the failure is not printed at all.
    c.abandonPrintJob();
    drawWorkFrame(t);
    c.reverse();
    c.setViewport(common::layout::workAreaTop, common::layout::workAreaBottom);
    c.clearViewport();
    std::string detail;
    // Deliberately by the item number alone, whichever menu it was in: item 4 is DISK
    // SCORES - OUTPUT in the FILE menu, but item 4 of any other menu gets the same line.
    if (errorNumber == common::err::fileNotFound)
        detail = menuItem == 4 ? " There are no files on this disk for ZAROVA DAVAZOVE."
                                          : " That file is not a correctly entered one for this disk.";
    // A score file refused: what in it the tutor never writes, as the class report says it.
    if ((errorNumber == common::err::typeMismatch || errorNumber == common::err::inputPastEnd) && !reason.empty())
        detail = (" The file was not loaded: " + reason).substr(0, 79);
    common::printErrorReport(c, errorNumber, detail, common::ReportLines::Plain);
    c.resetViewport();
    c.normal();
    clearMessageArea(t.console);
    c.printAt(21, 20, t.messages(2));
    common::waitReturnOrOne(t.console);

    // A score file cut short by the failure is dropped, keeping any old file of that name.
    c.abandonFile(fileChannel);
    c.clearScreen();
}

}  // namespace tutor
