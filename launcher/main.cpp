// OSPELT: the launcher on the real terminal, printer, disk and clock.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "common/devices/locale_text.hpp"
#include "common/devices/program_start.hpp"
#include "common/devices/real_devices.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/command_line.hpp"

int main(int argc, char** argv) {
    {
        // The teacher's functions for scripts run without taking over the terminal.
        common::PosixFileSystem files;
        common::SpoolPrinter printer;
        common::SystemClock clock;
        // The command line is in the locale's character set; the options read it as UTF-8.
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i) args.push_back(common::localeToUtf8(argv[i], common::localeCharset()));
        if (auto status = launcher::teacher::runCommandLine(args, {files, printer, clock}, std::cout, std::cerr))
            return *status;
    }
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
