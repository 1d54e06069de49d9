// The terminal device's look at the terminal before curses starts: which terminfo entry
// to use (TERM, or xterm-256color for a terminal that answers like one), and how it takes
// characters beyond ASCII (the locale's set, or UTF-8 found by asking the terminal).
#pragma once

#include <array>
#include <string>

namespace common::terminal {

// Whether a terminfo string capability is there (tigetstr gives null or -1 when not).
inline bool validString(const char* s) { return s != nullptr && s != reinterpret_cast<const char*>(-1); }

// The terminal type to use, or throws with what the student should do.
std::string chooseTerminalType(int inFd, int outFd);

// How this terminal takes characters beyond ASCII.
struct Charset {
    bool utf8 = true;
    std::array<char32_t, 96> upperHalf{};  // 8-bit: the characters of bytes 0xA0 to 0xFF
};


// Sets the locale from the environment and tells how the terminal takes characters.
Charset chooseCharset(int inFd, int outFd);

}  // namespace common::terminal
