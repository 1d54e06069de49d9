// Running commands and reading files for the tests of the real devices.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace termtest {

struct CommandResult {
    int status = -1;  // exit status, or 128 + signal
    std::string output;
};

// Runs a command without a shell; its standard output is returned, standard error dropped.
CommandResult run(const std::vector<std::string>& argv);

bool onPath(const std::string& name);

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file; `executable` sets mode 755.
    void write(const std::string& name, const std::string& content, bool executable = false) const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);
bool exists(const std::string& path);

// Calls `done` every few milliseconds until it is true or `limit` passes; the result of the
// last call.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// Runs a program on a pseudo-terminal of 80x25 that never answers and where nothing is
// typed, with `environment` (NAME=value) as its whole environment; what it writes to the
// terminal is returned. The program is killed after `limit`.
CommandResult runOnSilentTerminal(const std::string& program, const std::vector<std::string>& environment,
                                  std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// Bytes typed on the terminal of process `pid` (its standard input) that it has not read
// yet; -1 when that cannot be seen.
int unreadInput(int pid);

// CPU time (user and system) that process `pid` has used so far, in clock ticks; -1 when
// it cannot be read.
long cpuTicks(int pid);

// The command a tmux window runs `program` with: in `dir`, after `exports` (shell
// assignments), keeping the terminal modes from before and after it (files "before" and
// "after"), its process id ("pid") and exit status ("rc"), then printing ENDED.
std::string recordedRun(const std::string& dir, const std::string& exports, const std::string& program);

// Whether a process of the process group still runs (a zombie runs no more: a killed
// process whose parent is gone may stay one for a moment).
bool processGroupRuns(int group);

// Quotes a text for sh.
std::string shellQuote(const std::string& s);

}  // namespace termtest
