/*
 * Turns signals into flags in `restore`, or, for crashes, into giving the terminal back before the
 * program dies. saveSignalActions() has to run first, because installing, restoring and raising
 * all look up the table it fills. An event signal sets its flag and then writes a byte to the wake
 * descriptor; a crash signal writes the stored sequences and shell modes, puts back the saved
 * action and raises itself again.
 */
#include "common/devices/terminal_signals.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace common::terminal {

RestoreData restore;

namespace {

constexpr std::array eventSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::array crashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct SavedAction {
    int signal = 0;
    struct sigaction action {};
    bool installed = false;
};
std::array<SavedAction, eventSignals.size() + crashSignals.size()> savedActions;

}  // namespace

void writeAll(int fd, const char* p, size_t n) {
    // A short write goes on from where it stopped: if 4 of 10 bytes are taken, the next call sends
    // the other 6. Errors other than EINTR end the attempt silently.
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void writeAll(int fd, const std::string& s) { writeAll(fd, s.data(), s.size()); }

// Signal-safe: the terminal as it was found.
void restoreTerminalNow() {
    if (!restore.active) return;
    // Cleared before the writing, so a signal handler that interrupts it returns at the check
    // above and does not send the sequences twice.
    restore.active = 0;
    writeAll(restore.outFd, restore.bytes, restore.length);
    if (restore.haveShellModes) ::tcsetattr(restore.inFd, TCSANOW, &restore.shellModes);
}

namespace {

SavedAction* savedFor(int sig) {
    for (auto& s : savedActions)
        if (s.signal == sig) return &s;
    return nullptr;
}

// Gives the terminal back, then lets the signal take the course it had before.
void onCrashSignal(int sig) {
    int saved = errno;
    restoreTerminalNow();
    SavedAction* before = savedFor(sig);
    if (before && before->installed) ::sigaction(sig, &before->action, nullptr);
    else ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered when this handler returns
    errno = saved;
}

void wakeUp() {
    if (restore.wakeWrite >= 0) {
        char c = 'w';
        [[maybe_unused]] ssize_t n = ::write(restore.wakeWrite, &c, 1);
    }
}

// Every other signal becomes an event that the next poll for a key handles.
void onEventSignal(int sig) {
    int saved = errno;
    switch (sig) {
    case SIGINT:
    case SIGQUIT: restore.quitAsked = 1; break;
    case SIGHUP:
    case SIGTERM:
        // The first ending signal wins: SIGHUP followed by SIGTERM leaves SIGHUP here.
        if (restore.endSignal == 0) restore.endSignal = sig;
        break;
    case SIGTSTP: restore.suspendAsked = 1; break;
    case SIGCONT: restore.continued = 1; break;
    case SIGWINCH: restore.resized = 1; break;
    default: break;
    }
    // Comes after the flag is set, so whoever the byte wakes already finds it.
    wakeUp();
    errno = saved;
}

}  // namespace

void saveSignalActions() {
    size_t i = 0;
    for (int sig : eventSignals) savedActions[i++] = SavedAction{sig, {}, false};
    for (int sig : crashSignals) savedActions[i++] = SavedAction{sig, {}, false};
    for (auto& s : savedActions) ::sigaction(s.signal, nullptr, &s.action);
}

void installSignalHandlers() {
    struct sigaction crash {};
    crash.sa_handler = onCrashSignal;
    sigemptyset(&crash.sa_mask);
    struct sigaction event {};
    event.sa_handler = onEventSignal;
    sigemptyset(&event.sa_mask);
    event.sa_flags = SA_RESTART;
    for (auto& s : savedActions) {
        // sa_handler may share storage with sa_sigaction, so it counts as SIG_IGN only without
        // SA_SIGINFO. A skipped signal keeps `installed` false.
        if (s.action.sa_handler == SIG_IGN && !(s.action.sa_flags & SA_SIGINFO)) continue;
        const bool isEvent = std::find(eventSignals.begin(), eventSignals.end(), s.signal) != eventSignals.end();
        ::sigaction(s.signal, isEvent ? &event : &crash, nullptr);
        s.installed = true;
    }
}

void restoreSignalActions() {
    for (auto& s : savedActions) {
        if (s.installed) ::sigaction(s.signal, &s.action, nullptr);
        // Makes a second call do nothing, while the saved actions stay for another
        // installSignalHandlers().
        s.installed = false;
    }
}

// If raise() returns, _exit() ends the process without exit handlers, with 143 for SIGTERM (128 +
// 15).
void raiseWithEarlierAction(int sig) {
    SavedAction* before = savedFor(sig);
    if (before && before->installed) ::sigaction(sig, &before->action, nullptr);
    else ::signal(sig, SIG_DFL);
    ::raise(sig);
    ::_exit(128 + sig);
}

}  // namespace common::terminal
