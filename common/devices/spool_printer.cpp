#include "common/devices/spool_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "common/console/cp437.hpp"
#include "common/errors.hpp"

extern char** environ;

namespace common {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t maxDetail = 400;

// write(2) with SIGPIPE held back, so that a spooler that went away gives EPIPE rather
// than the end of the program.
ssize_t writeWithoutSigpipe(int fd, const char* p, size_t n) {
    sigset_t pipeSet, old, pending;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigpending(&pending);
    bool alreadyPending = sigismember(&pending, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    ssize_t w = ::write(fd, p, n);
    int e = errno;
    if (w < 0 && e == EPIPE && !alreadyPending) {
        timespec zero{};
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = e;
    return w;
}

int remainingMs(SteadyClock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

struct SpoolPrinter::Job {
    pid_t pid = -1;
    int input = -1;   // the spooler's standard input
    int errors = -1;  // its standard error, kept for the error detail
    int failed = 0;   // the error number once the job failed
    bool exited = false;
    int status = 0;
    std::string messages;

    void readMessages() {
        if (errors < 0) return;
        char buf[256];
        for (;;) {
            ssize_t n = ::read(errors, buf, sizeof buf);
            if (n <= 0) break;
            if (messages.size() < maxDetail) messages.append(buf, static_cast<size_t>(n));
        }
    }

    // True once the spooler has ended (its status is then kept).
    bool hasExited() {
        if (exited) return true;
        int st = 0;
        pid_t r = ::waitpid(pid, &st, WNOHANG);
        if (r == pid) {
            exited = true;
            status = st;
        }
        return exited;
    }

    // Sleeps a little, waking early when the spooler writes a message or ends.
    void nap(int ms) {
        pollfd p{errors, POLLIN, 0};
        if (errors >= 0 && ::poll(&p, 1, ms) > 0) {
            readMessages();
            if (p.revents & POLLHUP) {
                ::close(errors);  // its end closed: it has ended, or soon will
                errors = -1;
            }
        } else if (errors < 0) {
            ::poll(nullptr, 0, ms);
        }
    }

    void closeInput() {
        if (input >= 0) ::close(input);
        input = -1;
    }

    ~Job() {
        closeInput();
        if (errors >= 0) ::close(errors);
    }
};

SpoolPrinter::SpoolPrinter(std::string command, std::chrono::milliseconds timeout)
    : command_(std::move(command)), timeout_(timeout) {}

SpoolPrinter::~SpoolPrinter() {
    if (job_) {
        job_->closeInput();  // the spooler prints what it has
        if (!job_->hasExited()) unfinished_.push_back(job_->pid);
        job_.reset();
    }
    reapFinished();
}

std::vector<std::string> SpoolPrinter::jobArguments() {
    // 12 characters and 8 lines to the inch; margins in points (1/72 inch). The printable
    // area is 80 columns or more on A4 and Letter, and 66 lines on Letter (71 on A4).
    return {"-o", "cpi=12",         "-o", "lpi=8",         "-o", "page-left=54",
            "-o", "page-right=54",  "-o", "page-top=99",   "-o", "page-bottom=99"};
}

void SpoolPrinter::reapFinished() {
    std::erase_if(unfinished_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SpoolPrinter::fail(int number, std::string detail) {
    job_->failed = number;
    job_->closeInput();
    job_->readMessages();
    if (!job_->messages.empty()) detail += ": " + job_->messages;
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
    raiseError(number, detail);
}

void SpoolPrinter::open() {
    reapFinished();
    int in[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0) raiseError(err::printerFault, "no pipe to the spooler");
    if (::pipe2(err, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        raiseError(err::printerFault, "no pipe to the spooler");
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> args = jobArguments();
    args.insert(args.begin(), command_);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, command_.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(in[0]);
    ::close(err[1]);
    if (rc != 0) {
        ::close(in[1]);
        ::close(err[0]);
        raiseError(err::printerFault, command_ + ": " + std::strerror(rc));
    }
    ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
    job_ = std::make_unique<Job>();
    job_->pid = pid;
    job_->input = in[1];
    job_->errors = err[0];
}

void SpoolPrinter::writeAll(std::string_view bytes) {
    auto deadline = SteadyClock::now() + timeout_;
    while (!bytes.empty()) {
        ssize_t w = writeWithoutSigpipe(job_->input, bytes.data(), bytes.size());
        if (w > 0) {
            bytes.remove_prefix(static_cast<size_t>(w));
            deadline = SteadyClock::now() + timeout_;
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && errno == EAGAIN) {
            if (job_->hasExited()) fail(err::printerFault, command_ + " ended before the job was complete");
            int left = remainingMs(deadline);
            if (left == 0) fail(err::printerTimeout, command_ + " does not take the job");
            pollfd p{job_->input, POLLOUT, 0};
            ::poll(&p, 1, std::min(left, 50));
            job_->readMessages();
            continue;
        }
        fail(err::printerFault, command_ + " ended before the job was complete");
    }
}

// The spooler reads its input only once it has a destination that accepts the job: wait
// until it has taken the first bytes, or ended.
void SpoolPrinter::waitUntilTaken() {
    auto deadline = SteadyClock::now() + timeout_;
    int step = 1;
    for (;;) {
        int unread = 0;
        if (::ioctl(job_->input, FIONREAD, &unread) == 0 && unread == 0) return;
        if (job_->hasExited()) fail(err::printerFault, command_ + " refused the job");
        int left = remainingMs(deadline);
        if (left == 0) fail(err::printerTimeout, command_ + " does not answer");
        job_->nap(std::min(step, left));
        step = std::min(step * 2, 20);
    }
}

void SpoolPrinter::send(std::string_view bytes) {
    if (job_ && job_->failed) raiseError(job_->failed, "the print job has failed");
    bool first = !job_;
    if (first) open();
    if (!first && job_->hasExited()) fail(err::printerFault, command_ + " ended before the job was complete");
    writeAll(cp437::toUtf8(bytes, cp437::Controls::Text));
    if (first) waitUntilTaken();
}

void SpoolPrinter::endJob() {
    if (!job_) return;
    std::unique_ptr<Job> job = std::move(job_);
    job->closeInput();
    if (job->failed) {
        if (!job->hasExited()) unfinished_.push_back(job->pid);
        return;
    }
    auto deadline = SteadyClock::now() + timeout_;
    int step = 1;
    while (!job->hasExited()) {
        int left = remainingMs(deadline);
        if (left == 0) {
            unfinished_.push_back(job->pid);
            raiseError(err::printerTimeout, command_ + " does not finish the job");
        }
        job->nap(std::min(step, left));
        step = std::min(step * 2, 20);
    }
    job->readMessages();
    if (WIFEXITED(job->status) && WEXITSTATUS(job->status) == 0) return;
    std::string detail = command_ + " refused the job";
    if (!job->messages.empty()) detail += ": " + job->messages;
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
    raiseError(err::printerFault, detail);
}

}  // namespace common
