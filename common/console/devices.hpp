// The small interfaces behind which the console reaches the outside world: the terminal
// (display and keyboard), the printer, the file system and the clock. Real devices live
// in common/devices/; tests use the headless ones in common/console/headless.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/keys.hpp"

namespace common {

class Screen;

class Terminal {
public:
    virtual ~Terminal() = default;
    // Brings the display up to date with the screen (only what changed is sent).
    virtual void show(const Screen& screen) = 0;
    // The next key text, or the empty text when none is waiting. Never blocks.
    // An ordinary key is one character; an extended key is character 0 and its scan code.
    virtual std::string pollKey() = 0;
    // Sleeps until a key is waiting (or another event needs attention). Uses no CPU.
    virtual void waitForKey() = 0;
    // Gives the real terminal back (before another program starts, or at the end).
    virtual void release() {}
    // Drops the keys typed so far (during a long wait, so that none of them answers the
    // question that follows it). The end of the session is not a typed key: it stays.
    // A request to quit is no answer either: true when one was among the keys dropped, so
    // that the program still asks whether to quit.
    virtual bool dropTypedKeys() {
        bool quitAsked = false;
        for (int i = 0; i < 4096; ++i) {
            const std::string key = pollKey();
            if (key.empty() || key == keys::hangUp) break;
            quitAsked = quitAsked || keys::isQuitRequest(key);
        }
        return quitAsked;
    }
};

// A line printer. Bytes are code page 437 with CR LF line ends and form feeds.
class Printer {
public:
    virtual ~Printer() = default;
    // Hands over one whole print job, which starts on a fresh sheet: all of it, or, when
    // it fails, nothing that will print. Raises 24, 25 or 27 when the printer fails.
    virtual void printJob(std::string_view bytes) = 0;
};

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
};

class FileWriter {
public:
    virtual ~FileWriter() = default;
    virtual void write(std::string_view bytes) = 0;
    // Puts the complete file in place of any old one. Raises the file error numbers.
    virtual void commit() = 0;
    // Puts the complete file in place only when no file of that name exists, checked and
    // done in one step; false (and nothing written) when one does.
    virtual bool commitIfAbsent() = 0;
};

// The current directory's files.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The content of a regular file, at most `limit` bytes: a longer file gives its first
    // limit + 1 bytes, so the caller can tell it is too long without reading it all.
    // Raises the file error numbers (53 when missing); what is not a regular file (a
    // directory, FIFO or device) is refused with 75 at once, without waiting on it.
    virtual std::string readFile(const std::string& name, std::size_t limit) = 0;
    // Starts writing a file. Nothing replaces an existing file of that name until
    // commit(); a writer dropped before it leaves no trace. Raises the file error numbers.
    virtual std::unique_ptr<class FileWriter> createFile(const std::string& name) = 0;
    // The current directory's path, as shown above a listing.
    virtual std::string currentDirectory() = 0;
    // Entries of the current directory, in the order the system gives them.
    virtual std::vector<DirectoryEntry> listDirectory() = 0;
    // Free space of the disk holding the current directory, in bytes.
    virtual double freeBytes() = 0;
};

struct ClockReading {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, microsecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading now() = 0;
};

}  // namespace common
