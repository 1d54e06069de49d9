// The tutor's start: screen set-up, the tables, the name entry, then the main loop.
#include <string>

#include "tutor/screens/records.hpp"
#include "tutor/shell/class_rules.hpp"
#include "tutor/shell/main_loop.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor {

namespace {

// Rows above the name entry about score files kept when a session was cut off.
std::vector<std::string> hangUpNotice(Tutor& t) {
    const std::vector<std::string> files = hangUpFiles(t);
    if (files.empty()) return {};
    std::string names;
    for (const auto& f : files) {
        if (names.size() + f.size() + 1 > 70) {
            names += " ...";
            break;
        }
        names += " " + f;
    }
    return {
        " Scores of a session that ended when its window was closed are kept in:",
        names,
        " To load them: FILE SECTION, DISK SCORES - INPUT, then type the name.",
    };
}

}  // namespace

void startTutor(Tutor& t) {
    auto& c = t.console;
    t.history.started = historyTime(c.clock().now());
    c.normal();
    c.clearScreen();
    // From here on a failure is reported and the run goes on at the main menu.
    if (runGuarded(t, [&] {
            fillTables(t);
            applyClassSettings(t);
        }) == Outcome::done) {
        t.frameNotice = hangUpNotice(t);
        // Staying after Ctrl-C at the name entry asks the name again.
        while (runGuarded(t, [&] { enterName(t); }) == Outcome::stayed) {
        }
        t.frameNotice.clear();
    }
    runMainLoop(t);
}

}  // namespace tutor
