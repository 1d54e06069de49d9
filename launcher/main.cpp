// OSPELT: the launcher on the real terminal, printer, disk and clock.
#include <cstdio>
#include <exception>

#include "common/devices/program_start.hpp"
#include "common/devices/real_devices.hpp"
#include "launcher/launcher.hpp"

int main() {
    try {
        common::RealDevices devices;
        common::Console& console = devices.console;
        // The tutor's program file is looked for next to the launcher's own, so an
        // installed pair works from any directory.
        try {
            launcher::runLauncher(console, [&console] { common::startProgram(console, "VENTRIK"); });
        } catch (const common::HangUp&) {
            devices.terminal.endAfterHangUp();  // the launcher has nothing to keep
        }
    } catch (const common::ProgramEnd&) {
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "OSPELT: %s\n", e.what());
        return 1;
    }
}
