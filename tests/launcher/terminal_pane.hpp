// Helpers of the end-to-end tests: the real programs in a tmux window of their own.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/built_programs.hpp"

namespace launcher_e2e {

namespace fs = std::filesystem;

// Runs a command without a shell and returns its standard output.
inline std::string runCommand(const std::vector<std::string>& argv, int* status = nullptr) {
    int out[2];
    if (::pipe(out) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        std::FILE* null = std::fopen("/dev/null", "w");
        if (null) ::dup2(::fileno(null), 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    std::array<char, 4096> buf;
    ssize_t n;
    while ((n = ::read(out[0], buf.data(), buf.size())) > 0) text.append(buf.data(), static_cast<size_t>(n));
    ::close(out[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return text;
}

inline bool onPath(const std::string& name) {
    int status = -1;
    runCommand({"sh", "-c", "command -v " + name}, &status);
    return status == 0;
}

// A tmux server of the test's own with one 80x25 window.
class Pane {
public:
    Pane(const fs::path& directory, const fs::path& program) {
        char tmpl[] = "/tmp/ospelt-e2e-XXXXXX";
        if (::mkdtemp(tmpl)) socketDir_ = tmpl;
        socket_ = (socketDir_ / "tmux").string();
        tmux({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-c", directory.string(),
              "TERM=tmux-256color LANG=C.UTF-8 exec '" + program.string() + "'"});
        tmux({"set-option", "-g", "escape-time", "0"});
        pid_ = std::atoi(tmux({"display-message", "-p", "#{pane_pid}"}).c_str());
    }
    ~Pane() {
        tmux({"kill-server"});
        std::error_code ec;
        fs::remove_all(socketDir_, ec);
    }

    void keys(const std::vector<std::string>& names) {
        std::vector<std::string> args = {"send-keys"};
        args.insert(args.end(), names.begin(), names.end());
        tmux(args);
    }
    std::string screen() { return tmux({"capture-pane", "-p"}); }
    bool waitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit;
        do {
            if (screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    bool waitUntilGone(const std::string& text) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            if (screen().find(text) == std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    int pid() const { return pid_; }
    // The program file the pane's process runs now.
    fs::path runningProgram() const {
        std::error_code ec;
        return fs::read_symlink("/proc/" + std::to_string(pid_) + "/exe", ec);
    }
    // Whether the pane's process has ended (gone, or a zombie not yet reaped by tmux).
    bool processEnded() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        if (!stat) return true;
        std::string line;
        std::getline(stat, line);
        size_t paren = line.rfind(')');
        return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
    }
    bool waitForEnd() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            if (processEnded()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

private:
    std::string tmux(std::vector<std::string> args) {
        args.insert(args.begin(), {"tmux", "-S", socket_});
        return runCommand(args);
    }
    fs::path socketDir_;
    std::string socket_;
    int pid_ = 0;
};

class LauncherEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(onPath("tmux")) << "tmux is not installed (scripts/install-deps.sh test)";
        // Both programs are built side by side, as they are installed.
        launcher_ = testsupport::builtProgram("tutor/OSPELT");
        tutor_ = testsupport::builtProgram("tutor/VENTRIK");
        ASSERT_FALSE(launcher_.empty()) << testsupport::notBuilt("tutor/OSPELT");
        ASSERT_FALSE(tutor_.empty()) << testsupport::notBuilt("tutor/VENTRIK");
        char tmpl[] = "/tmp/ospelt-run-XXXXXX";
        if (::mkdtemp(tmpl)) work_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        if (!work_.empty()) fs::remove_all(work_, ec);
    }
    fs::path launcher_, tutor_, work_;
};

}  // namespace launcher_e2e

