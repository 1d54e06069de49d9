// The spooler printer against stand-in spooler scripts.
#include "common/devices/spool_printer.hpp"

#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "process_helpers.hpp"

using namespace termtest;
using namespace std::chrono_literals;

namespace {

class SpoolPrinterTest : public ::testing::Test {
protected:
    // A stand-in spooler named lp whose body is `script` (sh); $D is the test directory.
    std::string spooler(const std::string& script) {
        dir.write("lp", "#!/bin/sh\nD=" + shellQuote(dir.path()) + "\n" + script, true);
        return dir.file("lp");
    }

    // The error number that `f` raises, 0 when none.
    template <class F>
    static int errorOf(F&& f) {
        try {
            f();
        } catch (const common::ProgramError& e) {
            return e.number();
        }
        return 0;
    }

    TempDir dir;
};

const char* const recordingSpooler =
    "n=$(ls \"$D\" | grep -c '^job')\n"
    "printf '%s\\n' \"$@\" > \"$D/args$n\"\n"
    "cat > \"$D/job$n\"\n";

TEST_F(SpoolPrinterTest, EachJobGoesToTheSpoolerAsUtf8WithThePageOptions) {
    common::SpoolPrinter printer(spooler(recordingSpooler), 2s);
    printer.send("90\xF8 in\xFD  \xC9\xCD\xBB\r\n");
    printer.send("second line\r\n");
    printer.send("\x0C");
    printer.endJob();
    printer.send("another job\r\n");
    printer.endJob();

    EXPECT_EQ(readFile(dir.file("job0")), "90° in²  ╔═╗\r\nsecond line\r\n\f");
    EXPECT_EQ(readFile(dir.file("job1")), "another job\r\n");
    std::string expected;
    for (const auto& a : common::SpoolPrinter::jobArguments()) expected += a + "\n";
    EXPECT_EQ(readFile(dir.file("args0")), expected);
    EXPECT_NE(expected.find("cpi="), std::string::npos);
    EXPECT_NE(expected.find("lpi="), std::string::npos);
}

TEST_F(SpoolPrinterTest, EndingWithoutAJobDoesNothing) {
    common::SpoolPrinter printer(spooler(recordingSpooler), 2s);
    printer.endJob();
    EXPECT_FALSE(exists(dir.file("args0")));
}

TEST_F(SpoolPrinterTest, NoSpoolerGives25AtTheFirstLine) {
    for (const char* command : {"/nonexistent/lp", "meridox-no-such-spooler"}) {
        common::SpoolPrinter printer(command, 2s);
        EXPECT_EQ(errorOf([&] { printer.send("line\r\n"); }), common::err::printerFault) << command;
        EXPECT_EQ(errorOf([&] { printer.endJob(); }), 0);
    }
}

TEST_F(SpoolPrinterTest, NoDestinationGives25AtTheFirstLineAndUntilTheJobEnds) {
    common::SpoolPrinter printer(
        spooler("echo 'lp: Error - no default destination available.' >&2\nexit 1\n"), 2s);
    try {
        printer.send("line\r\n");
        FAIL() << "no error";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::printerFault);
        EXPECT_NE(e.detail().find("no default destination"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(errorOf([&] { printer.send("more\r\n"); }), common::err::printerFault);
    EXPECT_EQ(errorOf([&] { printer.endJob(); }), 0);
}

TEST_F(SpoolPrinterTest, SpoolerThatDoesNotAnswerGives24) {
    common::SpoolPrinter printer(spooler("exec sleep 2\n"), 150ms);
    auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf([&] { printer.send("line\r\n"); }), common::err::printerTimeout);
    EXPECT_EQ(errorOf([&] { printer.endJob(); }), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1500ms) << "the job was given up without waiting again";
}

TEST_F(SpoolPrinterTest, WhatWasSentBeforeATimeoutIsStillHandedOver) {
    common::SpoolPrinter printer(spooler("sleep 0.4\ncat > \"$D/job\"\n"), 100ms);
    EXPECT_EQ(errorOf([&] { printer.send("first line\r\n"); }), common::err::printerTimeout);
    printer.endJob();
    EXPECT_TRUE(waitUntil([&] { return readFile(dir.file("job")) == "first line\r\n"; }));
}

TEST_F(SpoolPrinterTest, SpoolerEndingMidJobGives25AndDoesNotEndTheProgram) {
    // It takes the first line, then closes its input but stays.
    common::SpoolPrinter printer(spooler("read -r line\nexec 0<&-\n: > \"$D/closed\"\nexec sleep 1\n"), 2s);
    printer.send("first line\r\n");
    ASSERT_TRUE(waitUntil([&] { return exists(dir.file("closed")); }));
    EXPECT_EQ(errorOf([&] {
                  for (int i = 0; i < 100; ++i) printer.send(std::string(80, 'x') + "\r\n");
              }),
              common::err::printerFault);
    printer.endJob();
}

TEST_F(SpoolPrinterTest, JobRefusedWhenHandedOverGives25) {
    common::SpoolPrinter printer(spooler("cat > /dev/null\necho 'lp: job refused' >&2\nexit 1\n"), 2s);
    printer.send("line\r\n");
    EXPECT_EQ(errorOf([&] { printer.endJob(); }), common::err::printerFault);
    // The next job starts afresh.
    printer.send("line\r\n");
    EXPECT_EQ(errorOf([&] { printer.endJob(); }), common::err::printerFault);
}

TEST_F(SpoolPrinterTest, SpoolerThatDoesNotFinishGives24WhenHandedOver) {
    common::SpoolPrinter printer(spooler("cat > /dev/null\nexec sleep 2\n"), 150ms);
    printer.send("line\r\n");
    EXPECT_EQ(errorOf([&] { printer.endJob(); }), common::err::printerTimeout);
}

}  // namespace
