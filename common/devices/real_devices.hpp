// The console on the real terminal, print spooler, current directory and system clock.
#pragma once

#include "common/console/console.hpp"
#include "common/devices/posix_files.hpp"
#include "common/devices/spool_printer.hpp"
#include "common/devices/system_clock.hpp"
#include "common/devices/terminal_device.hpp"

namespace common {

struct RealDevices {
    CursesTerminal terminal;
    SpoolPrinter printer;
    PosixFileSystem files;
    SystemClock clock;
    Console console{terminal, printer, files, clock};
};

}  // namespace common
