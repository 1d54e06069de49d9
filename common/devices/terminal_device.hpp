// The real terminal: shows the 25x80 screen through ncursesw and reads the keyboard.
#pragma once

#include <memory>
#include <string>

#include "common/console/devices.hpp"

namespace common {

// Takes over the terminal on standard input and output. Cells are drawn as the Unicode
// glyphs of their code page 437 codes, in fixed colours that ignore the terminal's own
// palette; the area right of and below the 25x80 screen takes the border colour. A window
// smaller than 80x25 shows a request for a larger one until it is enlarged.
//
// The terminal is given back as it was found (modes, cursor, main screen) by release(),
// by the destructor, at exit(), and on SIGTERM, SIGHUP, SIGINT, SIGQUIT and the crash
// signals, which are then raised again with the action they had before. After release()
// the next show(), pollKey() or waitForKey() takes the terminal again and redraws it whole.
//
// Only one may exist at a time.
class CursesTerminal : public Terminal {
public:
    // Milliseconds to wait after ESC for the rest of a key's escape sequence.
    static constexpr int escapeDelayMs = 25;

    // Throws std::runtime_error when standard input or output is not a terminal, the
    // terminal type is unknown, or another CursesTerminal exists.
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void show(const Screen& screen) override;
    // Ordinary keys as one character (RETURN 13, Backspace 8, Tab 9, ESC 27; a typed letter
    // outside ASCII as its code page 437 code, or dropped when it has none); extended keys
    // as character 0 and the PC scan code.
    std::string pollKey() override;
    // Sleeps in poll(2) until input or a window size change arrives.
    void waitForKey() override;
    void release() override;

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace common
