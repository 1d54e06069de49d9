// The real VENTRIK in a tmux window: the name entry, the main menu, and the quit path,
// with the terminal given back as it was found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "process_helpers.hpp"
#include "support/built_programs.hpp"
#include "tmux_pane.hpp"

using namespace termtest;

namespace {

bool isReverse(const PaneCell& c) { return isBlack(c.fg) && isLightGrey(c.bg); }

class TutorInTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        program = testsupport::builtProgram("tutor/VENTRIK").string();
        ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    }

    // Starts the tutor under a shell that records the terminal modes before and after it.
    bool start() {
        std::string d = shellQuote(dir.path());
        std::string command = "cd " + d +
                              " && unset LC_ALL; export TERM=tmux-256color LANG=C.UTF-8; ulimit -c 0; "
                              "stty -g > before; " +
                              shellQuote(program) +
                              "; echo $? > rc.tmp; stty -g > after; mv rc.tmp rc; echo ENDED; exec sleep 600";
        pane = std::make_unique<TmuxPane>(80, 25, command);
        return pane->waitForText("please type");
    }

    std::string cellText(int row, int column, int count) {
        auto cells = pane->cells();
        std::string s;
        if (row < 1 || static_cast<size_t>(row) > cells.size()) return s;
        const auto& r = cells[static_cast<size_t>(row - 1)];
        for (int c = column; c < column + count && static_cast<size_t>(c) <= r.size(); ++c)
            s += r[static_cast<size_t>(c - 1)].glyph;
        return s;
    }

    TempDir dir;
    std::string program;
    std::unique_ptr<TmuxPane> pane;
};

TEST_F(TutorInTerminal, NameEntryMainMenuAndQuit) {
    ASSERT_TRUE(start());
    // The name entry is the first screen: the title box in the middle, the message frame.
    EXPECT_EQ(pane->row(20), " In order for the work to be as personal as possible, please type");
    EXPECT_EQ(cellText(6, 22, 3), "╔══");
    EXPECT_EQ(cellText(19, 1, 3), "☼☼☼");
    EXPECT_NE(pane->row(7).find("MERIDOX"), std::string::npos);

    pane->send("Ann\r");
    ASSERT_TRUE(pane->waitForText("Now please type in your LAST NAME"));
    pane->send("Lee\r");
    ASSERT_TRUE(pane->waitForText(" You typed in Ann Lee"));
    pane->send("\r");

    ASSERT_TRUE(pane->waitForText(" From the MENU, Ann Lee, your last choice"));
    EXPECT_NE(pane->row(3).find("   MAIN MENU  { USE  ↑ ↓ to move }"), std::string::npos);
    EXPECT_EQ(pane->row(5).rfind("║       FILE SECTION   ", 0), 0u);
    EXPECT_NE(pane->row(16).find("Summary Screen"), std::string::npos);
    auto cells = pane->cells();
    ASSERT_GE(cells.size(), 5u);
    ASSERT_GE(cells[4].size(), 10u);
    EXPECT_TRUE(isReverse(cells[4][8])) << "the bar stands on FILE SECTION";

    pane->send("\x1b");
    ASSERT_TRUE(pane->waitForText("ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO"));
    pane->send("1");
    ASSERT_TRUE(pane->waitForText("PRESS ENTER TO END  -  1 to SAVE RESULTS TO DISK FIRST"));
    pane->send("\r");

    ASSERT_TRUE(pane->waitForText("ENDED"));
    ASSERT_TRUE(waitUntil([&] { return exists(dir.file("rc")); }));
    EXPECT_EQ(std::atoi(readFile(dir.file("rc")).c_str()), 0);
    EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
    EXPECT_EQ(pane->format("#{alternate_on}"), "0");
    EXPECT_EQ(pane->format("#{cursor_flag}"), "1");
    EXPECT_EQ(pane->format("#{keypad_cursor_flag}#{keypad_flag}"), "00");
    // Nothing saved: the quit went through RETURN at the second question.
    EXPECT_EQ(run({"sh", "-c", "ls " + shellQuote(dir.path()) + " | grep -c ZOR"}).output, "0\n");
}

}  // namespace
