// The real VENTRIK in a tmux window with a spooler that does not answer: the notice is up
// during the wait, a RETURN typed then does not dismiss the error report before it is
// seen, Ctrl-C during the wait still asks to quit, SIGTERM during the wait ends the tutor,
// and no spooler is left running.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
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

class StuckSpoolerInTheTutor : public ::testing::Test {
protected:
    // The tutor (its process id in tutor.pid) with an lp on PATH that never answers and
    // notes each of its runs in pids; at the main menu under the name Ann Lee.
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        const std::string program = testsupport::builtProgram("tutor/VENTRIK").string();
        ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
        dir.write("lp", "#!/bin/sh\necho $$ >> " + shellQuote(dir.file("pids")) + "\nexec sleep 600\n", true);
        const std::string command = "cd " + shellQuote(dir.path()) + " && export PATH=" + shellQuote(dir.path()) +
                                    ":$PATH TERM=tmux-256color LANG=C.UTF-8; sh -c 'echo $$ > tutor.pid; exec " +
                                    program + "'; echo ENDED; exec sleep 600";
        pane = std::make_unique<TmuxPane>(80, 25, command);
        ASSERT_TRUE(pane->waitForText("please type"));
        pane->send("Ann\r");
        ASSERT_TRUE(pane->waitForText("LAST NAME"));
        pane->send("Lee\r");
        ASSERT_TRUE(pane->waitForText(" You typed in Ann Lee"));
        pane->send("\r");
        ASSERT_TRUE(pane->waitForText("Summary Screen"));
    }

    // FILE, SCORES  -  PRINTER, no examples: the report goes to the spooler.
    void printTheReport() {
        pane->send("\r");
        pane->send("\x1b[B");
        pane->send("\r");
        ASSERT_TRUE(pane->waitForText("DO YOU WANT AN EXAMPLE OF EACH PROBLEM PRINTED"));
        pane->send("\r");
        ASSERT_TRUE(waitUntil([&] { return exists(dir.file("pids")); }));
    }

    int spoolerGroup() const { return std::atoi(readFile(dir.file("pids")).c_str()); }

    TempDir dir;
    std::unique_ptr<TmuxPane> pane;
};

TEST_F(StuckSpoolerInTheTutor, TheReportIsSeenAfterARETURNTypedDuringTheWait) {
    printTheReport();
    // The notice is on the screen while the spooler is waited for.
    EXPECT_TRUE(anyRowHas(*pane, "If there is NO PRINTER ATTACHED"));
    EXPECT_TRUE(anyRowHas(*pane, "program will continue - please be patient."));
    pane->send("\r");  // impatient
    ASSERT_TRUE(pane->waitForText(" There has been an error  #  24", 15s));
    // The RETURN typed during the wait was dropped: the report stays until the next one.
    EXPECT_FALSE(waitUntil([&] { return !anyRowHas(*pane, "There has been an error"); }, 1500ms));
    // The spooler was stopped at the timeout, not left to run.
    EXPECT_TRUE(waitUntil([&] { return !processGroupRuns(spoolerGroup()); }, 2s));
    pane->send("\r");
    ASSERT_TRUE(pane->waitForText("Summary Screen"));
    pane->send("\x1b");
    ASSERT_TRUE(pane->waitForText("ARE YOU SURE YOU WISH TO QUIT"));
    pane->send("1");
    ASSERT_TRUE(pane->waitForText("PRESS ENTER TO END"));
    pane->send("\r");
    ASSERT_TRUE(pane->waitForText("ENDED"));
}

TEST_F(StuckSpoolerInTheTutor, CtrlCDuringTheWaitAsksToQuitAfterIt) {
    printTheReport();
    pane->send("\x03");
    // The failure is still reported, then the question Ctrl-C asks for follows.
    ASSERT_TRUE(pane->waitForText("ARE YOU SURE YOU WISH TO QUIT", 15s));
    EXPECT_TRUE(waitUntil([&] { return !processGroupRuns(spoolerGroup()); }, 2s));
    pane->send("\r");  // no: back to the tutor
    ASSERT_TRUE(pane->waitForText("Summary Screen"));
}

TEST_F(StuckSpoolerInTheTutor, TermDuringTheWaitEndsTheTutorWithNoSpoolerLeft) {
    printTheReport();
    const int tutor = std::atoi(readFile(dir.file("tutor.pid")).c_str());
    ASSERT_GT(tutor, 0);
    ASSERT_EQ(::kill(tutor, SIGTERM), 0);
    // The signal waits for the spooler to be stopped at the timeout; then the tutor ends.
    ASSERT_TRUE(pane->waitForText("ENDED", 20s));
    EXPECT_TRUE(waitUntil([&] { return !processGroupRuns(spoolerGroup()); }, 2s));
}

}  // namespace
