// Devices without a real terminal, printer or clock, for tests and headless runs.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/console/devices.hpp"

namespace common {

// Thrown by ScriptedTerminal when a program waits for a key after the script ran out.
// Not a std::exception, so no error trap catches it.
struct KeysExhausted {};

// Key texts fed from a script.
class ScriptedTerminal : public Terminal {
public:
    void show(const Screen&) override { ++shows; }
    std::string pollKey() override;
    void waitForKey() override;

    // Queues key texts: each character of `text` as one ordinary key.
    void type(std::string_view text);
    void key(std::string keyText) { keys_.push_back(std::move(keyText)); }
    void extended(int scanCode) { keys_.push_back(std::string(1, '\0') + static_cast<char>(scanCode)); }
    void enter() { key("\r"); }
    void escape() { key("\x1b"); }
    // Types a line and RETURN.
    void line(std::string_view text) { type(text); enter(); }
    size_t pending() const { return keys_.size(); }

    int shows = 0;

private:
    std::deque<std::string> keys_;
};

// Keeps what a program prints, job by job; can be told to fail.
class CapturePrinter : public Printer {
public:
    void send(std::string_view bytes) override;
    void endJob() override;

    // All bytes sent, over all jobs.
    std::string all() const;
    // When not 0, the next send raises this error number (the bytes are not kept).
    int failWith = 0;
    std::vector<std::string> jobs;  // ended jobs
    std::string current;            // the open job
    bool open = false;
};

// Files kept in memory; can be told to fail.
class MemoryFileSystem : public FileSystem {
public:
    std::string readFile(const std::string& name, std::size_t limit) override;
    std::unique_ptr<FileWriter> createFile(const std::string& name) override;
    std::string currentDirectory() override { return directory; }
    std::vector<DirectoryEntry> listDirectory() override;
    double freeBytes() override { return free; }

    std::map<std::string, std::string> files;
    std::vector<std::string> directories;
    std::vector<std::string> specials;  // names that are neither files nor directories (FIFOs)
    std::string directory = "/home/student";
    double free = 1048576;
    int failCreateWith = 0;  // createFile raises it
    int failCommitWith = 0;  // commit raises it
};

class FixedClock : public Clock {
public:
    ClockReading now() override { return reading; }
    ClockReading reading{1991, 3, 14, 9, 26, 53, 0};
};

}  // namespace common
