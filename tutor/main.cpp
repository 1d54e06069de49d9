// VENTRIK: the tutor on the real terminal, printer, disk and clock.
#include <cstdio>
#include <exception>

#include "common/devices/real_devices.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"

int main() {
    try {
        common::RealDevices devices;
        tutor::Tutor tutor(devices.console);
        try {
            tutor::startTutor(tutor);
        } catch (const common::HangUp&) {
            // The window was closed or the program told to end: results not yet on disk
            // go to a new score file first.
            tutor::saveAfterHangUp(tutor);
            devices.terminal.endAfterHangUp();
        }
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
