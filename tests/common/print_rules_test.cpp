#include "common/console/print_rules.hpp"

#include <gtest/gtest.h>

#include "common/errors.hpp"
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

// n printer lines "L1", "L2", ... each with its line end.
std::string numberedLines(Destination& p, int from, int to) {
    std::string bytes;
    for (int i = from; i <= to; ++i) {
        const std::string line = "L" + std::to_string(i);
        printText(p, line, Ending::LineEnd);
        bytes += line + "\r\n";
    }
    return bytes;
}

TEST(PrintJobs, PagesOf66LinesWithoutBlankSheets) {
    HeadlessConsole h;
    Destination& p = h.console.printer();
    // A form feed on an empty page, so at the start of a job, is dropped.
    printText(p, "\f", Ending::None);
    std::string want = numberedLines(p, 1, 66);
    // Right after a full page: one form feed, not two.
    printText(p, "\f", Ending::None);
    want += "\f" + numberedLines(p, 67, 132);
    // A full page runs on onto a new one when more is printed, with its empty lines.
    printText(p, "", Ending::LineEnd);
    printText(p, "", Ending::LineEnd);
    want += "\f\r\n\r\n" + numberedLines(p, 133, 133);
    h.console.endPrintJob();
    ASSERT_EQ(h.paper.jobs.size(), 1u);
    EXPECT_EQ(h.paper.jobs[0], want);

    // Empty lines past the end of a full page, then the end of the page or the job: no
    // sheet of empty lines, and no form feed at the job's end (the spooler ends the last
    // page; one more would eject an empty sheet).
    for (const char* end : {"\f", "", "\f\f"}) {
        want = numberedLines(p, 1, 66);
        printText(p, "\r", Ending::LineEnd);
        printText(p, end, Ending::None);
        h.console.endPrintJob();
        EXPECT_EQ(h.paper.jobs.back(), want);
    }
    // Each job starts on a fresh page: no count carries over.
    numberedLines(p, 1, 40);
    h.console.endPrintJob();
    EXPECT_EQ(h.paper.jobs.back().find('\f'), std::string::npos);
    want = numberedLines(p, 1, 40);
    h.console.endPrintJob();
    EXPECT_EQ(h.paper.jobs.back(), want);
}

TEST(PrintJobs, WhatIsKeptTogetherStartsANewPageWhenItWouldNotFit) {
    HeadlessConsole h;
    Destination& p = h.console.printer();
    std::string want = numberedLines(p, 1, 60);
    h.console.beginPrinterKeep();
    std::string block = numberedLines(p, 61, 70);
    h.console.endPrinterKeep();
    want += "\f" + block;
    // A block that fits stays where it is; one at the top of a page has nowhere better.
    h.console.beginPrinterKeep();
    want += numberedLines(p, 71, 80);
    h.console.endPrinterKeep();
    h.console.endPrintJob();
    EXPECT_EQ(h.paper.jobs.back(), want);

    h.console.beginPrinterKeep();
    want = numberedLines(p, 1, 70);
    h.console.endPrinterKeep();
    h.console.endPrintJob();
    EXPECT_EQ(h.paper.jobs.back(), want.substr(0, want.find("L67")) + "\f" + want.substr(want.find("L67")));
}

TEST(PrintJobs, AJobIsHandedOverWholeOrNotAtAll) {
    HeadlessConsole h;
    printText(h.console.printer(), "first half", Ending::LineEnd);
    EXPECT_TRUE(h.paper.jobs.empty());  // nothing goes before the job ends
    h.console.abandonPrintJob();
    h.console.endPrintJob();
    EXPECT_TRUE(h.paper.jobs.empty());

    // The screen is brought up to date before the wait, and keys typed during it are dropped,
    // whether the job goes through or fails.
    h.console.printAt(2, 1, "please be patient");
    int showsAtJob = -1;
    h.paper.onJob = [&](std::string_view) {
        showsAtJob = h.keys.shows;
        h.keys.typeDuringWait("\r\r");
    };
    h.keys.line("A");
    for (int fail : {0, 24}) {
        SCOPED_TRACE(fail);
        h.paper.failWith = fail;
        const int showsBefore = h.keys.shows;
        printText(h.console.printer(), "job", Ending::LineEnd);
        try {
            h.console.endPrintJob();
            EXPECT_EQ(fail, 0);
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), fail);
        }
        EXPECT_EQ(showsAtJob, showsBefore + 1);
        EXPECT_EQ(h.keys.pending(), 2u);  // the keys scripted for later stay
    }
    EXPECT_EQ(h.paper.jobs, std::vector<std::string>{"job\r\n"});
}

TEST(PrintRules, CtrlCTypedDuringThePrintWaitAsksToQuitAfterIt) {
    // Among other keys typed during the wait, Ctrl-C is kept: the next key read is the
    // request to quit, whether the job went through or failed; the other keys are dropped.
    for (int fail : {0, 24}) {
        SCOPED_TRACE(fail);
        HeadlessConsole h;
        h.paper.onJob = [&](std::string_view) { h.keys.typeDuringWait("\r\x03\r"); };
        h.paper.failWith = fail;
        h.keys.type("A");
        printText(h.console.printer(), "job", Ending::LineEnd);
        try {
            h.console.endPrintJob();
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), fail);
        }
        EXPECT_THROW(h.console.waitKey(), QuitRequest);
        EXPECT_EQ(h.console.waitKey(), "A");  // asked once, then the keys go on
    }
    // Without Ctrl-C nothing is asked.
    HeadlessConsole h;
    h.paper.onJob = [&](std::string_view) { h.keys.typeDuringWait("\r1"); };
    h.keys.type("A");
    printText(h.console.printer(), "job", Ending::LineEnd);
    h.console.endPrintJob();
    EXPECT_EQ(h.console.waitKey(), "A");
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
