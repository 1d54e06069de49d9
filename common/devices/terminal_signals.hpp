// The terminal device's signals: what the handlers need to give the terminal back, and
// putting the handlers in place and back. Crash signals give the terminal back and then take
// the course they had before; the others become events that the next poll for a key reads.
#pragma once

#include <termios.h>

#include <csignal>
#include <cstddef>
#include <string>

namespace common::terminal {

// What the signal handlers need. Filled before any handler is installed; the handlers only
// set flags, write(2) and tcsetattr(3), which are signal-safe.
struct RestoreData {
    volatile std::sig_atomic_t active = 0;  // curses owns the terminal
    volatile std::sig_atomic_t resized = 0;
    volatile std::sig_atomic_t quitAsked = 0;    // SIGINT, SIGQUIT
    volatile std::sig_atomic_t endSignal = 0;    // SIGHUP, SIGTERM: the signal number
    volatile std::sig_atomic_t suspendAsked = 0; // SIGTSTP
    volatile std::sig_atomic_t continued = 0;    // SIGCONT
    int inFd = 0;
    int outFd = 1;
    int wakeWrite = -1;  // wakes waitForKey when a signal arrives
    termios shellModes{};
    bool haveShellModes = false;
    char bytes[512]{};  // sequences that leave attributes, keypad mode and the alternate screen
    size_t length = 0;
};

extern RestoreData restore;

void writeAll(int fd, const char* p, size_t n);
void writeAll(int fd, const std::string& s);
// Signal-safe: the terminal as it was found.
void restoreTerminalNow();

// Notes the actions in force for the signals handled here, before curses installs any.
void saveSignalActions();
// Puts the handlers in place; a signal ignored when the program started stays ignored.
void installSignalHandlers();
// Puts back the actions noted by saveSignalActions().
void restoreSignalActions();
// Raises `sig` with the action it had before the handlers, and ends the program if that
// does not.
[[noreturn]] void raiseWithEarlierAction(int sig);

}  // namespace common::terminal
