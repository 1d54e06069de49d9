// The real terminal: shows the 25x80 screen through ncursesw and reads the keyboard.
#pragma once

#include <memory>
#include <string>

#include "common/console/devices.hpp"

namespace common {

// Takes over the terminal on standard input and output. Cells are drawn as the glyphs of
// their code page 437 codes, in fixed colours that ignore the terminal's own palette; the
// area right of and below the 25x80 screen takes the border colour. Row 25 lies outside
// the programs' viewport, so a window of 80x24 shows everything they draw; a smaller one
// shows a request for a larger one, and keys typed meanwhile are dropped.
//
// Character set: the locale's. In a UTF-8 locale the glyphs are sent as Unicode; in an
// 8-bit one, as the characters of that set where it has them, else from the terminal's
// line-drawing set, else as ASCII stand-ins; bytes 0x80 to 0x9F are never sent, so no
// glyph can make the terminal answer. In the "C" or "POSIX" locale the terminal is taken
// as UTF-8 when the environment names a UTF-8 locale (LC_ALL, LC_CTYPE, LANG) or when it
// shows a two-byte UTF-8 character as one (asked with a cursor position report).
//
// Terminal type: TERM's terminfo entry. When TERM is unset or has no entry, xterm-256color
// is used if the terminal answers like an xterm; otherwise, and for a terminal that cannot
// place the cursor (TERM=dumb), the constructor throws with a message that says what to do.
//
// Keys: read byte by byte through the KeyDecoder (every common encoding, never ESC plus
// letters). Signals become events: SIGINT and SIGQUIT arrive as the key Ctrl-C, SIGHUP and
// SIGTERM (and a terminal that went away) as keys::hangUp, and from then on every poll
// gives keys::hangUp; the program ends in its own time and calls endAfterHangUp(). Ctrl-Z
// and SIGTSTP suspend the program with the terminal given back; it is redrawn whole when
// the program continues.
//
// The terminal is given back as it was found (modes, cursor, main screen) by release(),
// by the destructor, at exit(), and on the crash signals, which are then raised again with
// the action they had before. After release() the next show(), pollKey() or waitForKey()
// takes the terminal again and redraws it whole.
//
// Only one may exist at a time.
class CursesTerminal final : public Terminal {
public:
    // Milliseconds to wait after ESC for the rest of a key's escape sequence.
    static constexpr int escapeDelayMs = 25;

    // Throws std::runtime_error when standard input or output is not a terminal, the
    // terminal type is unknown or unfit, or another CursesTerminal exists.
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void show(const Screen& screen) override;
    // Ordinary keys as one character (RETURN 13, Backspace 8, Tab 9, ESC 27, Ctrl-C 3; a
    // typed letter outside ASCII as its code page 437 code, or dropped when it has none);
    // extended keys as character 0 and the PC scan code.
    std::string pollKey() override;
    // Sleeps in poll(2) until input, a signal or a window size change arrives.
    void waitForKey() override;
    void release() override;

    // True once SIGHUP or SIGTERM came or the terminal went away.
    bool hungUp() const;
    // Gives the terminal back and ends the process as the signal that ended it would have
    // (the exit status 128 + the signal number when the signal does not end it).
    [[noreturn]] void endAfterHangUp();

    // Whether the glyphs go out as UTF-8 (else in the locale's 8-bit set).
    bool utf8() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace common
