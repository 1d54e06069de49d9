// The report of a failure: the error number in a light band, RETURN to go back to the
// main menu. Whatever the failed operation had open is dropped.

#include "common/errors.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/shell/work_frame.hpp"

namespace tutor {

void errorTrap(Tutor& t, int errorNumber) {
    auto& c = t.console;
    // A print job cut short by the failure is not printed at all.
    c.abandonPrintJob();
    drawWorkFrame(t);
    c.reverse();
    c.setViewport(common::layout::workAreaTop, common::layout::workAreaBottom);
    c.clearViewport();
    if (errorNumber == common::err::printerFault) c.print(" Your PRINTER is not on line ");
    if (errorNumber == common::err::fileNotFound) {
        if (t.counters.menuItem == 4)
            c.print(" There are no files on this disk for ZAROVA DAVAZOVE.");
        else
            c.print(" That file is not a correctly entered one for this disk.");
    }
    c.print(" There has been an error  # ", common::Ending::None);
    c.printNumber(static_cast<float>(errorNumber));
    c.print(" and you should check the list of");
    c.print(" error numbers to see what you should do. We will go back to the menu.");
    c.resetViewport();
    c.normal();
    clearMessageArea(t);
    c.printAt(21, 20, t.messages(2));
    waitReturnOrOne(t);

    // A score file cut short by the failure is dropped, keeping any old file of that name.
    c.abandonFile(1);
    c.clearScreen();
}

}  // namespace tutor
