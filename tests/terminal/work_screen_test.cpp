// The real VENTRIK in a tmux window of 80 x 25: a problem whose statement takes three rows
// stays whole on the work screen while the hints come below it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "process_helpers.hpp"
#include "support/built_programs.hpp"
#include "tmux_pane.hpp"

using namespace termtest;

namespace {

TEST(WorkScreenInTerminal, AThreeRowStatementStaysWholeWithTheHintsBelow) {
    ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
    const std::string program = testsupport::builtProgram("tutor/VENTRIK").string();
    ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    TempDir dir;
    TmuxPane pane(80, 25,
                  "cd " + shellQuote(dir.path()) + " && export TERM=tmux-256color LANG=C.UTF-8; " +
                      shellQuote(program) + "; exec sleep 600");
    ASSERT_TRUE(pane.waitForText("please type"));
    pane.send("\r");  // no first name
    ASSERT_TRUE(pane.waitForText("LAST NAME"));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("You typed in"));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("MAIN MENU"));
    pane.keys({"Up"});  // the bar runs round from FILE to WORK
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Work examples of AGE"));
    pane.keys({"Down"});
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Press the NUMBER of your choice."));
    pane.send("1");  // the boy and his sister: three statement rows
    ASSERT_TRUE(pane.waitForText("You have three more tries."));

    auto statementIsWhole = [&] {
        EXPECT_EQ(pane.row(6).rfind(" 1.)   A boy is ", 0), 0u) << pane.screen();
        EXPECT_NE(pane.row(7).find("the sister's age is subtracted from"), std::string::npos) << pane.screen();
        EXPECT_NE(pane.row(8).find("remainder is"), std::string::npos) << pane.screen();
        EXPECT_NE(pane.row(8).find("Find the sister's age."), std::string::npos) << pane.screen();
    };
    statementIsWhole();
    EXPECT_EQ(pane.row(9), "    You should LET X = the sister's age as you know less about her");

    pane.send("-1\r");  // no sister is -1 years old: a wrong answer, the second hint
    ASSERT_TRUE(pane.waitForText("That leaves two tries."));
    statementIsWhole();
    EXPECT_EQ(pane.row(11).rfind(" Set up the CHART", 0), 0u) << pane.screen();

    pane.send("-1\r");
    ASSERT_TRUE(pane.waitForText("This is your last try."));
    statementIsWhole();
    EXPECT_NE(pane.row(14).find("boy"), std::string::npos) << pane.screen();
    EXPECT_NE(pane.row(15).find("and the relationship is to subtract"), std::string::npos) << pane.screen();
}

// The keypad in application mode: its Enter is RETURN and its digits type digits; a paste
// into an answer, line end and all, waits in the field for RETURN instead of costing a try.
TEST(WorkScreenInTerminal, KeypadEnterAndDigitsWorkAndAPastedAnswerWaitsForReturn) {
    ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
    const std::string program = testsupport::builtProgram("tutor/VENTRIK").string();
    ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    TempDir dir;
    TmuxPane pane(80, 24,
                  "cd " + shellQuote(dir.path()) + " && export TERM=tmux-256color LANG=C.UTF-8; " +
                      shellQuote(program) + "; exec sleep 600");
    ASSERT_TRUE(pane.waitForText("please type"));
    EXPECT_EQ(pane.format("#{keypad_flag}"), "1");
    pane.keys({"KP5", "KP7"});
    ASSERT_TRUE(pane.waitForText("? 57"));
    pane.keys({"BSpace", "BSpace", "KPEnter"});
    ASSERT_TRUE(pane.waitForText("LAST NAME"));
    pane.keys({"KPEnter"});
    ASSERT_TRUE(pane.waitForText("You typed in"));
    pane.keys({"KPEnter"});
    ASSERT_TRUE(pane.waitForText("MAIN MENU"));
    pane.keys({"Up"});
    pane.keys({"KPEnter"});
    ASSERT_TRUE(pane.waitForText("Work examples of AGE"));
    pane.keys({"Down", "KPEnter"});
    ASSERT_TRUE(pane.waitForText("Press the NUMBER of your choice."));
    pane.keys({"KP1"});
    ASSERT_TRUE(pane.waitForText("You have three more tries."));

    pane.paste("-1\r");
    ASSERT_TRUE(pane.waitForText("? -1"));
    // Still the first try: the pasted line end was no RETURN.
    EXPECT_FALSE(pane.waitForText("That leaves two tries.", std::chrono::milliseconds(800))) << pane.screen();
    EXPECT_TRUE(pane.waitForText("You have three more tries."));
    pane.keys({"Enter"});
    ASSERT_TRUE(pane.waitForText("That leaves two tries."));
}

}  // namespace
