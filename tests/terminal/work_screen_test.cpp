// The real VENTRIK in a tmux window of 80 x 25: a problem whose statement takes three rows
// stays whole on the work screen while the hints come below it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "process_helpers.hpp"
#include "support/built_programs.hpp"
#include "tmux_pane.hpp"

using namespace termtest;

namespace {

// The real tutor in a tmux window of 80 columns and `rows` rows, in a folder of its own.
class WorkScreenInTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        program = testsupport::builtProgram("tutor/VENTRIK").string();
        ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    }
    TmuxPane& start(int rows) {
        pane_ = std::make_unique<TmuxPane>(80, rows,
                                           "cd " + shellQuote(dir.path()) + " && export TERM=tmux-256color LANG=C.UTF-8; " +
                                               shellQuote(program) + "; exec sleep 600");
        return *pane_;
    }
    std::string program;
    TempDir dir;
    std::unique_ptr<TmuxPane> pane_;
};

TEST_F(WorkScreenInTerminal, AThreeRowStatementStaysWholeWithTheHintsBelow) {
    TmuxPane& pane = start(25);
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
TEST_F(WorkScreenInTerminal, KeypadEnterAndDigitsWorkAndAPastedAnswerWaitsForReturn) {
    TmuxPane& pane = start(24);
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

// Columns a row of UTF-8 text takes (one per character).
size_t columnsOf(const std::string& row) {
    size_t n = 0;
    for (unsigned char c : row) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The longest names the entry takes, with accented letters, and 2,000 characters pasted
// at the name and at an answer: every row keeps to its place and its columns on a real
// terminal, and nothing is left past the columns the message area's clearing blanks.
TEST_F(WorkScreenInTerminal, TheLongestNamesAndLongPastesMoveNothing) {
    TmuxPane& pane = start(24);
    const std::string pasted = std::string(1990, '9') + "0123456789";
    auto othersUnchanged = [&](const std::vector<std::string>& before, int row) {
        const std::vector<std::string> after = pane.rows();
        ASSERT_EQ(after.size(), before.size());
        for (size_t r = 0; r < after.size(); ++r)
            if (static_cast<int>(r) + 1 != row) {
                EXPECT_EQ(after[r], before[r]) << "row " << r + 1;
            }
    };
    auto messageAreaKeepsItsColumns = [&] {
        EXPECT_LE(columnsOf(pane.row(20)), 78u) << pane.screen();
        EXPECT_LE(columnsOf(pane.row(21)), 77u) << pane.screen();
        EXPECT_LE(columnsOf(pane.row(22)), 77u) << pane.screen();
    };

    ASSERT_TRUE(pane.waitForText("please type"));
    std::vector<std::string> before = pane.rows();
    pane.paste(pasted);
    ASSERT_TRUE(pane.waitForText("? 99999999999999999999"));
    EXPECT_EQ(pane.row(21), "  in your first name and press <RETURN> ? " + std::string(20, '9'));
    othersUnchanged(before, 21);
    for (int i = 0; i < 20; ++i) pane.keys({"BSpace"});
    const std::string first = "Fran\xC3\xA7oise-\xC3\x89l\xC3\xA9onore-Z";  // 20 letters
    const std::string last = "\xC3\x91\xC3\xBA\xC3\xB1" "ez" + std::string(25, 'M');  // 30
    pane.send(first + "\r");
    ASSERT_TRUE(pane.waitForText("LAST NAME"));
    pane.send(last + "\r");
    ASSERT_TRUE(pane.waitForText("You typed in " + first + " " + last));
    messageAreaKeepsItsColumns();
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("MAIN MENU"));
    ASSERT_TRUE(pane.waitForText(", your last choice"));
    EXPECT_EQ(pane.row(22), std::string(12, ' ') + " From the MENU, " + first + " \xC3\x91\xC3\xBA\xC3\xB1" "ez" +
                                std::string(7, 'M') + ", your last choice");
    EXPECT_EQ(pane.row(1).rfind("\xE2\x95\x94", 0), 0u) << pane.screen();   // the menu box's corners
    EXPECT_EQ(pane.row(12).rfind("\xE2\x95\x9A", 0), 0u) << pane.screen();

    pane.keys({"Up"});
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Work examples of NUMBER"));
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("Press the NUMBER of your choice."));
    pane.send("1");
    ASSERT_TRUE(pane.waitForText("You have three more tries."));
    // The prompt's name is cut so that its row ends within the cleared columns.
    EXPECT_EQ(pane.row(21), "   Use paper and pencil Fran\xC3\xA7oise-\xC3\x89l\xC3\xA9onor to figure the answer then carefully");
    messageAreaKeepsItsColumns();
    before = pane.rows();
    pane.paste(pasted);
    ASSERT_TRUE(pane.waitForText("? " + std::string(74, '9')));
    EXPECT_EQ(pane.row(20), "  ? " + std::string(74, '9'));
    othersUnchanged(before, 20);
    pane.send("\r");
    ASSERT_TRUE(pane.waitForText("That leaves two tries."));
    EXPECT_EQ(pane.row(20), "  ?");
    messageAreaKeepsItsColumns();
    pane.send("-1\r");
    ASSERT_TRUE(pane.waitForText("This is your last try."));
    pane.send("-1\r");
    ASSERT_TRUE(pane.waitForText("The answer ," + first + ", is X ="));
    EXPECT_EQ(pane.row(21), "   Do you wish to have this problem printed out to save it for further study");
    messageAreaKeepsItsColumns();
}

}  // namespace
