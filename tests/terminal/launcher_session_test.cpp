// The real OSPELT in a tmux window: Ctrl-C at the menu and in the documentation reader
// asks the quit confirmation; a hang-up ends it with the terminal given back.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "process_helpers.hpp"
#include "support/built_programs.hpp"
#include "tmux_pane.hpp"

using namespace termtest;

namespace {

// The shell line from recordedRun leaves its findings in `dir`: the terminal modes before and
// after, the program's pid and, last of all, rc with its exit status.
class LauncherSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        program = testsupport::builtProgram("tutor/OSPELT").string();
        ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/OSPELT");
        pane = std::make_unique<TmuxPane>(80, 24, recordedRun(dir.path(), "export TERM=xterm LANG=C.UTF-8", program));
        ASSERT_TRUE(pane->waitForText("READ   DOCUMENTATION"));
    }

    int endStatus() {
        if (!waitUntil([&] { return exists(dir.file("rc")); })) return -1;
        return std::atoi(readFile(dir.file("rc")).c_str());
    }

    TempDir dir;
    std::string program;
    std::unique_ptr<TmuxPane> pane;
};

TEST_F(LauncherSession, CtrlCAtTheMenuAndInTheReaderAsksTheQuitConfirmation) {
    pane->send("\x03");
    ASSERT_TRUE(pane->waitForText("ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO"));
    pane->send("\r");
    // The menu's text may be on the screen together with the question, so the question's going is
    // what shows that the answer was taken.
    ASSERT_TRUE(waitUntil([&] { return pane->row(21).find("ARE YOU SURE") == std::string::npos; }));
    ASSERT_TRUE(pane->waitForText("READ   DOCUMENTATION"));

    pane->send("\r");  // the documentation reader
    ASSERT_TRUE(pane->waitForText("guide to VENTRIK"));
    pane->send("\x1b[6~");  // PgDn and Home of VT220 keyboards move, and stay in it
    // A limit of 0 makes waitForText a single look; waitUntil repeats it until the text has gone.
    ASSERT_TRUE(waitUntil([&] { return !pane->waitForText("guide to VENTRIK", std::chrono::milliseconds(0)); }));
    pane->send("\x1b[1~");
    ASSERT_TRUE(pane->waitForText("guide to VENTRIK"));
    pane->send("\x1c");
    ASSERT_TRUE(pane->waitForText("ARE YOU SURE YOU WISH TO QUIT"));
    pane->send("1");
    EXPECT_EQ(endStatus(), 0);
    EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
}

TEST_F(LauncherSession, HangUpEndsItWithTheTerminalGivenBack) {
    ASSERT_TRUE(waitUntil([&] { return exists(dir.file("pid")); }));
    // The inner shell writes its own pid and then becomes the program through exec, so the signal
    // reaches the program and not a shell around it. The expected status is 128 + 1 = 129.
    ASSERT_EQ(::kill(std::atoi(readFile(dir.file("pid")).c_str()), SIGHUP), 0);
    EXPECT_EQ(endStatus(), 128 + SIGHUP);
    ASSERT_TRUE(pane->waitForText("ENDED"));
    EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
    EXPECT_EQ(pane->format("#{alternate_on}"), "0");
}

}  // namespace
