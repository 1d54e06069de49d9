// The class's progress over time from the history files of a class folder: the mastery
// grid sorted by need, the weeks, the item analysis, the printed pages and the CSV files,
// against the figures worked out by hand in history_folder_fixture.hpp.
#include <gtest/gtest.h>

#include "common/console/headless.hpp"
#include "history_folder_fixture.hpp"
#include "launcher/teacher/class_progress.hpp"

using namespace launcher::teacher;

namespace {

// Reads a fresh copy of the fixture, so no test depends on another. The disk is gone once this
// returns, so the result has to stand without it.
ClassProgress fixtureProgress() {
    common::MemoryFileSystem disk;
    history_folder::fill(disk);
    return readClassProgress(disk);
}

// A grid row written with D mastered, P in progress and . not started.
std::string cells(std::string pattern) {
    // Characters other than the three marks pass through, which keeps the blanks between the
    // areas: "D.... .P." becomes one full block, four dots, a blank, a dot, a shaded block and a
    // dot.
    for (char& ch : pattern) ch = ch == 'D' ? '\xDB' : ch == 'P' ? '\xB1' : ch == '.' ? '\xFA' : ch;
    return pattern;
}

// The reference points into p, so p must outlive it. An unknown name throws, which fails the test
// with that name instead of comparing against some other student.
const StudentProgress& named(const ClassProgress& p, const std::string& name) {
    for (const StudentProgress& s : p.students)
        if (s.name == name) return s;
    throw std::runtime_error("no student " + name);
}

// Finds a type by its area and type numbers, both counted from 1. The reference points into p, as
// with named.
const TypeItems& item(const ClassProgress& p, int category, int type) {
    for (const TypeItems& i : p.items)
        if (i.category == category && i.type == type) return i;
    throw std::runtime_error("no type");
}

TEST(ClassProgress, StudentsByNeedWithTheirMastery) {
    const ClassProgress p = fixtureProgress();
    std::vector<std::string> order;
    for (const StudentProgress& s : p.students) order.push_back(s.name + " " + s.fileName);
    // The order follows the mean mastery upwards. Zoë has worked nothing and stays at the starting
    // 0.2 in every type, while the one missed problem of =1+2 pulls its mean down to 0.199192, so
    // =1+2 comes before her. SHARED.HIS appears twice because it holds two students.
    EXPECT_EQ(order, (std::vector<std::string>{"=1+2 SHARED.HIS", "Zo\xC3\xAB \"Z\" O'Hara ZOE.zor.HIS",
                                               "Ng, Bob BOB.HIS", "Mary Jones MARY.HIS",
                                               "Ann Lee SHARED.HIS"}))
        << "Lock Smith's history cannot be read: no row rather than one of nothing worked";
    struct Expected {
        std::string name;
        int mastered;
        double mean;
    };
    for (const Expected& e : {Expected{"=1+2", 0, 0.199192}, Expected{"Ng, Bob", 0, 0.212525},
                              Expected{"Mary Jones", 1, 0.224981}, Expected{"Ann Lee", 1, 0.239245}}) {
        const StudentProgress& s = named(p, e.name);
        EXPECT_EQ(s.mastered, e.mastered) << e.name;
        EXPECT_NEAR(s.meanMastery, e.mean, 1e-6) << e.name;
        // Types that were not worked count in the mean too. For Mary that is (28 x 0.2 + 0.977351
        // + 0.172069) / 30 = 0.224981. The assertion also protects the indexing of types below.
        ASSERT_EQ(s.types.size(), 30u);
    }
    const StudentProgress& mary = named(p, "Mary Jones");
    // types runs through the areas in order. NUMBER takes indexes 0 to 4, so AGE 2 is at 5 + 1 =
    // 6.
    EXPECT_NEAR(mary.types[0].mastery, 0.977351, 1e-6);
    EXPECT_EQ(mary.types[0].worked, 3);
    EXPECT_NEAR(mary.types[6].mastery, 0.172069, 1e-6);  // AGE 2
    EXPECT_EQ(mary.attempts.size(), 5u);
    // MARY.HIS, BOB.HIS and SHARED.HIS supply the problems and are the three counted; the
    // unreadable LOCKED.HIS is not among them.
    EXPECT_EQ(p.historyFiles, 3u);
    EXPECT_EQ(p.attempts, 5u + 2u + 5u);
}

TEST(ClassProgress, LinesAndFilesThatCannotBeReadAreReportedNotFatal) {
    const ClassProgress p = fixtureProgress();
    ASSERT_EQ(p.unreadable.size(), 1u);
    EXPECT_EQ(p.unreadable[0].fileName, "BOB.HIS");
    EXPECT_EQ(p.unreadable[0].lines, (std::vector<int>{2, 4}));
    EXPECT_EQ(p.unreadableLines, 2u);
    ASSERT_EQ(p.skipped.size(), 1u);
    EXPECT_EQ(p.skipped[0].fileName, "LOCKED.HIS");
    EXPECT_EQ(p.skipped[0].reason, "not a file that can be read (error 75)");
    EXPECT_EQ(progressSummary(p), (std::vector<std::string>{" 5 students, 3 history files, 12 problems worked",
                                                            " 2 history lines and 1 history file could not be read, "
                                                            "listed under the grid"}));
    const auto lines = progressLines(p, ProgressView::Mastery);
    // Counted from the end, so the check does not depend on the number of students: two lists of a
    // blank, a heading, a rule and one entry make 8 lines.
    const std::vector<std::string> tail(lines.end() - 8, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", " HISTORY LINES THAT COULD NOT BE READ (left out)", " " + std::string(76, '-'),
                                              " BOB.HIS: lines 2, 4", "", " HISTORY FILES THAT COULD NOT BE READ",
                                              " " + std::string(76, '-'),
                                              " LOCKED.HIS: not a file that can be read (error 75)"}));
}

TEST(ClassProgress, TheGridOnTheScreen) {
    const ClassProgress p = fixtureProgress();
    const auto lines = progressLines(p, ProgressView::Mastery);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{progressSummary(p)[0], progressSummary(p)[1], ""}));
    EXPECT_EQ(lines[3], " MASTERY BY TYPE, MOST NEED FIRST:  \xDB mastered   \xB1 in progress   \xFA not started");
    EXPECT_EQ(lines[4], " NAME                   NU    AG  GE    MO MI CO  IN PE  WO  LE MASTERED  MEAN");
    EXPECT_EQ(lines[5], "                        12345 123 12345 12 12 123 12 123 123 12    TYPES");
    const std::vector<std::string> rows(lines.begin() + 7, lines.begin() + 12);
    // A row fills the window exactly: 24 columns for the name, 39 for the 30 marks with 9 gaps,
    // and 15 for the totals, 78 in all. Means are rounded, not cut, so 0.199192 shows as 20%.
    // Zoë's ë must be a single code page 437 byte here, because its two UTF-8 bytes would shift
    // the columns.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        " =1+2                   " + cells("..... ... ..... .. .. P.. .. ... ... ..") + "        0   20%",
                        " Zo\x89 \"Z\" O'Hara         " + cells("..... ... ..... .. .. ... .. ... ... ..") + "        0   20%",
                        " Ng, Bob                " + cells("..... .P. ....P .. .. ... .. ... ... ..") + "        0   21%",
                        " Mary Jones             " + cells("D.... .P. ..... .. .. ... .. ... ... ..") + "        1   22%",
                        " Ann Lee                " + cells("P.... ... ..... .. .. ... .. ... ... .D") + "        1   24%",
                    }));
    for (const std::string& line : lines) EXPECT_LE(line.size(), 78u) << line;
}

TEST(ClassProgress, WeeksFromMondayWithSessionsProblemsAndMinutes) {
    const ClassProgress p = fixtureProgress();
    // Writes a week as Monday, sessions, problems and seconds, so that a failure shows the whole
    // list at once.
    auto weeks = [&](const std::string& name) {
        std::vector<std::string> out;
        for (const tutor::WeekFigures& w : named(p, name).weeks)
            out.push_back(w.monday + " " + std::to_string(w.sessions) + " " + std::to_string(w.problems) + " " +
                          std::to_string(w.seconds));
        return out;
    };
    // Mary's problem on Sunday 2026-12-13 still belongs to the week of the 7th, and the one on the
    // 14th opens a new week. Its 300 seconds leave out the 700 seconds she was away.
    EXPECT_EQ(weeks("Mary Jones"), (std::vector<std::string>{"2026-12-07 2 4 330", "2026-12-14 1 1 300"}));
    EXPECT_EQ(weeks("Ng, Bob"), (std::vector<std::string>{"2026-12-14 1 2 145"}));
    EXPECT_EQ(weeks("Ann Lee"), (std::vector<std::string>{"2026-12-28 1 4 120"}));
    // Worked on 2027-01-01, a Friday, so the week's Monday lies in the old year.
    EXPECT_EQ(weeks("=1+2"), (std::vector<std::string>{"2026-12-28 1 1 90"}));
    EXPECT_TRUE(weeks("Zo\xC3\xAB \"Z\" O'Hara").empty());

    const auto lines = progressLines(p, ProgressView::Weeks);
    // This view goes by name, not by need. A student's later weeks leave the name column blank,
    // and a student without work still gets a line. Seconds become minutes by rounding: 330 gives
    // 6, 145 gives 2 and 90 gives 2.
    const std::vector<std::string> expected = {
        progressSummary(p)[0],
        progressSummary(p)[1],
        "",
        " WORK PER WEEK, BY NAME (weeks from Monday; minutes of work, not of time away)",
        " NAME                      WEEK OF       SESSIONS  PROBLEMS  MINUTES",
        " " + std::string(76, '-'),
        " =1+2                      2026-12-28           1         1        2",
        " Ann Lee                   2026-12-28           1         4        2",
        " Mary Jones                2026-12-07           2         4        6",
        "                           2026-12-14           1         1        5",
        " Ng, Bob                   2026-12-14           1         2        2",
        " Zo\x89 \"Z\" O'Hara            no problems worked",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ClassProgress, ItemAnalysisAcrossTheClass) {
    const ClassProgress p = fixtureProgress();
    ASSERT_EQ(p.items.size(), 30u);
    const TypeItems& number1 = item(p, 1, 1);
    // Three problems are Mary's and one is Ann's, since the figures are added up over the class.
    EXPECT_EQ(number1.worked, 4);
    EXPECT_EQ(number1.firstTryRight, 4);
    EXPECT_TRUE(number1.commonWrong.empty());
    const TypeItems& age2 = item(p, 2, 2);
    EXPECT_EQ(age2.worked, 3);
    EXPECT_EQ(age2.firstTryRight, 0);
    auto wrong = [](const TypeItems& i) {
        std::vector<std::string> out;
        for (const WrongAnswer& w : i.commonWrong) out.push_back(w.typed + "/" + w.key + "/" + std::to_string(w.count));
        return out;
    };
    // 21 four times (one of them typed with blanks around it); 11, 13 and 20 once each,
    // the first two kept.
    EXPECT_EQ(wrong(age2), (std::vector<std::string>{"21/12/4", "11/12/1", "13/12/1"}));
    // The typed texts are kept as they are here and in the view; only the CSV cells get a guard
    // against formulas.
    EXPECT_EQ(wrong(item(p, 6, 1)), (std::vector<std::string>{"-5/5/1", "=A1/5/1", "@x/5/1"}));
    EXPECT_EQ(item(p, 10, 2).worked, 3);
    // A type that nobody worked keeps its entry, so the list has 30 items whatever the class did.
    EXPECT_EQ(item(p, 4, 1).worked, 0);

    const auto lines = progressLines(p, ProgressView::Items);
    // Two summary lines and a blank, three heading lines, then one row per type. Rows therefore
    // start at index 6, and COIN 1 is at 6 + 17 because 5 + 3 + 5 + 2 + 2 types come before it.
    ASSERT_EQ(lines.size(), 3u + 3u + 30u);
    EXPECT_EQ(lines[4], " TYPE          WORKED  1ST TRY   COMMON WRONG ANSWERS: typed (right) x times");
    EXPECT_EQ(lines[6], " NUMBER 1           4     100%  ");
    EXPECT_EQ(lines[6 + 6], " AGE 2              3       0%   21 (12) x4  11 (12) x1  13 (12) x1");
    EXPECT_EQ(lines[6 + 8], " GEOMETRY 1         0   not worked");
    EXPECT_EQ(lines[6 + 17], " COIN 1             1       0%   -5 (5) x1  =A1 (5) x1  @x (5) x1");
}

TEST(ClassProgress, PrintedPagesRepeatTheHeadingOfTheSectionTheyContinue) {
    common::MemoryFileSystem disk;
    history_folder::fill(disk);
    // Enough students to carry the grid over a page break, which the five of the fixture would not
    // do.
    history_folder::addStudents(disk, 80);
    const ClassProgress p = readClassProgress(disk);
    const auto pages = progressPages(p, "12-31-2026");
    ASSERT_GE(pages.size(), 3u);
    const std::vector<std::string> gridHeading(progressSections(p, ProgressView::Mastery)[0].heading);
    for (size_t n = 0; n < pages.size(); ++n) {
        const auto& page = pages[n];
        EXPECT_LE(page.size(), 66u) << n;
        EXPECT_EQ(page[0], " MERIDOX CLASS PROGRESS   12-31-2026   page " + std::to_string(n + 1) + " of " +
                               std::to_string(pages.size()));
        EXPECT_EQ(page[1], " /home/student");
        EXPECT_EQ(page[2], "");
        for (const std::string& line : page) {
            EXPECT_LE(line.size(), 78u) << line;
            // Printed lines lose their trailing blanks, unlike the screen's lines, where a row
            // such as NUMBER 1 in the item analysis ends in two.
            EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
        }
    }
    // Page 1: the summary, a blank, the grid's heading, then =1+2, Zoë and Bob (who need
    // more) and 53 students.
    EXPECT_EQ(pages[0][3], progressSummary(p)[0]);
    EXPECT_EQ(pages[0][4], progressSummary(p)[1]);
    EXPECT_EQ(pages[0][6], gridHeading[0]);
    // The page is full: 3 title lines, 3 for the summary and its blank, 4 of heading and 56
    // students make 66.
    EXPECT_EQ(pages[0].size(), 66u);
    // Page 2 goes on with the grid under the same heading.
    for (size_t i = 0; i < gridHeading.size(); ++i) {
        std::string h = gridHeading[i];
        // The same trimming as on the page. For a heading line of blanks only, find_last_not_of
        // gives npos, npos + 1 wraps to 0, and the whole line is erased.
        h.erase(h.find_last_not_of(' ') + 1);
        EXPECT_EQ(pages[1][3 + i], h) << i;
    }
    // The 53 added students on page 1 are 100 to 152, so the next row is 153.
    EXPECT_EQ(pages[1][3 + gridHeading.size()].substr(0, 12), " Student 153");
    // Every student is on the pages once.
    size_t rows = 0;
    // rfind with position 0 tests how the line begins. The added students can appear under the
    // weeks as well, so a not-started mark is required to count grid rows only.
    for (const auto& page : pages)
        for (const std::string& line : page) rows += line.rfind(" Student 1", 0) == 0 && line.find('\xFA') != std::string::npos;
    EXPECT_EQ(rows, 80u);
    // The weeks' and items' headings stand on the pages too, each over its rows.
    bool weeks = false, items = false;
    for (const auto& page : pages)
        for (size_t i = 0; i + 1 < page.size(); ++i) {
            weeks |= page[i].rfind(" WORK PER WEEK", 0) == 0 && page[i + 1].rfind(" NAME", 0) == 0;
            items |= page[i].rfind(" ITEM ANALYSIS", 0) == 0 && page[i + 1].rfind(" TYPE", 0) == 0;
        }
    EXPECT_TRUE(weeks);
    EXPECT_TRUE(items);
    // No heading is left alone at the foot of a page.
    for (const auto& page : pages) {
        const std::string& last = page.back();
        // A rule or column heading as the last line would mean that its rows had moved to the next
        // page.
        EXPECT_TRUE(last.rfind(" ---", 0) != 0 && last.rfind(" NAME", 0) != 0 && last.rfind(" TYPE ", 0) != 0) << last;
    }
}

TEST(ClassProgress, CsvRows) {
    const ClassProgress p = fixtureProgress();
    const std::string attempts = attemptsCsv(p);
    EXPECT_EQ(attempts.substr(0, attempts.find("\r\n")),
              "Student,File,When,Session,Area,Type,Result,Right at try,Seconds,Away seconds,Hints,Right answer,"
              "Try 1,Try 2,Try 3,Problem,Solution");
    // By name: =1+2 first; its name and =A1 and @x guarded, -5 a number.
    EXPECT_NE(attempts.find("\r\n'=1+2,SHARED.HIS,2027-01-01 09:01:00,2027-01-01 09:00:00,COIN,1,missed,,90,0,2,5,-5,'=A1,'@x,"
                            "\"A problem of area 6, type 1.\",\"first line\nsecond, \"\"quoted\"\"\nthird\"\r\n"),
              std::string::npos)
        << attempts;
    EXPECT_NE(attempts.find("\r\nMary Jones,MARY.HIS,2026-12-14 08:00:00,2026-12-14 07:59:00,AGE,2,missed,,300,700,2,12,21,20,13,"),
              std::string::npos);
    // Right at the second try, so the cell for the third stays empty.
    EXPECT_NE(attempts.find("\r\nMary Jones,MARY.HIS,2026-12-13 18:00:00,2026-12-13 17:50:00,AGE,2,right,2,150,0,1,12,21,12,,"),
              std::string::npos);
    const std::string mastery = masteryCsv(p);
    EXPECT_EQ(mastery.substr(0, mastery.find("\r\n")),
              "Student,File,Area,Type,Worked,Right at first try,Percent right at first try,Mastery,State,Minutes");
    EXPECT_NE(mastery.find("\r\nMary Jones,MARY.HIS,NUMBER,1,3,3,100,0.9774,mastered,3\r\n"), std::string::npos);
    // The two problems took 150 and 300 seconds, and 7.5 minutes are rounded to 8.
    EXPECT_NE(mastery.find("\r\nMary Jones,MARY.HIS,AGE,2,2,0,0,0.1721,in progress,8\r\n"), std::string::npos);
    // With nothing worked there is no percentage, so the cell is empty instead of 0, and mastery
    // stays at its starting value.
    EXPECT_NE(mastery.find("\r\nMary Jones,MARY.HIS,AGE,1,0,0,,0.2000,not started,0\r\n"), std::string::npos);
    EXPECT_NE(mastery.find("\r\n\"Zo\xC3\xAB \"\"Z\"\" O'Hara\",ZOE.zor.HIS,LEVER,2,0,0,,0.2000,not started,0\r\n"),
              std::string::npos);
}

}  // namespace
