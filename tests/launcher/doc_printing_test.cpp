#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "launcher/doc_lines.hpp"
#include "launcher/launcher.hpp"
#include "support/console_fixture.hpp"

using namespace launcher;

namespace {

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
    EXPECT_FALSE(m.h.paper.open);
    EXPECT_EQ(m.h.keys.pending(), 0u);
}

TEST(DocumentationPrinting, ReturnSendsExactlyTheLinesAsOneJob) {
    MenuWithPrinting m;
    const auto& lines = m.l.docLines;
    m.h.keys.enter();
    printDocumentation(m.h.console, lines);
    ASSERT_EQ(m.h.paper.jobs.size(), 1u);
    EXPECT_FALSE(m.h.paper.open);
    std::string expected;
    for (const auto& line : lines) expected += line + "\r\n";
    EXPECT_EQ(m.h.paper.jobs[0], expected);
    // N lines of 78 characters, nothing before or after: no form feed, no header.
    EXPECT_EQ(m.h.paper.jobs[0].size(), lines.size() * 80);
    EXPECT_EQ(m.h.paper.jobs[0].find('\x0C'), std::string::npos);
    // The screen is not changed by the printing itself.
    EXPECT_EQ(m.h.row(20), "Please make sure that your printer is on line and advanced to the next page");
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
    EXPECT_EQ(m.h.paper.jobs[0].substr(0, 80), m.l.docLines[0] + "\r\n");
    EXPECT_TRUE(m.h.isReverse(5, 4));  // entry 1 highlighted again
    EXPECT_EQ(m.h.row(19), noticeLines()[5]);
    EXPECT_EQ(m.starts, 0);
}
