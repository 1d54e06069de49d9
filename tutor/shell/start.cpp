// The tutor's start: screen set-up, the tables, the name entry, then the main loop.
#include <exception>

#include "tutor/shell/class_rules.hpp"
#include "tutor/shell/main_loop.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor {

void startTutor(Tutor& t) {
    auto& c = t.console;
    c.normal();
    c.clearScreen();
    // From here on a failure is reported and the run goes on at the main menu.
    try {
        fillTables(t);
        applyClassSettings(t);
        enterName(t);
    } catch (const std::exception& e) {
        reportFailure(t, e);
    }
    runMainLoop(t);
}

}  // namespace tutor
