#include "common/devices/spool_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/console/cp437.hpp"
#include "common/devices/posix_handles.hpp"
#include "common/errors.hpp"

extern char** environ;

namespace common {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t maxMessages = 400;

[[noreturn]] void fault(const std::string& detail) { raiseError(err::printerFault, detail); }

// The program file of a command, as execvp would find it; empty when there is none.
std::string programPath(const std::string& command) {
    if (command.find('/') != std::string::npos) return ::access(command.c_str(), X_OK) == 0 ? command : "";
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        std::string candidate = (dir.empty() ? "." : dir) + "/" + command;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return "";
        dirs.remove_prefix(colon + 1);
    }
}

// The whole job in an unnamed file in memory, at its start.
int jobFile(std::string_view bytes) {
    FileDescriptor fd(static_cast<int>(::syscall(SYS_memfd_create, "print job", MFD_CLOEXEC)));
    if (fd.get() < 0) fault(std::string("no room for the print job: ") + std::strerror(errno));
    while (!bytes.empty()) {
        ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fault(std::string("no room for the print job: ") + std::strerror(errno));
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (::lseek(fd.get(), 0, SEEK_SET) != 0) fault("the print job cannot be read back");
    return fd.release();
}

// One run of the spooler: started, watched until it ends or the time is up, and never left
// behind.
class SpoolerRun {
public:
    SpoolerRun(const std::string& path, const std::vector<std::string>& args, int input) {
        int out[2], status[2];
        if (::pipe2(out, O_CLOEXEC) != 0) fault("no pipe to the spooler");
        output_.reset(out[0]);
        FileDescriptor outWrite(out[1]);
        if (::pipe2(status, O_CLOEXEC) != 0) fault("no pipe to the spooler");
        execStatus_.reset(status[0]);
        FileDescriptor statusWrite(status[1]);

        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();

        pid_ = ::fork();
        if (pid_ < 0) fault(std::string("the spooler cannot be started: ") + std::strerror(errno));
        if (pid_ == 0) {
            // The child: only async-signal-safe calls from here to exec.
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            for (int sig : SignalsHeld::heldSignals) ::sigaction(sig, &dfl, nullptr);
            ::sigaction(SIGPIPE, &dfl, nullptr);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::dup2(input, STDIN_FILENO);
            ::dup2(outWrite.get(), STDOUT_FILENO);
            ::dup2(outWrite.get(), STDERR_FILENO);
            ::execve(path.c_str(), argv.data(), environ);
            int e = errno;
            [[maybe_unused]] ssize_t w = ::write(statusWrite.get(), &e, sizeof e);
            ::_exit(127);
        }
        ::setpgid(pid_, pid_);  // also here, so that it holds before the kill below
        outWrite.reset();
        statusWrite.reset();
        ::fcntl(output_.get(), F_SETFL, O_NONBLOCK);
        int e = 0;
        ssize_t n;
        while ((n = ::read(execStatus_.get(), &e, sizeof e)) < 0 && errno == EINTR) {
        }
        if (n == static_cast<ssize_t>(sizeof e)) {
            reap();
            fault(path + ": " + std::strerror(e));
        }
    }
    ~SpoolerRun() {
        if (pid_ > 0) stop();
    }
    SpoolerRun(const SpoolerRun&) = delete;
    SpoolerRun& operator=(const SpoolerRun&) = delete;

    // Waits until the spooler ends or the deadline passes. True when it ended.
    bool waitUntil(SteadyClock::time_point deadline) {
        for (;;) {
            readOutput();
            int st = 0;
            pid_t r = ::waitpid(pid_, &st, WNOHANG);
            if (r == pid_) {
                status_ = st;
                pid_ = -1;
                readOutput();
                return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
            if (left <= 0) return false;
            // Wakes on output; the spooler's end is looked for at least every 10 ms.
            pollfd p{output_.get(), POLLIN, 0};
            ::poll(&p, output_.get() >= 0 ? 1 : 0, static_cast<int>(std::min<long long>(left, 10)));
        }
    }
    // Kills the spooler with its process group and waits for it.
    void stop() {
        ::kill(-pid_, SIGKILL);
        ::kill(pid_, SIGKILL);
        reap();
    }
    bool succeeded() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
    const std::string& messages() const { return messages_; }
    std::string messageText() const {
        std::string m = messages_;
        while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
        return m;
    }

private:
    void reap() {
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    void readOutput() {
        if (output_.get() < 0) return;
        char buf[512];
        for (;;) {
            ssize_t n = ::read(output_.get(), buf, sizeof buf);
            if (n > 0) {
                if (messages_.size() < maxMessages) messages_.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n == 0) output_.reset();  // its end closed
            return;
        }
    }

    pid_t pid_ = -1;
    int status_ = 0;
    FileDescriptor output_, execStatus_;
    std::string messages_;
};

}  // namespace

SpoolPrinter::SpoolPrinter(std::string command, std::chrono::milliseconds timeout)
    : command_(std::move(command)), timeout_(timeout) {}

std::vector<std::string> SpoolPrinter::jobArguments() {
    // 12 characters and 8 lines to the inch; margins in points (1/72 inch). The printable
    // area is 80 columns or more on A4 and Letter, and 68 lines on Letter (73 on A4): room
    // for the program's pages of 66 lines and the line end after the last of them.
    return {"-o", "cpi=12",        "-o", "lpi=8",       "-o", "page-left=54",
            "-o", "page-right=54", "-o", "page-top=90", "-o", "page-bottom=90"};
}

void SpoolPrinter::printJob(std::string_view bytes) {
    const std::string path = programPath(command_);
    if (path.empty()) fault(command_ + ": no such program");
    FileDescriptor job(jobFile(cp437::toUtf8(bytes, cp437::Controls::Text)));

    std::vector<std::string> args = jobArguments();
    args.insert(args.begin(), command_);
    // The program does not end with a spooler left running: the termination signals take
    // effect once it is gone.
    SignalsHeld held;
    SpoolerRun run(path, args, job.get());
    if (!run.waitUntil(SteadyClock::now() + timeout_)) {
        run.stop();
        // lp says this once the scheduler holds the whole job: it prints, however late
        // the command itself ends.
        if (run.messages().find("request id is") != std::string::npos) return;
        raiseError(err::printerTimeout, command_ + " does not answer" +
                                            (run.messages().empty() ? "" : ": " + run.messageText()));
    }
    if (!run.succeeded()) fault(command_ + " refused the job" + (run.messages().empty() ? "" : ": " + run.messageText()));
}

}  // namespace common
