// Small owners for the POSIX devices: a file descriptor closed on every way out, and the
// termination signals held back for a stretch that must not be cut.
#pragma once

#include <signal.h>
#include <unistd.h>

namespace common {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

// SIGINT, SIGTERM, SIGHUP and SIGQUIT wait while this lives; they take effect when it goes.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int sig : heldSignals) sigaddset(&held, sig);
        ::sigprocmask(SIG_BLOCK, &held, &old_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

    static constexpr int heldSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

private:
    sigset_t old_;
};

}  // namespace common
