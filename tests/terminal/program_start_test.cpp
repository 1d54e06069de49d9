// Replacing the running process by another program file, in a child process each time.
#include "common/devices/program_start.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/console/screen.hpp"
#include "common/errors.hpp"
#include "process_helpers.hpp"

using namespace termtest;

namespace {

// Gives no input: pollKey returns an empty string and waitForKey returns at once, so neither holds
// up the child. The counts sit in the child's memory and reach the parent only through the pipe.
class RecordingTerminal : public common::Terminal {
public:
    void show(const common::Screen&) override { ++shows; }
    std::string pollKey() override { return {}; }
    void waitForKey() override {}
    void release() override { ++releases; }
    int shows = 0;
    int releases = 0;
};

struct Outcome {
    int exitStatus = -1;  // of the child, or of the program that replaced it
    int error = 0;        // raised instead of starting
    int releases = 0;
    int shows = 0;
};

// Runs replaceProgram in a child; with `fillFiles` no file can be opened any more.
Outcome startInChild(const std::string& directory, const std::string& name, bool fillFiles = false) {
    // Carries three ints from child to parent. After a successful replacement the code behind the
    // call never runs and nothing is written, so the parent keeps its zeros.
    int report[2];
    if (::pipe(report) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        RecordingTerminal terminal;
        common::Screen screen;
        if (fillFiles) {
            // The sanitizers need a file of their own for the first check of each type:
            // meet every type once before the files run out.
            try {
                common::replaceProgram(terminal, screen, "/nonexistent", name);
            } catch (const common::ProgramError&) {
            }
            terminal.release();
            terminal.show(screen);
            // The warm-up calls were counted too; the report is to cover the real attempt alone.
            terminal.releases = terminal.shows = 0;
            // Caps the descriptors at 64, then opens files until open fails. The pipe is already
            // open, so the report still gets out.
            rlimit limit{64, 64};
            ::setrlimit(RLIMIT_NOFILE, &limit);
            while (::open("/dev/null", O_RDONLY) >= 0) {
            }
        }
        int values[3] = {0, 0, 0};
        try {
            common::replaceProgram(terminal, screen, directory, name);
        } catch (const common::ProgramError& e) {
            values[0] = e.number();
        }
        values[1] = terminal.releases;
        values[2] = terminal.shows;
        // The _exit after this skips the exit handlers and buffered output that fork copied from
        // the test process.
        [[maybe_unused]] ssize_t n = ::write(report[1], values, sizeof values);
        ::_exit(0);
    }
    ::close(report[1]);
    Outcome out;
    int values[3] = {0, 0, 0};
    // The parent's own write end must be closed by now, or this read would never meet end of file
    // after a successful replacement.
    if (::read(report[0], values, sizeof values) == static_cast<ssize_t>(sizeof values)) {
        out.error = values[0];
        out.releases = values[1];
        out.shows = values[2];
    }
    ::close(report[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    // Death by a signal becomes 128 plus its number: signal 9 gives 137.
    out.exitStatus = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return out;
}

TEST(ProgramStart, ReplacesTheProcessWithTheProgramWithoutArguments) {
    TempDir dir;
    // Status 7 tells the script's end from the child's own _exit(0).
    dir.write("NEXT", "#!/bin/sh\necho \"$# $0\" > " + shellQuote(dir.file("ran")) + "\nexit 7\n", true);
    Outcome out = startInChild(dir.path(), "NEXT");
    EXPECT_EQ(out.exitStatus, 7);
    EXPECT_EQ(readFile(dir.file("ran")), "0 " + dir.file("NEXT") + "\n");
}

TEST(ProgramStart, ErrorsLeaveTheTerminalInUse) {
    TempDir dir;
    dir.write("PLAIN", "not to be run\n", false);
    std::filesystem::create_directory(dir.file("FOLDER"));
    dir.write("FILE", "x", false);
    struct Case {
        const char* name;
        int error;
    };
    // PLAIN lacks the execute bit, and FILE/INSIDE treats a regular file as a directory. Zero
    // releases means the error came before the terminal was given up.
    for (const Case& c : {Case{"MISSING", common::err::fileNotFound}, Case{"PLAIN", common::err::pathFileAccessError},
                          Case{"FOLDER", common::err::pathFileAccessError},
                          Case{"FILE/INSIDE", common::err::fileNotFound}}) {
        Outcome out = startInChild(dir.path(), c.name);
        EXPECT_EQ(out.error, c.error) << c.name;
        EXPECT_EQ(out.releases, 0) << c.name;
    }
}

TEST(ProgramStart, NoFileLeftToOpenGives67) {
    TempDir dir;
    dir.write("NEXT", "#!/bin/sh\nexit 7\n", true);
    Outcome out = startInChild(dir.path(), "NEXT", true);
    // NEXT itself can run, so the error comes from the used-up descriptors.
    EXPECT_EQ(out.error, common::err::tooManyFiles);
    EXPECT_EQ(out.releases, 0);
}

TEST(ProgramStart, FailedStartTakesTheTerminalBack) {
    TempDir dir;
    dir.write("BROKEN", std::string("\x01\x02\x03 no program format\n"), true);
    Outcome out = startInChild(dir.path(), "BROKEN");
    // The execute bit is set but the content is no program, so the failure comes only after the
    // release; the one show is the screen being drawn again.
    EXPECT_EQ(out.error, common::err::pathFileAccessError);
    EXPECT_EQ(out.releases, 1);
    EXPECT_EQ(out.shows, 1);
}

}  // namespace
