// Every screen and page of the tutor that shows the student's name, run once with a short
// name and once with the longest names the entry takes (and once with a far longer name
// read from a score file): with the long name each screen is the short one's, but for the
// rows that hold the name, and nothing stands in the columns past those that clearing the
// message area blanks, where it would be left on the next screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/console_fixture.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/records/worksheet_layout.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"
#include "tutor/study/study.hpp"

namespace tutor::testing {
namespace {

using Screens = std::vector<std::vector<std::string>>;

const std::string sunRule(79, '\x0F');

// The names a session types, and the name in the score file it loads first (none when empty).
struct Student {
    std::string first, last, inFile;
};

const Student shortStudent{"Ann", "Lee", ""};
const Student shortLoaded{"Ann", "Lee", "Ann Lee"};
// 20 and 30 letters, as many as the entry takes, among them code page 437's accented ones.
const Student longTyped{"Fran\x87oise-\x82l\x82onore", std::string(2, '\xA5') + std::string(28, 'M'), ""};
const Student longLoaded{"Ann", "Lee", std::string(300, 'Q') + " " + std::string(200, 'R')};

// A score file of nobody's results under a name.
std::string scoreFileOf(const std::string& fullName, const std::string& time = "10:00:00") {
    HeadlessConsole h;
    Tutor t(h.console);
    fillTables(t);
    t.settings.fullName = fullName;
    return scoreFileText(t, "12-30-2026", time);
}

struct Session {
    HeadlessConsole h;
    Tutor t{h.console};
    Screens screens;
    std::uint64_t lastVersion = ~std::uint64_t{0};

    explicit Session(const Student& s) {
        fillTables(t);
        h.keys.onShow = [this](const common::Screen& screen) {
            if (screen.version() == lastVersion) return;
            lastVersion = screen.version();
            std::vector<std::string> rows;
            for (int r = 1; r <= 24; ++r) rows.push_back(screen.rowText(r));
            screens.push_back(rows);
        };
        h.keys.line(s.first);
        h.keys.line(s.last);
        h.keys.enter();
        run(enterName);
        EXPECT_EQ(h.keys.pending(), 0u);
        if (!s.inFile.empty()) {
            h.disk.files["LONG.ZOR"] = scoreFileOf(s.inFile);
            h.keys.line("LONG");
            for (int i = 0; i < 5; ++i) h.keys.enter();  // through the pages of the score sheet
            run(loadScores);
            while (h.keys.pending() > 0) h.keys.pollKey();
        }
        // The screens of the operation under test from here on, from the one it starts on
        // (cleared, as the main menu clears it).
        h.console.clearScreen();
        screens.clear();
        lastVersion = ~std::uint64_t{0};
        h.keys.onShow(h.screen());
    }

    void run(const std::function<void(Tutor&)>& operation) {
        try {
            operation(t);
        } catch (const common::KeysExhausted&) {
        }
    }
};

// Every screen of `longer` against the same screen of `shorter`: a row may differ only where
// the short one shows the name; the message area keeps to its cleared columns.
void expectSameScreens(const Screens& shorter, const Screens& longer) {
    ASSERT_EQ(shorter.size(), longer.size());
    for (size_t k = 0; k < shorter.size(); ++k) {
        for (size_t r = 0; r < 24; ++r) {
            if (shorter[k][r] == longer[k][r]) continue;
            EXPECT_NE(shorter[k][r].find("Ann"), std::string::npos)
                << "screen " << k << ", row " << r + 1 << ":\n" << shorter[k][r] << "\n" << longer[k][r];
        }
        const auto& rows = longer[k];
        if (rows[18].substr(0, 79) != sunRule || rows[22].substr(0, 79) != sunRule) continue;
        EXPECT_EQ(rows[19].substr(78), "  ") << "screen " << k << ", row 20: " << rows[19];
        EXPECT_EQ(rows[20].substr(77), "   ") << "screen " << k << ", row 21: " << rows[20];
        EXPECT_EQ(rows[21].substr(77), "   ") << "screen " << k << ", row 22: " << rows[21];
    }
}

// The questions at the foot of a file listing break their rows at blanks, so a longer name
// may take other rows: there no row may reach the last column, and a name longer than the
// entry takes is shown cut to the longest the entry takes.
void expectQuestionRows(const Screens& screens, const std::string& fullName) {
    bool shown = false;
    for (size_t k = 0; k < screens.size(); ++k) {
        std::string all;  // the rows run together: a row broken at a blank goes on with one
        for (size_t r = 0; r < 24; ++r) {
            EXPECT_EQ(screens[k][r][79], ' ') << "screen " << k << ", row " << r + 1 << ": " << screens[k][r];
            all += screens[k][r].substr(0, screens[k][r].find_last_not_of(' ') + 1);
        }
        if (all.find(fullName.substr(0, longestFullName)) == std::string::npos) continue;
        shown = true;
        if (fullName.size() > longestFullName) {
            EXPECT_EQ(all.find(fullName.substr(0, longestFullName + 1)), std::string::npos) << all;
        }
    }
    EXPECT_TRUE(shown);
}

struct Operation {
    std::string name;
    std::function<void(Session&)> setUp;  // files and keys
    std::function<void(Tutor&)> run;
    bool question = false;  // rows broken at blanks: expectQuestionRows
};

void keys(Session& s, const std::vector<std::string>& lines) {
    for (const auto& l : lines) s.h.keys.line(l);
}

const std::string miss = "999999";

const Operation operations[] = {
    {"the offer to go on from a score file",
     [](Session& s) {
         s.h.disk.files["MINE.ZOR"] = scoreFileOf(s.t.settings.fullName, "11:00:00");
         s.h.keys.enter();
     },
     offerToContinue},
    {"a study example", [](Session& s) { s.h.keys.type("1"); s.h.keys.enter(); },
     [](Tutor& t) { studyExample(t, 1); }},
    {"a problem missed three times",
     [](Session& s) {
         s.h.keys.type("1");
         keys(s, {miss, miss, miss, ""});
     },
     [](Tutor& t) { workProblem(t, 1); }},
    {"a 2,000-character paste as an answer",
     [](Session& s) {
         s.h.keys.type("1");
         keys(s, {std::string(1990, '9') + "0123456789", miss, miss, ""});
     },
     [](Tutor& t) { workProblem(t, 1); }},
    {"practice of what the student needs", [](Session& s) { s.h.keys.escape(); }, practiseWhatINeed},
    {"my progress", [](Session& s) { s.h.keys.escape(); }, showProgress},
    {"the score sheet", [](Session& s) { for (int i = 0; i < 3; ++i) s.h.keys.enter(); }, showScoreSheet},
    {"a save onto another student's file",
     [](Session& s) {
         s.h.disk.files["OTHER.ZOR"] = scoreFileOf(s.t.settings.fullName + " Junior");
         keys(s, {"OTHER", "", ""});
     },
     saveScores, true},
    {"a load that would lose results",
     [](Session& s) {
         s.t.scores.rightCount[1][1] = 1;
         s.h.disk.files["SECOND.ZOR"] = scoreFileOf("Zed Other");
         keys(s, {"SECOND", ""});
     },
     loadScores, true},
};

TEST(LongNames, EveryScreenThatShowsTheNameKeepsItsRows) {
    for (const Operation& op : operations) {
        for (const auto& [shorter, longer] :
             {std::pair{shortStudent, longTyped}, std::pair{shortLoaded, longLoaded}}) {
            SCOPED_TRACE(op.name + (longer.inFile.empty() ? ", typed" : ", from a file"));
            Session a(shorter), b(longer);
            op.setUp(a);
            op.setUp(b);
            a.run(op.run);
            b.run(op.run);
            EXPECT_EQ(a.h.keys.pending(), 0u);
            if (op.question)
                expectQuestionRows(b.screens, b.t.settings.fullName);
            else
                expectSameScreens(a.screens, b.screens);
        }
    }
}

// The lines of printed text (CR LF line ends, form feeds between pages).
std::vector<std::string> paperLines(const std::string& job) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < job.size(); ++i) {
        if (job.compare(i, 2, "\r\n") == 0) {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += job[i];
        }
    }
    return lines;
}

// Paper as the screens: the same lines as with a short name but for those that hold it,
// and those of less than 80 characters (the printer would add an empty line after one).
void expectSameLines(const std::vector<std::string>& shorter, const std::vector<std::string>& longer) {
    ASSERT_EQ(shorter.size(), longer.size());
    for (size_t i = 0; i < longer.size(); ++i) {
        if (shorter[i] == longer[i]) continue;
        EXPECT_NE(shorter[i].find("Ann"), std::string::npos) << longer[i];
        EXPECT_LT(longer[i].size(), 80u) << longer[i];
    }
}

TEST(LongNames, PrintedPagesKeepTheirLines) {
    for (const auto& [shorter, longer] : {std::pair{shortStudent, longTyped}, std::pair{shortLoaded, longLoaded}}) {
        SCOPED_TRACE(longer.inFile.empty() ? "typed" : "from a file");
        // The score report with an example of each type.
        Session a(shorter), b(longer);
        for (Session* s : {&a, &b}) {
            s->h.keys.type("1");
            s->run(printScoreReport);
            ASSERT_EQ(s->h.paper.jobs.size(), 1u);
        }
        expectSameLines(paperLines(a.h.paper.jobs[0]), paperLines(b.h.paper.jobs[0]));

        // A worksheet's pages and its key's.
        auto pages = [](const Session& s) {
            WorksheetHeading heading;
            heading.title = "MERIDOX";
            heading.fullName = s.t.settings.fullName;
            heading.date = "12-31-2026";
            std::vector<std::string> lines;
            for (const WorksheetPage& page : layoutWorksheet(heading, {}, [](int) { return std::string("AREA"); }))
                lines.insert(lines.end(), page.begin(), page.end());
            return lines;
        };
        expectSameLines(pages(a), pages(b));
    }
}

}  // namespace
}  // namespace tutor::testing
