// Starting another program in place of the running one.
#pragma once

#include <string>

#include "common/console/console.hpp"

namespace common {

// The directory that holds the running program file.
std::string programDirectory();

// Replaces the running process by the program file `name` in `directory`, started without
// arguments. The file is checked first, with the terminal still in use: 53 when it is
// missing, 75 when it is not a file this user may run, 67 when no more files can be
// opened. Then the terminal is released and the program started; should that still fail,
// the terminal is taken back (the screen is shown again) and the error raised.
[[noreturn]] void replaceProgram(Terminal& terminal, const Screen& screen, const std::string& directory,
                                 const std::string& name);

// replaceProgram with the program file of that name next to the running one.
[[noreturn]] void startProgram(Console& console, const std::string& name);

}  // namespace common
