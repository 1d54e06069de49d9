/*
 * Holds the fixed text rows that the browser page's main program hands to the launcher and to each
 * tutor it starts. Both functions work alike: the list is built on the first call, and later calls
 * return a reference to that same list.
 */
#include "edition_notices.hpp"

#include "common/version.hpp"

namespace web {

const std::vector<std::string>& launcherNotice() {
    // Being static, the list outlives the call, so the returned reference stays valid each time
    // the main loop starts the launcher again. MERIDOX_VERSION must be a string literal, because
    // it is joined to its neighbours at compile time.
    static const std::vector<std::string> lines = {
        " ABOUT THIS EDITION: MERIDOX " MERIDOX_VERSION " in this web browser, nothing to install.",
        " It is made of two programs: OSPELT, the menu you see now, and VENTRIK, the",
        " tutor, which the third entry starts in the place of this menu.",
        " Read the documentation first: it explains every menu and screen of the tutor.",
        " PRINT  DOCUMENTATION opens the browser's print dialog on it.",
        " Score files (.ZOR) are kept in this browser; the buttons below the screen",
        " download them and upload them. Leaving the tutor brings this menu back.",
        " The page works offline once loaded.",
        " Use the arrow keys (or H and P) to choose an entry, then press RETURN.",
    };
    return lines;
}

const std::vector<std::string>& tutorNotice() {
    // Each row needs its closing comma: without it, two neighbouring literals would join into one
    // long row and the list would be a row short.
    static const std::vector<std::string> lines = {
        "  ABOUT THIS EDITION",
        "  It runs in this web browser. The number settings last until you quit;",
        "  DISK SCORES - OUTPUT keeps your name and scores in a file ending in .ZOR",
        "  in this browser's own storage, and DISK SCORES - INPUT brings them back.",
        "  A score file is replaced only once the new one is written in full. The",
        "  buttons below the screen download a file and upload a .ZOR.",
        "  SCORES  -  PRINTER opens the browser's print dialog on the report.",
        "  Any failure shows its error number and brings you back to the MAIN MENU.",
        "  The documentation is read and printed from OSPELT.",
    };
    return lines;
}

}  // namespace web
