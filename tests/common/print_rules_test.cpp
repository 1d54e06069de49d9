#include "common/console/print_rules.hpp"

#include <gtest/gtest.h>

#include "support/console_fixture.hpp"

using namespace common;

TEST(PrintRules, NumberThatDoesNotFitStartsOnTheNextRow) {
    HeadlessConsole h;
    h.console.moveCursor(3, 78);
    h.console.printNumber(123);  // " 123 " is 5 characters, room is 3
    EXPECT_EQ(h.row(3), "");
    EXPECT_EQ(h.row(4), " 123");
    h.console.moveCursor(5, 78);
    h.console.printNumber(12);  // " 12 " is 4 characters
    EXPECT_EQ(h.row(6), " 12");
    h.console.moveCursor(7, 78);
    h.console.printNumber(1);  // " 1 " fits exactly
    EXPECT_EQ(h.at(7, 78, 3), " 1 ");
}

TEST(PrintRules, LengthCountsLineBreaksAndWhatFollows) {
    HeadlessConsole h;
    std::string first(60, 'a'), second(60, 'b'), third(59, 'c');
    std::string text = first + "\r" + second + "\r" + third;
    ASSERT_EQ(text.size(), 181u);
    h.console.printAt(19, 2, text);
    EXPECT_EQ(h.row(19), "");
    EXPECT_EQ(h.row(20), first);
    EXPECT_EQ(h.row(21), second);
    EXPECT_EQ(h.row(22), third);
    EXPECT_EQ(h.screen().cursorRow(), 23);
    EXPECT_EQ(h.screen().cursorColumn(), 1);
}

TEST(PrintRules, TextEndingInColumn80AdvancesOneRow) {
    HeadlessConsole h;
    h.console.printAt(2, 1, std::string(80, 'x'));
    EXPECT_EQ(h.screen().cursorRow(), 3);
    h.console.print("y");
    EXPECT_EQ(h.row(3), "y");
    // Without an ending the move waits; the next character goes to the next row.
    h.console.printAt(10, 75, "123456", Ending::None);
    h.console.print("z", Ending::None);
    EXPECT_EQ(h.row(11), "z");
}

TEST(PrintRules, ZonesAndTabs) {
    HeadlessConsole h;
    h.console.moveCursor(1, 1);
    h.console.print(" For #", Ending::None);
    h.console.printNumber(1, Ending::NextZone);
    h.console.printNumber(100, Ending::NextZone);
    h.console.printNumber(2, Ending::NextZone);
    h.console.printNumber(50, Ending::LineEnd);
    EXPECT_EQ(h.row(1), " For # 1       100           2             50");
    EXPECT_EQ(h.at(1, 15, 4), " 100");
    EXPECT_EQ(h.at(1, 29, 2), " 2");
    EXPECT_EQ(h.at(1, 43, 3), " 50");

    // From zone 57 on, the next zone would pass column 80: a line end instead.
    h.console.moveCursor(5, 58);
    h.console.print("x", Ending::NextZone);
    EXPECT_EQ(h.screen().cursorRow(), 6);
    EXPECT_EQ(h.screen().cursorColumn(), 1);
    h.console.moveCursor(7, 44);
    h.console.print("x", Ending::NextZone);
    EXPECT_EQ(h.screen().cursorColumn(), 57);

    h.console.moveCursor(8, 10);
    h.console.tab(30);
    EXPECT_EQ(h.screen().cursorColumn(), 30);
    h.console.tab(5);  // already past: next row first
    EXPECT_EQ(h.screen().cursorRow(), 9);
    EXPECT_EQ(h.screen().cursorColumn(), 5);
    h.console.tab(-3);  // counts as column 1, which is behind the position
    EXPECT_EQ(h.screen().cursorRow(), 10);
    EXPECT_EQ(h.screen().cursorColumn(), 1);
    h.console.tab(200);  // beyond the row: the last column
    EXPECT_EQ(h.screen().cursorColumn(), 80);
}

TEST(PrintRules, PrinterLinesOf80And79) {
    struct Case { int length; std::string expectedTail; };
    const Case cases[] = {{80, "\r\n\r\n"}, {79, "\r\n"}};
    for (const auto& c : cases) {
        HeadlessConsole h;
        printText(h.console.printer(), std::string(static_cast<size_t>(c.length), 'p'), Ending::LineEnd);
        h.console.endPrintJob();
        EXPECT_EQ(h.paper.all(), std::string(static_cast<size_t>(c.length), 'p') + c.expectedTail) << c.length;
    }
}

TEST(PrintRules, PrinterBreaksFormFeedsAndFitting) {
    HeadlessConsole h;
    Destination& p = h.console.printer();
    printText(p, "ab\rcd", Ending::LineEnd);
    printText(p, "\r", Ending::LineEnd);
    printText(p, "\x0c", Ending::None);
    tabTo(p, 75);
    printNumber(p, 12345, Ending::LineEnd);  // 7 characters, room 6: a new line first
    h.console.endPrintJob();
    ASSERT_EQ(h.paper.jobs.size(), 1u);
    EXPECT_EQ(h.paper.jobs[0], "ab\r\ncd\r\n\r\n\r\n\x0c" + std::string(74, ' ') + "\r\n 12345 \r\n");
}

TEST(PrintRules, FilesTakeCharactersAsTheyAre) {
    HeadlessConsole h;
    h.console.openFile("OUT.TXT", "O", 1);
    Destination& f = h.console.channel(1);
    printText(f, std::string(100, 'a'), Ending::LineEnd);
    printNumber(f, 7, Ending::LineEnd);
    printText(f, "x\ry", Ending::None);
    h.console.closeFile(1);
    EXPECT_EQ(h.disk.files["OUT.TXT"], std::string(100, 'a') + "\r\n 7 \r\nx\ry");
}
