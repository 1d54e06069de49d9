// The spooler printer against stand-in spooler scripts.
#include "common/devices/spool_printer.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/errors.hpp"
#include "process_helpers.hpp"

using namespace termtest;
using namespace std::chrono_literals;

namespace {

class SpoolPrinterTest : public ::testing::Test {
protected:
    // A stand-in spooler named lp whose body is `script` (sh); $D is the test directory.
    // It notes its process id (its process group) in $D/pid first.
    std::string spooler(const std::string& script) {
        dir.write("lp", "#!/bin/sh\nD=" + shellQuote(dir.path()) + "\necho $$ > \"$D/pid\"\n" + script, true);
        return dir.file("lp");
    }

    // The error number and detail that `f` raises; 0 when none.
    template <class F>
    static std::pair<int, std::string> errorOf(F&& f) {
        try {
            f();
        } catch (const common::ProgramError& e) {
            return {e.number(), e.detail()};
        }
        return {0, ""};
    }

    // Whether anything of the stand-in's process group still runs once the killed ones
    // had a moment to go.
    bool spoolerLeft() const {
        const int group = std::atoi(readFile(dir.file("pid")).c_str());
        return !termtest::waitUntil([&] { return !termtest::processGroupRuns(group); }, std::chrono::seconds(2));
    }

    TempDir dir;
};

const char* const recordingSpooler =
    "n=$(ls \"$D\" | grep -c '^job')\n"
    "printf '%s\\n' \"$@\" > \"$D/args$n\"\n"
    "cat > \"$D/job$n\"\n";

TEST_F(SpoolPrinterTest, EachJobGoesToTheSpoolerWholeAsUtf8WithThePageOptions) {
    common::SpoolPrinter printer(spooler(recordingSpooler), 2s);
    printer.printJob("90\xF8 in\xFD  \xC9\xCD\xBB\r\nsecond line\r\n\x0C");
    printer.printJob("another job\r\n");

    EXPECT_EQ(readFile(dir.file("job0")), "90° in²  ╔═╗\r\nsecond line\r\n\f");
    EXPECT_EQ(readFile(dir.file("job1")), "another job\r\n");
    // The page options, one argument a line: 12 characters and 8 lines to the inch, margins in points.
    EXPECT_EQ(readFile(dir.file("args0")),
              "-o\ncpi=12\n-o\nlpi=8\n-o\npage-left=54\n-o\npage-right=54\n-o\npage-top=90\n-o\npage-bottom=90\n");
    EXPECT_FALSE(spoolerLeft());

    // A job larger than any pipe holds goes whole as well.
    const std::string big(1 << 20, 'x');
    printer.printJob(big);
    EXPECT_EQ(readFile(dir.file("job2")), big);
}

TEST_F(SpoolPrinterTest, NoSpoolerOrARefusedJobGives25) {
    for (const char* command : {"/nonexistent/lp", "meridox-no-such-spooler"}) {
        common::SpoolPrinter printer(command, 2s);
        EXPECT_EQ(errorOf([&] { printer.printJob("line\r\n"); }).first, common::err::printerFault) << command;
    }
    common::SpoolPrinter refusing(spooler("cat > /dev/null\necho 'lp: Error - no default destination available.' >&2\nexit 1\n"), 2s);
    const auto [number, detail] = errorOf([&] { refusing.printJob("line\r\n"); });
    EXPECT_EQ(number, common::err::printerFault);
    EXPECT_NE(detail.find("no default destination"), std::string::npos) << detail;
}

TEST_F(SpoolPrinterTest, ASpoolerThatDoesNotAnswerIsStoppedAndQueuesNothingLater) {
    struct Case {
        const char* what;
        const char* script;
    };
    const Case cases[] = {
        {"hangs", "exec sleep 30\n"},
        {"answers late", "sleep 30\ncat > \"$D/job\"\necho 'request id is PDF-1 (1 file(s))'\n"},
        {"takes the job but never says so", "cat > \"$D/job\"\nexec sleep 30\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::SpoolPrinter printer(spooler(c.script), 300ms);
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] { printer.printJob("line\r\n"); }).first, common::err::printerTimeout);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 3s);
        // Nothing of it runs on, so nothing can be queued later.
        ASSERT_TRUE(exists(dir.file("pid")));
        EXPECT_FALSE(spoolerLeft());
        if (std::string(c.what) == "answers late") {
            EXPECT_FALSE(exists(dir.file("job")));
        }
        std::remove(dir.file("job").c_str());
    }
}

TEST_F(SpoolPrinterTest, ASpoolerThatQueuedTheJobButEndsLateHasPrintedIt) {
    common::SpoolPrinter printer(
        spooler("cat > \"$D/job\"\necho 'request id is PDF-7 (1 file(s))'\nexec sleep 30\n"), 300ms);
    EXPECT_EQ(errorOf([&] { printer.printJob("whole job\r\n\f"); }).first, 0);
    EXPECT_EQ(readFile(dir.file("job")), "whole job\r\n\f");
    EXPECT_FALSE(spoolerLeft());
}

}  // namespace
