// OSPELT's command line: the teacher's functions for scripts, without the menus.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/console/devices.hpp"

namespace launcher::teacher {

// What the command line asks for. Without arguments, the menus run.
struct CommandLineDevices {
    common::FileSystem& files;
    common::Printer& printer;
    common::Clock& clock;
};

// Runs the options in `args` (the program's arguments, without its name) and returns the
// exit status: 0 done, 1 failed, 2 not understood. nullopt when there are no arguments.
std::optional<int> runCommandLine(const std::vector<std::string>& args, CommandLineDevices devices,
                                  std::ostream& out, std::ostream& err);

// The text of --help.
std::string usageText();

}  // namespace launcher::teacher
