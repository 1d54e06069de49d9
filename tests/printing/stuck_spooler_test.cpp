// The real VENTRIK in a tmux window with a spooler that does not answer: the notice is up
// during the wait, a RETURN typed then does not dismiss the error report before it is
// seen, and no spooler is left running.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "support/built_programs.hpp"
#include "terminal/process_helpers.hpp"
#include "terminal/tmux_pane.hpp"

using namespace termtest;
using namespace std::chrono_literals;

namespace {

bool anyRowHas(TmuxPane& pane, const std::string& text) {
    for (const auto& r : pane.rows())
        if (r.find(text) != std::string::npos) return true;
    return false;
}

TEST(StuckSpoolerInTheTutor, TheReportIsSeenAfterARETURNTypedDuringTheWait) {
    ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
    const std::string program = testsupport::builtProgram("tutor/VENTRIK").string();
    ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    TempDir dir;
    // An lp that never answers, and notes each of its runs.
    dir.write("lp", "#!/bin/sh\necho $$ >> " + shellQuote(dir.file("pids")) + "\nexec sleep 600\n", true);
    const std::string command = "cd " + shellQuote(dir.path()) + " && export PATH=" + shellQuote(dir.path()) +
                                ":$PATH TERM=tmux-256color LANG=C.UTF-8; " + shellQuote(program) +
                                "; echo ENDED; exec sleep 600";
    TmuxPane pane(80, 25, command);
    ASSERT_TRUE(pane.waitForText("please type"));
    pane.send("Ann\r");
    ASSERT_TRUE(pane.waitForText("LAST NAME"));
    pane.send("Lee\r");
    ASSERT_TRUE(pane.waitForText(" You typed in Ann Lee"));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Summary Screen"));
    // FILE, SCORES  -  PRINTER, no examples.
    pane.send("\r");
    pane.send("\x1b[B");
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("DO YOU WANT AN EXAMPLE OF EACH PROBLEM PRINTED"));
    pane.send("\r");
    // The notice is on the screen while the spooler is waited for.
    ASSERT_TRUE(pane.waitForText("program will continue - please be patient."));
    ASSERT_TRUE(waitUntil([&] { return exists(dir.file("pids")); }));
    EXPECT_TRUE(anyRowHas(pane, "If there is NO PRINTER ATTACHED"));
    pane.send("\r");  // impatient
    ASSERT_TRUE(pane.waitForText(" There has been an error  #  24", 15s));
    // The RETURN typed during the wait was dropped: the report stays until the next one.
    EXPECT_FALSE(waitUntil([&] { return !anyRowHas(pane, "There has been an error"); }, 1500ms));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Summary Screen"));

    // The spooler was stopped at the timeout, not left to run.
    const int pid = std::atoi(readFile(dir.file("pids")).c_str());
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid) + "/cmdline") &&
                 readFile("/proc/" + std::to_string(pid) + "/cmdline").find("sleep") != std::string::npos);
    pane.send("\x1b");
    ASSERT_TRUE(pane.waitForText("ARE YOU SURE YOU WISH TO QUIT"));
    pane.send("1");
    ASSERT_TRUE(pane.waitForText("PRESS ENTER TO END"));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("ENDED"));
}

TEST(StuckSpoolerInTheTutor, TermDuringTheWaitEndsTheTutorWithNoSpoolerLeft) {
    ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
    const std::string program = testsupport::builtProgram("tutor/VENTRIK").string();
    ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    TempDir dir;
    dir.write("lp", "#!/bin/sh\necho $$ >> " + shellQuote(dir.file("pids")) + "\nexec sleep 600\n", true);
    const std::string command = "cd " + shellQuote(dir.path()) + " && export PATH=" + shellQuote(dir.path()) +
                                ":$PATH TERM=tmux-256color LANG=C.UTF-8; sh -c 'echo $$ > tutor.pid; exec " +
                                program + "'; echo ENDED; exec sleep 600";
    TmuxPane pane(80, 25, command);
    ASSERT_TRUE(pane.waitForText("please type"));
    pane.send("\r");
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText(" You typed in"));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Summary Screen"));
    pane.send("\r");
    pane.send("\x1b[B");
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("DO YOU WANT AN EXAMPLE OF EACH PROBLEM PRINTED"));
    pane.send("\r");
    ASSERT_TRUE(waitUntil([&] { return exists(dir.file("pids")); }));
    const int tutor = std::atoi(readFile(dir.file("tutor.pid")).c_str());
    ASSERT_GT(tutor, 0);
    ASSERT_EQ(::kill(tutor, SIGTERM), 0);
    // The signal waits for the spooler to be stopped at the timeout; then the tutor ends.
    ASSERT_TRUE(pane.waitForText("ENDED", 20s));
    const int spooler = std::atoi(readFile(dir.file("pids")).c_str());
    EXPECT_TRUE(waitUntil([&] { return !processGroupRuns(spooler); }, 2s));
}

}  // namespace
