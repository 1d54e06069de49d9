/*
 * Drives the menu's documentation entry with queued keys and checks the screen and the recorded
 * print jobs. A choice leads to a printer-ready check, and only RETURN there sends the
 * documentation lines to the paper as one job. Tests that go through the menu end in
 * KeysExhausted, because the menu or the check goes on waiting for keys; those that call
 * printDocumentation directly see it return. The expected text comes from docLines, so changes of
 * wording need no change here.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/errors.hpp"
#include "launcher/doc_lines.hpp"
#include "launcher/launcher.hpp"
#include "support/console_fixture.hpp"

using namespace launcher;

namespace {

// The launcher is built from the console and its callback counts in starts, so h and starts must
// be declared before l. The callback holds this, so a copy would go on counting in the original.
struct MenuWithPrinting {
    HeadlessConsole h;
    int starts = 0;
    Launcher l{h.console, [this] { ++starts; }};
    MenuWithPrinting() { l.docLines = docLines(); }
};

}  // namespace

TEST(DocumentationPrinting, ReadyCheckStandsBelowTheMenuInNormalColours) {
    MenuWithPrinting m;
    m.h.keys.type("P");  // the bar move leaves reverse selected
    m.h.keys.enter();
    m.h.keys.escape();  // ignored at the check, like every key but RETURN and "1"
    m.h.keys.type("x");
    EXPECT_THROW(menuPass(m.l), common::KeysExhausted);
    EXPECT_EQ(m.h.row(19), std::string(79, '\x0F'));
    EXPECT_EQ(m.h.row(20), "Please make sure that your printer is on line and advanced to the next page");
    EXPECT_EQ(m.h.row(21), " PRESS  ENTER  TO  PRINT   or  PRESS 1 to go back to the MENU");
    EXPECT_EQ(m.h.row(22), "");
    EXPECT_EQ(m.h.row(23), std::string(79, '\x0F'));
    for (int r = 19; r <= 23; ++r) EXPECT_TRUE(m.h.isNormal(r, 2)) << r;
    // The check starts on row 19 and covers only the last of the notice's six lines; the five
    // above it stay.
    EXPECT_EQ(m.h.row(14), noticeLines()[0]);
    EXPECT_EQ(m.h.row(18), noticeLines()[4]);
    EXPECT_TRUE(m.h.isReverse(6, 4));
    EXPECT_TRUE(m.h.paper.all().empty());
}

TEST(DocumentationPrinting, OneAtTheCheckSendsNothing) {
    MenuWithPrinting m;
    m.h.keys.type("x1");
    printDocumentation(m.h.console, m.l.docLines);
    EXPECT_TRUE(m.h.paper.all().empty());
    EXPECT_TRUE(m.h.paper.jobs.empty());
    // The x was read and ignored, the 1 ended the check, and no further key was asked for.
    EXPECT_EQ(m.h.keys.pending(), 0u);
}

TEST(DocumentationPrinting, ReturnSendsExactlyTheLinesAsOneJob) {
    MenuWithPrinting m;
    const auto& lines = m.l.docLines;
    m.h.keys.enter();
    // While the spooler is waited for, the screen says so (the question is gone).
    std::vector<std::string> duringTheWait;
    // The rows are copied at the moment the job arrives, since the screen may have changed by the
    // time the call returns.
    m.h.paper.onJob = [&](std::string_view) { duringTheWait = {m.h.row(20), m.h.row(21), m.h.row(22)}; };
    printDocumentation(m.h.console, lines);
    ASSERT_EQ(m.h.paper.jobs.size(), 1u);
    EXPECT_EQ(duringTheWait, (std::vector<std::string>{
                                 "If there is NO PRINTER ATTACHED - it will take a few seconds - but the",
                                 "program will continue - please be patient.", ""}));
    std::string expected;
    for (const auto& line : lines) expected += line + "\r\n";
    // N lines of 78 characters in pages of at most 66, nothing before or after: no header,
    // no form feed at the end.
    std::string job = m.h.paper.jobs[0];
    ASSERT_FALSE(job.empty());
    EXPECT_NE(job.back(), '\f');
    std::vector<std::vector<std::string>> pages(1);
    for (size_t at = 0; at < job.size();) {
        if (job[at] == '\f') {
            pages.emplace_back();
            ++at;
            continue;
        }
        const size_t end = job.find("\r\n", at);
        // Without this stop, a last line with no line end would make end + 2 wrap round to 1 and
        // the loop would start over.
        ASSERT_NE(end, std::string::npos);
        pages.back().push_back(job.substr(at, end - at));
        at = end + 2;
    }
    std::erase(job, '\f');
    EXPECT_EQ(job, expected);
    // The pages needed for full sheets, rounded up, plus one for breaks moved up to keep a heading
    // with its text: 132 lines allow 2 + 1.
    EXPECT_LE(pages.size(), (lines.size() + 65) / 66 + 1);
    std::set<std::string> headings;
    for (size_t i = 0; i < lines.size(); ++i)
        if (isDocHeading(lines, i)) headings.insert(lines[i]);
    // Keeps the check below from passing merely because no headings were recognised.
    ASSERT_GT(headings.size(), 10u);
    // No page ends in a heading, or a heading and empty lines: it goes with its text.
    for (const auto& page : pages) {
        EXPECT_LE(page.size(), 66u);
        size_t last = page.size();
        while (last > 0 && page[last - 1].find_first_not_of(' ') == std::string::npos) --last;
        // A form feed at the end of the job would leave an empty last page and fail here.
        ASSERT_GT(last, 0u);
        EXPECT_EQ(headings.count(page[last - 1]), 0u) << page[last - 1];
    }
}

TEST(DocumentationPrinting, EveryChoiceStartsAgainFromLineOneAndTheMenuComesBack) {
    MenuWithPrinting m;
    m.h.keys.type("P");
    m.h.keys.enter();
    m.h.keys.enter();
    m.h.keys.type("P");
    m.h.keys.enter();
    m.h.keys.enter();
    EXPECT_THROW(runLauncher(m.h.console, m.l.startTutor), common::KeysExhausted);
    ASSERT_EQ(m.h.paper.jobs.size(), 2u);
    EXPECT_EQ(m.h.paper.jobs[0], m.h.paper.jobs[1]);
    // One line of 78 characters and its line end make 80.
    EXPECT_EQ(m.h.paper.jobs[0].substr(0, 80), m.l.docLines[0] + "\r\n");
    EXPECT_TRUE(m.h.isReverse(5, 4));  // entry 1 highlighted again
    // The notice's last line is back on the row where the check had drawn its rule.
    EXPECT_EQ(m.h.row(19), noticeLines()[5]);
    EXPECT_EQ(m.starts, 0);
}
