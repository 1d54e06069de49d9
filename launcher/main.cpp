// OSPELT: the launcher on the real terminal, printer, disk and clock.
#include <cstdio>
#include <exception>

#include "common/console/console.hpp"
#include "common/devices/posix_files.hpp"
#include "common/devices/program_start.hpp"
#include "common/devices/spool_printer.hpp"
#include "common/devices/system_clock.hpp"
#include "common/devices/terminal_device.hpp"
#include "launcher/launcher.hpp"

int main() {
    try {
        common::CursesTerminal terminal;
        common::SpoolPrinter printer;
        common::PosixFileSystem files;
        common::SystemClock clock;
        common::Console console(terminal, printer, files, clock);
        // The tutor's program file is looked for next to the launcher's own, so an
        // installed pair works from any directory.
        launcher::runLauncher(console, [&console] { common::startProgram(console, "VENTRIK"); });
    } catch (const common::ProgramEnd&) {
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "OSPELT: %s\n", e.what());
        return 1;
    }
}
