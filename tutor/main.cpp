// VENTRIK: the tutor on the real terminal, printer, disk and clock.
#include <cstdio>
#include <exception>

#include "common/console/console.hpp"
#include "common/devices/posix_files.hpp"
#include "common/devices/spool_printer.hpp"
#include "common/devices/system_clock.hpp"
#include "common/devices/terminal_device.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"

int main() {
    try {
        common::CursesTerminal terminal;
        common::SpoolPrinter printer;
        common::PosixFileSystem files;
        common::SystemClock clock;
        common::Console console(terminal, printer, files, clock);
        tutor::Tutor tutor(console);
        tutor::startTutor(tutor);
    } catch (const common::ProgramEnd&) {
        return 0;
    } catch (const std::exception& e) {
        // Only a terminal that cannot be taken over gets here: once the tutor runs, every
        // failure is reported on its own screen.
        std::fprintf(stderr, "VENTRIK: %s\n", e.what());
        return 1;
    }
    return 0;
}
