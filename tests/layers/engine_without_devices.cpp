// Both programs' screens on the headless devices of the core alone: the launcher's menu
// and the tutor's first screens are drawn, with no device library linked.
#include <cstdio>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "launcher/launcher.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"

int main() {
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, paper, disk, clock};
    try {
        launcher::runLauncher(console, [] {});
    } catch (const common::KeysExhausted&) {
    }
    const bool launcherDrawn = keys.shows > 0;
    try {
        tutor::Tutor tutor(console);
        tutor::startTutor(tutor);
    } catch (const common::KeysExhausted&) {
    }
    if (!launcherDrawn || keys.shows < 2) {
        std::puts("the screens were not drawn");
        return 1;
    }
    return 0;
}
