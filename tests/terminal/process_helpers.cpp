/*
 * Runs programs for the terminal tests and looks at them from outside. Programs are started either
 * on a pseudo-terminal or with their output in a pipe, and both ways end in a CommandResult in
 * which a death by signal counts as 128 plus its number. For programs that run in a window,
 * recordedRun builds a shell line that leaves files behind, which tests read with exists, readFile
 * and waitUntil. The remaining helpers read the state of processes from /proc, so they need Linux,
 * and give -1 or false when there is nothing to read.
 */
#include "process_helpers.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace termtest {

// The terminal is silent because its output is read but nothing is ever written to it, so a
// program that asks it a question gets no answer. The program gets no variables beyond
// `environment`. When the limit passes it is killed, which gives 137; 127 can mean that it could
// not be started.
CommandResult runOnSilentTerminal(const std::string& program, const std::vector<std::string>& environment,
                                  std::chrono::milliseconds limit) {
    std::vector<char*> env;
    // These pointers lead into the caller's strings. The list is built before the fork, so the
    // child has nothing to allocate before execve.
    for (const auto& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) throw std::runtime_error("forkpty");
    if (pid == 0) {
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execve(program.c_str(), argv, env.data());
        ::_exit(127);
    }
    CommandResult result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The short wait paces the loop, so that the end and the deadline are checked about every
        // 20 ms. Reading along is needed: a program that fills the terminal's buffer would block.
        if (::poll(&p, 1, 20) > 0) {
            char buf[4096];
            ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) result.output.append(buf, static_cast<size_t>(n));
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
    }
    // What it wrote just before it ended.
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) break;
        char buf[4096];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;
        result.output.append(buf, static_cast<size_t>(n));
    }
    ::close(master);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string recordedRun(const std::string& dir, const std::string& exports, const std::string& program) {
    // The inner shell writes its pid and then execs the program, which keeps that pid. The
    // program's path arrives as $0, so it needs no second quoting. The rename makes rc appear
    // after both mode files are complete.
    return "cd " + shellQuote(dir) + " && unset LC_ALL LC_CTYPE; " + exports +
           "; ulimit -c 0; stty -g > before; sh -c 'echo $$ > pid; exec \"$0\"' " + shellQuote(program) +
           "; echo $? > rc.tmp; stty -g > after; mv rc.tmp rc; echo ENDED; exec sleep 600";
}

int unreadInput(int pid) {
    // Opens the process's terminal a second time and asks how many bytes wait there, taking none
    // away. O_NOCTTY keeps it from becoming the test's controlling terminal.
    int fd = ::open(("/proc/" + std::to_string(pid) + "/fd/0").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    int n = 0;
    int rc = ::ioctl(fd, FIONREAD, &n);
    ::close(fd);
    return rc == 0 ? n : -1;
}

long cpuTicks(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in brackets may itself hold spaces and brackets, so the fields are counted from the
    // last closing one: in "12 (a b) S 1", S is field 3.
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = -1, stime = -1;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return utime < 0 || stime < 0 ? -1 : utime + stime;
}

// Needs at least the program's name in argv. Error output is thrown away, and a program that
// cannot be started leaves the result at its defaults.
CommandResult run(const std::vector<std::string>& argv) {
    int out[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the child; the copy made as its standard
    // output stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    CommandResult result;
    if (rc != 0) {
        ::close(out[0]);
        return result;
    }
    char buf[4096];
    for (;;) {
        // Reads to the end before waiting for the child, which could otherwise block for good on a
        // full pipe.
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n > 0) result.output.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    ::close(out[0]);
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return result;
}

bool onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

bool processGroupRuns(int group) {
    if (group <= 0) return false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Entries that are no process, or one that has just ended, give an empty string and are
        // passed over. Zombies do not count as running.
        const std::string stat = readFile(entry.path().string() + "/stat");
        const size_t close = stat.rfind(')');
        char state = 0;
        int parent = 0, pgrp = 0;
        if (close != std::string::npos && std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &parent, &pgrp) == 3 &&
            pgrp == group && state != 'Z')
            return true;
    }
    return false;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "meridox-term-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure without throwing, as a destructor must not
    // throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& content, bool executable) const {
    std::string p = file(name);
    {
        // The inner block closes the file, and so writes out its content, before the modes are
        // set.
        std::ofstream f(p, std::ios::binary);
        f << content;
    }
    ::chmod(p.c_str(), executable ? 0755 : 0644);
}

// A missing file gives an empty string, just as an empty one does; exists tells them apart.
std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done()) return true;
        // A last look, for a condition that came true just as time ran out. `done` is thus called
        // at least once even with a limit of 0, and may run twice in a row.
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        // Nothing can be escaped inside single quotes, so the string is closed, a quote added and
        // the string opened again: it's becomes 'it'\''s'.
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

}  // namespace termtest
