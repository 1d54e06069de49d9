// Devices without a real terminal, printer or clock, for tests and headless runs.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/console/devices.hpp"
#include "common/keys.hpp"

namespace common {

// Thrown by ScriptedTerminal when a program waits for a key after the script ran out.
// Not a std::exception, so no error trap catches it.
struct KeysExhausted {};

// Key texts fed from a script.
class ScriptedTerminal : public Terminal {
public:
    void show(const Screen& screen) override {
        ++shows;
        if (onShow) onShow(screen);
    }
    std::string pollKey() override;
    void waitForKey() override;

    // Queues key texts: each character of `text` as one ordinary key.
    void type(std::string_view text);
    void key(std::string keyText) { keys_.push_back(std::move(keyText)); }
    void extended(int scanCode) { keys_.push_back(keys::extended(scanCode)); }
    void enter() { key("\r"); }
    // Keys typed while the program waits on a device: dropTypedKeys() takes them away.
    void typeDuringWait(std::string_view text);
    void escape() { key("\x1b"); }
    // Types a line and RETURN.
    void line(std::string_view text) { type(text); enter(); }
    size_t pending() const { return keys_.size(); }
    bool dropTypedKeys() override;

    int shows = 0;
    int drops = 0;  // calls of dropTypedKeys
    // Called with the screen each time the program shows it, before it reads a key.
    std::function<void(const Screen&)> onShow;

private:
    std::deque<std::string> keys_;
    size_t typedDuringWait_ = 0;  // the first keys of keys_ that dropTypedKeys takes
};

// Keeps what a program prints, job by job; can be told to fail.
class CapturePrinter : public Printer {
public:
    void printJob(std::string_view bytes) override;

    // All bytes printed, over all jobs.
    std::string all() const;
    // When not 0, the next job raises this error number (and is not kept).
    int failWith = 0;
    std::vector<std::string> jobs;  // the jobs handed over
    // Called with each job as it is handed over, before it is kept or refused.
    std::function<void(std::string_view)> onJob;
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

// The same reading every time, or, while `upcoming` holds any, the next of them (which
// then stays the reading).
class FixedClock : public Clock {
public:
    ClockReading now() override {
        if (!upcoming.empty()) {
            reading = upcoming.front();
            upcoming.pop_front();
        }
        return reading;
    }
    ClockReading reading{1991, 3, 14, 9, 26, 53, 0};
    std::deque<ClockReading> upcoming;
};

}  // namespace common
