// The teacher's desk on headless devices: the class report on the screen, the printer and
// in CSV, the command line, class settings and class worksheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "class_folder_fixture.hpp"
#include "common/console/cp437.hpp"
#include "common/errors.hpp"
#include "common/keys.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/class_report.hpp"
#include "launcher/teacher/command_line.hpp"
#include "launcher/teacher/teacher.hpp"
#include "support/console_fixture.hpp"
#include "tutor/records/class_settings.hpp"

using namespace launcher::teacher;

namespace {

// A headless console whose disk already holds the sample class. run() swallows KeysExhausted, so a
// screen that still waits for a key stays there to be examined; other exceptions get through and
// fail the test. It does not tell whether the operation returned or ran out of keys, so tests that
// care set a flag of their own.
struct Desk {
    HeadlessConsole h;
    Desk() { class_folder::fill(h.disk.files); }
    template <class F>
    void run(F operation) {
        try {
            operation(h.console);
        } catch (const common::KeysExhausted&) {
        }
    }
};

TEST(ClassReport, GoodFilesReadBadOnesSkippedWithTheirReason) {
    Desk d;
    d.h.disk.directories.push_back("OLD.ZOR");
    d.h.disk.files[".HIDDEN.ZOR"] = "not the class's";
    const ClassReport r = readClassReport(d.h.disk);
    ASSERT_EQ(r.students.size(), 3u);
    EXPECT_EQ(r.students[0].record.fullName, "Mary Jones");
    EXPECT_EQ(r.students[1].record.fullName, "Ng, Bob");
    EXPECT_EQ(r.students[2].record.fullName, "Zo\x89 \"Z\" O'Hara");
    EXPECT_EQ(r.students[0].worked, 8);
    EXPECT_EQ(r.students[0].percent, 50);
    EXPECT_EQ(r.students[0].weakestArea, 2);
    EXPECT_EQ(r.students[1].weakestArea, 0);  // one area worked: none is weaker than another
    EXPECT_EQ(r.students[2].weakestArea, 0);
    ASSERT_EQ(r.skipped.size(), 3u);
    EXPECT_EQ(r.skipped[0].fileName, "OLD.ZOR");
    EXPECT_EQ(r.skipped[0].reason, "a folder, not a score file");
    EXPECT_EQ(r.skipped[1].fileName, "SHORT.ZOR");
    EXPECT_EQ(r.skipped[2].fileName, "TEXT.ZOR");
    // The reasons are the strict parser's own.
    for (size_t i = 1; i < 3; ++i) {
        try {
            tutor::parseScoreFile(d.h.disk.files[r.skipped[i].fileName]);
            ADD_FAILURE() << r.skipped[i].fileName;
        } catch (const common::ProgramError& e) {
            EXPECT_EQ(r.skipped[i].reason, e.detail());
            EXPECT_FALSE(e.detail().empty());
        }
    }
    // The class's percent per area: NUMBER 3 of 4, AGE 1 of 4, GEOMETRY 9 of 10.
    EXPECT_EQ(r.areas[1].percent, 75);
    EXPECT_EQ(r.areas[2].percent, 25);
    EXPECT_EQ(r.areas[3].percent, 90);
    EXPECT_EQ(r.areas[4].right + r.areas[4].wrong, 0);
}

TEST(ClassReport, ScreenRowsBarsAndSortByPercent) {
    Desk d;
    d.h.keys.extended(common::keys::scanPageDown);  // Page Down: the rest of the areas and the skipped files
    d.h.keys.key("S");      // sorted by percent, shown from the top again
    d.run(showClassReport);
    EXPECT_EQ(d.h.row(1), " CLASS REPORT  -  CLASS 0  -  3 students  -  by percent right, best first");
    EXPECT_EQ(d.h.at(22, 1, 80).find("S by lowest first"), 35u);
    // The column heading stands in the frame's top line; rows 3 to 20 hold the report
    // between the frame characters at columns 1 and 80.
    auto window = [&](int row) { return d.h.at(row, 2, 78); };
    auto padded = [](std::string text) { return text + std::string(78 - text.size(), ' '); };
    EXPECT_EQ(window(2), padded(" NAME                  FILE         SAVED ON         WORKED RIGHT  WEAKEST"));
    EXPECT_TRUE(d.h.isReverse(2, 2));
    EXPECT_EQ(window(3), padded(" CLASS 0   STUDENTS: 3 score files read, 2 skipped"));
    EXPECT_EQ(window(4), padded(" Ng, Bob               BOB.ZOR      03-15-1991 14:00     10   90%  -"));
    EXPECT_EQ(window(5), padded(" Mary Jones            MARY.ZOR     03-14-1991 09:26      8   50%  AGE"));
    EXPECT_EQ(window(6), padded(" Zo\x89 \"Z\" O'Hara        ZOE.zor      03-14-1991 09:26      0    0%  -"));
    // The bars: 40 blocks stand for 100 percent.
    EXPECT_EQ(window(10), padded(" NUMBER     " + std::string(30, '\xB2') + std::string(10, ' ') + "  75%        4 worked"));
    EXPECT_EQ(window(11), padded(" AGE        " + std::string(10, '\xB2') + std::string(30, ' ') + "  25%        4 worked"));
    EXPECT_EQ(window(12), padded(" GEOMETRY   " + std::string(36, '\xB2') + std::string(4, ' ') + "  90%       10 worked"));
    EXPECT_EQ(window(13), padded(" MOTION     no problems worked"));
}

TEST(ClassReport, FileNamesLongerThanTheirColumnAreShownWholeOnScreenAndPaper) {
    Desk d;
    // Two students of one name whose files differ only after the column's 12 letters.
    const class_folder::Scores ben{"Ben Ortiz"};
    const std::string longest = "ORTIZ-BENJAMIN-FROM-ROOM-12-SECOND-TERM.ZOR";
    for (const std::string& name : {std::string("LONGTYPEDNAME1.ZOR"), std::string("LONGTYPEDNAME2.ZOR"), longest})
        d.h.disk.files[name] = class_folder::scoreFile(ben);
    const ClassReport r = readClassReport(d.h.disk);
    const std::vector<std::string> lines = reportLines(r);
    const std::string row = " Ben Ortiz             ";
    const std::string more(23, ' ');
    const std::vector<std::string> expected = {
        row + "LONGTYPEDNAM 03-14-1991 09:26      0    0%  -", more + "E1.ZOR",
        row + "LONGTYPEDNAM 03-14-1991 09:26      0    0%  -", more + "E2.ZOR",
        row + "ORTIZ-BENJAM 03-14-1991 09:26      0    0%  -", more + "IN-FROM-ROOM", more + "-12-SECOND-T",
        more + "ERM.ZOR",
        " Mary Jones            MARY.ZOR     03-14-1991 09:26      8   50%  AGE"};
    ASSERT_GE(lines.size(), 3 + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(expected.size())), expected);


    Desk first;
    for (const std::string& name : {std::string("LONGTYPEDNAME1.ZOR"), std::string("LONGTYPEDNAME2.ZOR"), longest})
        first.h.disk.files[name] = class_folder::scoreFile(ben);
    first.run(showClassReport);
    EXPECT_EQ(first.h.row(1), " CLASS REPORT  -  CLASS 0  -  6 students  -  by name");
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(first.h.at(static_cast<int>(4 + i), 2, 78).substr(0, expected[i].size()), expected[i]) << i;

    // On paper, and a page that goes on with the rows repeats the heading.
    for (int i = 0; i < 60; ++i) first.h.disk.files["S" + std::to_string(i) + ".ZOR"] = class_folder::scoreFile(ben);
    const auto pages = reportPages(readClassReport(first.h.disk), "12-31-2026");
    ASSERT_EQ(pages.size(), 2u);
    const auto has = [&](const std::vector<std::string>& page, std::string line) {
        line.erase(line.find_last_not_of(' ') + 1);
        return std::find(page.begin(), page.end(), line) != page.end();
    };
    for (size_t i = 0; i + 1 < expected.size(); ++i) EXPECT_TRUE(has(pages[0], expected[i])) << expected[i];
    EXPECT_TRUE(has(pages[1], expected.back()));
    EXPECT_EQ(pages[1][3], reportHeading().substr(0, reportHeading().find_last_not_of(' ') + 1));
}

TEST(ClassReport, TheClassNumberAreasNotOfferedBothOrdersAndNoWeakestOnATie) {
    Desk d;
    d.h.disk.files["CLASS.CFG"] = "class-number = 12\nareas = NUMBER AGE GEOMETRY LEVER\n";
    // Anna: 100% in two areas; Carl: 50% in two areas: a tie of everything, no weakest.
    class_folder::Scores anna{"Anna Kowalska"}, carl{"Carl Berg"};
    anna.right[1][1] = anna.right[2][1] = 4;
    carl.right[1][1] = carl.wrong[1][1] = carl.right[3][1] = carl.wrong[3][1] = 2;
    d.h.disk.files["ANNA.ZOR"] = class_folder::scoreFile(anna);
    d.h.disk.files["CARL.ZOR"] = class_folder::scoreFile(carl);
    const ClassReport r = readClassReport(d.h.disk);
    EXPECT_EQ(r.classNumber, 12);
    for (const StudentResult& s : r.students)
        if (s.record.fullName == "Anna Kowalska" || s.record.fullName == "Carl Berg") {
            EXPECT_EQ(s.weakestArea, 0) << s.record.fullName;
        }
    d.h.keys.key("s");
    d.h.keys.key("S");  // lowest first
    d.run(showClassReport);
    EXPECT_EQ(d.h.row(1), " CLASS REPORT  -  CLASS 12  -  5 students  -  by percent right, lowest first");
    EXPECT_EQ(d.h.at(22, 1, 80).find("S by name"), 35u);
    EXPECT_EQ(d.h.at(4, 2, 14), " Zo\x89 \"Z\" O'Har");   // 0%
    EXPECT_EQ(d.h.at(5, 2, 10), " Carl Berg");            // 50%, then by name
    EXPECT_EQ(d.h.at(6, 2, 11), " Mary Jones");
    EXPECT_EQ(d.h.at(8, 2, 14), " Anna Kowalska");        // 100%
    EXPECT_EQ(d.h.at(8, 63, 7), "100%  -");
    const std::vector<std::string> lines = reportLines(r);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has(" MOTION     not offered in this class"));
    EXPECT_TRUE(has(" LEVER      no problems worked"));
}

TEST(ClassReport, SortedByNameFirstAndThePagingOfTheReader) {
    Desk d;
    d.h.keys.extended(common::keys::scanPageDown);  // Page Down
    d.run(showClassReport);
    // 1 + 3 students + blank + 2 + 10 areas + blank + 2 + 2 skipped = 22 lines (the heading
    // and its rule stand in the frame): Page Down shows the last 18, lines 5 to 22.
    EXPECT_EQ(d.h.row(1), " CLASS REPORT  -  CLASS 0  -  3 students  -  by name");
    EXPECT_EQ(d.h.at(2, 2, 5), " NAME");
    EXPECT_EQ(d.h.at(3, 2, 78), std::string(78, ' '));
    EXPECT_EQ(d.h.at(4, 2, 28), " CLASS PERCENT RIGHT BY AREA");
    EXPECT_EQ(d.h.at(15, 2, 30), " LEVER      no problems worked");
    EXPECT_EQ(d.h.at(17, 2, 38), " SKIPPED FILES (not valid score files)");
    EXPECT_EQ(d.h.at(19, 2, 29), " SHORT.ZOR: the file ends at ");
    EXPECT_EQ(d.h.at(20, 2, 12), " TEXT.ZOR: l");
}

TEST(ClassReport, PrintedAsOneJobOf66LinePages) {
    Desk d;
    for (int i = 0; i < 70; ++i) {
        class_folder::Scores s = class_folder::mary();
        s.name = "Student " + std::to_string(100 + i);
        d.h.disk.files["S" + std::to_string(i) + ".ZOR"] = class_folder::scoreFile(s);
    }
    d.h.keys.enter();  // the printer-ready check
    d.h.keys.enter();  // the notice that it is printed
    d.run(printClassReport);
    ASSERT_EQ(d.h.paper.jobs.size(), 1u);
    const std::string& job = d.h.paper.jobs[0];
    // Pages separated by form feeds, none after the last.
    EXPECT_NE(job.back(), '\f');
    size_t pages = 0;
    for (size_t start = 0, ff = 0; start <= job.size(); start = ff + 1) {
        ff = std::min(job.find('\f', start), job.size());
        const std::string page = job.substr(start, ff - start);
        size_t lines = 0;
        for (size_t at = 0; (at = page.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        EXPECT_LE(lines, 66u);
        EXPECT_EQ(page.find(" MERIDOX CLASS REPORT   CLASS 0   03-14-1991   page " + std::to_string(pages + 1) + " of 2\r\n"), 0u);
        // The column heading on every page that holds students' rows.
        EXPECT_NE(page.find("\r\n NAME                  FILE         SAVED ON"), std::string::npos) << pages;
        ++pages;
    }
    EXPECT_EQ(pages, 2u);
    EXPECT_NE(job.find("Student 169"), std::string::npos);
    EXPECT_EQ(d.h.row(20), "  The class report of 73 students is sent to the printer.");
    // "1" at the check prints nothing.
    Desk none;
    none.h.keys.key("1");
    none.run(printClassReport);
    EXPECT_TRUE(none.h.paper.jobs.empty());
}

const std::string expectedCsv =
    "Name,File,Date,Time,Area,Type,Worked,Right,Wrong,Percent\r\n"
    "Mary Jones,MARY.ZOR,03-14-1991,09:26:53,NUMBER,1,4,3,1,75\r\n"
    "Mary Jones,MARY.ZOR,03-14-1991,09:26:53,NUMBER,2,0,0,0,\r\n";

TEST(ClassReportCsv, ExactBytesAndRfc4180Quoting) {
    Desk d;
    const std::string csv = reportCsv(readClassReport(d.h.disk));
    EXPECT_EQ(csv.substr(0, expectedCsv.size()), expectedCsv);
    // One row per student, area and type (30 each), one per student and area (10 each),
    // one total row each, and the header.
    size_t rows = 0;
    for (size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) ++rows;
    EXPECT_EQ(rows, 1u + 3u * 41u);
    // An area's row sums its types, with the Type cell empty; nothing worked leaves the
    // Percent empty, so that a spreadsheet's average is that of what was worked.
    EXPECT_NE(csv.find("\r\nMary Jones,MARY.ZOR,03-14-1991,09:26:53,NUMBER,,4,3,1,75\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nMary Jones,MARY.ZOR,03-14-1991,09:26:53,LEVER,,0,0,0,\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n\"Ng, Bob\",BOB.ZOR,03-15-1991,14:00:01,GEOMETRY,5,10,9,1,90\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n\"Ng, Bob\",BOB.ZOR,03-15-1991,14:00:01,TOTAL,,10,9,1,90\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nMary Jones,MARY.ZOR,03-14-1991,09:26:53,AGE,2,4,1,3,25\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nMary Jones,MARY.ZOR,03-14-1991,09:26:53,TOTAL,,8,4,4,50\r\n"), std::string::npos);
    // A name with double quotes has them doubled inside quotes; it reaches the spreadsheet
    // in UTF-8.
    EXPECT_NE(csv.find("\r\n\"Zo\xC3\xAB \"\"Z\"\" O'Hara\",ZOE.zor,03-14-1991,09:26:53,LEVER,2,0,0,0,\r\n"),
              std::string::npos);
    const std::string lastRow = "\"Zo\xC3\xAB \"\"Z\"\" O'Hara\",ZOE.zor,03-14-1991,09:26:53,TOTAL,,0,0,0,\r\n";
    EXPECT_EQ(csv.substr(csv.size() - lastRow.size()), lastRow);
}

TEST(ClassReportCsv, ANameLikeAFormulaIsWrittenAsText) {
    Desk d;
    d.h.disk.files["EQ.ZOR"] = class_folder::scoreFile(class_folder::Scores{"=1+2"});
    const std::string csv = reportCsv(readClassReport(d.h.disk));
    EXPECT_NE(csv.find("\r\n'=1+2,EQ.ZOR,"), std::string::npos);
    EXPECT_EQ(csv.find("\r\n=1+2"), std::string::npos);
}

TEST(ClassReportCsv, FromTheMenuAskingBeforeItReplacesAFile) {
    Desk d;
    d.h.disk.files["CLASS.CSV"] = "the teacher's own";
    d.h.keys.line("CLASS");   // exists
    // RETURN at the question keeps the existing file and asks for a name again; only "1" replaces
    // it.
    d.h.keys.enter();         // RETURN: another name
    d.h.keys.line("CLASS");   // exists
    d.h.keys.key("1");        // replace it
    d.h.keys.enter();         // the notice
    d.run(exportClassReport);
    EXPECT_EQ(d.h.disk.files["CLASS.CSV"].substr(0, expectedCsv.size()), expectedCsv);

    Desk other;
    other.h.disk.files["CLASS.CSV"] = "the teacher's own";
    other.h.keys.line("CLASS");
    other.h.keys.enter();
    other.h.keys.line("WEEK1");
    other.h.keys.enter();
    other.run(exportClassReport);
    // Turning the replacement down must leave the teacher's file untouched while the report goes
    // to the other name.
    EXPECT_EQ(other.h.disk.files["CLASS.CSV"], "the teacher's own");
    EXPECT_EQ(other.h.disk.files["WEEK1.CSV"].substr(0, expectedCsv.size()), expectedCsv);
    EXPECT_EQ(other.h.row(21), "  WEEK1.CSV");
    // A name that has an extension is kept as it is. A dot at the very start does not count as
    // one, so ".hidden" still gets .CSV.
    EXPECT_EQ(csvFileName("marks.txt"), "marks.txt");
    EXPECT_EQ(csvFileName(".hidden"), ".hidden.CSV");
}

TEST(CommandLine, ReportCsvHelpAndErrors) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* outHas;
        const char* errHas;
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, "--class-report", ""},
        {{"--help"}, 0,
         "list like NUMBER.2=3,LEVER=1: an area (name or 1 to 10), a\n"
         "                  type or every type, and how many problems (0 to 10)\n",
         ""},
        {{"--class-report"}, 0, "\n Mary Jones            MARY.ZOR     03-14-1991 09:26", ""},
        {{"--class-report"}, 0, " SHORT.ZOR: the file ends at line", ""},
        {{"--frobnicate"}, 2, "", "option not understood: --frobnicate"},
        {{"--csv"}, 2, "", "--csv needs a value"},
        {{"--print=yes"}, 2, "", "option not understood: --print=yes"},
        {{"--csv", "CLASS", "--class-report"}, 0, "", "skipped TEXT.ZOR: line"},
        {{"--csv", "OLD.CSV", "--class-report"}, 1, "", "OLD.CSV exists already; give --replace"},
        {{"--csv", "OLD.CSV", "--replace", "--class-report"}, 0, "", ""},
        // A script writes into other folders.
        {{"--csv", "../ELSEWHERE", "--class-report"}, 0, "", ""},
        {{"--csv", "../OLD.CSV", "--class-report"}, 1, "", "OLD.CSV exists already; give --replace"},
        {{"--csv", ".HIDDEN", "--class-report"}, 1, "",
         "OSPELT: .HIDDEN.CSV: not a usable file name (empty, too long, starting with a dot, or holding a /) "
         "(error 64)\n"},
        // Forms that would do nothing or something not asked for.
        {{"--csv", "CLASS"}, 2, "", "OSPELT: --csv goes with --class-report\n"},
        {{"--replace"}, 2, "", "OSPELT: --replace goes with --csv, --files"},
        {{"--print"}, 2, "", "OSPELT: --print goes with --class-report or --progress\n"},
        {{"--worksheets", "AGE=1", "--replace"}, 2, "", "OSPELT: --replace goes with"},
    };
    for (const Case& c : cases) {
        Desk d;
        d.h.disk.files["OLD.CSV"] = "old";
        d.h.disk.files["../OLD.CSV"] = "old";
        std::ostringstream out, err;
        const auto status = runCommandLine(c.args, {d.h.disk, d.h.paper, d.h.clock}, out, err);
        const std::string what = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        ASSERT_TRUE(status.has_value()) << what;
        EXPECT_EQ(*status, c.status) << what;
        EXPECT_NE(out.str().find(c.outHas), std::string::npos) << what << "\n" << out.str();
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << what << "\n" << err.str();
        if (c.status != 0) {
            EXPECT_EQ(err.str().find("error 64: error 64"), std::string::npos) << what;
        }
        if (c.status == 0 && c.args.size() > 1) {
            const std::string name = c.args[1] == "CLASS" ? "CLASS.CSV" : c.args[1] == "../ELSEWHERE" ? "../ELSEWHERE.CSV" : c.args[1];
            EXPECT_EQ(d.h.disk.files[name].substr(0, expectedCsv.size()), expectedCsv) << what;
        }
        if (c.status != 0) {
            EXPECT_EQ(d.h.disk.files["OLD.CSV"], "old");
            EXPECT_EQ(d.h.disk.files["../OLD.CSV"], "old");
            EXPECT_EQ(d.h.disk.files.count("CLASS.CSV"), 0u);
        }
    }
    Desk d;
    std::ostringstream out, err;
    EXPECT_FALSE(runCommandLine({}, {d.h.disk, d.h.paper, d.h.clock}, out, err).has_value());
    // --print hands the report over as one job.
    EXPECT_EQ(runCommandLine({"--class-report", "--print"}, {d.h.disk, d.h.paper, d.h.clock}, out, err), 0);
    ASSERT_EQ(d.h.paper.jobs.size(), 1u);
    EXPECT_EQ(d.h.paper.jobs[0].find(" MERIDOX CLASS REPORT   CLASS 0   03-14-1991   page 1 of 1\r\n"), 0u);
}

TEST(CommandLine, WorksheetsAndTheSettingsCheck) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* errHas;
        std::vector<std::string> written;
    };
    const std::vector<Case> cases = {
        {{"--worksheets", "NUMBER.2=3,lever=1", "--versions", "2", "--files", "QUIZ"}, 0, "",
         {"QUIZ-A.TXT", "QUIZ-A-KEY.TXT", "QUIZ-B.TXT", "QUIZ-B-KEY.TXT"}},
        {{"--worksheets=5.1=2", "--student", "Mary Jones", "--files=MARY"}, 0, "", {"MARY.TXT", "MARY-KEY.TXT"}},
        {{"--worksheets", "NUMBER.6=1"}, 2, "not a list of types", {}},
        {{"--worksheets", "NUMBER.1=11"}, 2, "not a list of types", {}},
        {{"--worksheets", "AGE=0"}, 2, "not a list of types", {}},
        {{"--worksheets", "AGE=1", "--versions", "27"}, 2, "a number from 1 to 26", {}},
        {{"--worksheets", "AGE=1", "--versions", "2", "--student", "X"}, 2, "do not go together", {}},
        {{"--files", "QUIZ"}, 2, "go with --worksheets", {}},
        {{"--worksheets", "AGE=1", "--student", "Ann", "--files", "OLD"}, 1, "OLD.TXT exists already", {}},
        {{"--worksheets", "AGE=1", "--student", "S\xC3\xB8ren \xC3\x98""degaard"}, 2,
         "OSPELT: --student: the letters \xC3\xB8 \xC3\x98 cannot be kept", {}},
        {{"--worksheets", "AGE=1", "--files", "../out/Q"}, 0, "", {"../out/Q-A.TXT", "../out/Q-A-KEY.TXT"}},
    };
    for (const Case& c : cases) {
        Desk d;
        d.h.disk.files["OLD.TXT"] = "old";
        std::ostringstream out, err;
        const auto status = runCommandLine(c.args, {d.h.disk, d.h.paper, d.h.clock}, out, err);
        const std::string what = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(status, c.status) << what << err.str();
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << what << "\n" << err.str();
        for (const std::string& name : c.written) {
            EXPECT_FALSE(d.h.disk.files[name].empty()) << what << name;
            // Listed under the last part of the name.
            EXPECT_NE(out.str().find(name.substr(name.find_last_of('/') + 1) + "\n"), std::string::npos) << what << name;
        }
        EXPECT_EQ(d.h.disk.files["OLD.TXT"], "old") << what;
        EXPECT_TRUE(d.h.paper.jobs.empty()) << what;
    }
    // Without --files the versions and their keys are printed, a job each.
    Desk p;
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine({"--worksheets", "WORK=1", "--versions", "3"}, {p.h.disk, p.h.paper, p.h.clock}, out, err), 0);
    ASSERT_EQ(p.h.paper.jobs.size(), 6u);
    EXPECT_NE(p.h.paper.jobs[4].find("WORKSHEET  VERSION C"), std::string::npos);
    // The student's own worksheet from the command line is the one the screen makes.
    Desk s;
    EXPECT_EQ(runCommandLine({"--worksheets", "5.1=2", "--student", "Mary Jones", "--files", "MARY"},
                             {s.h.disk, s.h.paper, s.h.clock}, out, err), 0);
    tutor::TypeSelection sel;
    sel.count[5][1] = 2;
    const auto own = tutor::makeStudentWorksheet(tutor::ClassSettings{}, sel, "Mary Jones", "03-14-1991");
    EXPECT_NE(s.h.disk.files["MARY.TXT"].find(own.parts.sheet[0][12]), std::string::npos);
    // A name given in UTF-8, with own problems on, is the name typed at the tutor: the same
    // heading and problems as the screen's sheet for it.
    Desk u;
    u.h.disk.files["CLASS.CFG"] = "own-problems = yes\nclass-number = 5\n";
    EXPECT_EQ(runCommandLine({"--worksheets", "5.1=2", "--student", "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez", "--files", "JOSE"},
                             {u.h.disk, u.h.paper, u.h.clock}, out, err), 0);
    tutor::ClassSettings own5;
    own5.ownProblems = true;
    own5.classNumber = 5;
    const auto jose = tutor::makeStudentWorksheet(own5, sel, "Jos\x82 N\xA3\xA4""ez", "03-14-1991");
    std::string joseSheet;
    for (const auto& line : jose.parts.sheet[0]) joseSheet += common::cp437::toUtf8(line, common::cp437::Controls::Text) + "\r\n";
    EXPECT_NE(u.h.disk.files["JOSE.TXT"].find(" For Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez\r\n"), std::string::npos);
    EXPECT_NE(u.h.disk.files["JOSE.TXT"].find(joseSheet), std::string::npos);

    // The settings check names the lines the tutor cannot use.
    Desk c;
    std::ostringstream none;
    EXPECT_EQ(runCommandLine({"--check-settings"}, {c.h.disk, c.h.paper, c.h.clock}, none, err), 0);
    EXPECT_EQ(none.str(), "CLASS.CFG: no such file; the tutor starts with its own settings\n");
    c.h.disk.files[tutor::classSettingsFileName] = "seed = 4\nsign = maybe\n\nareas = 11\n";
    std::ostringstream bad;
    EXPECT_EQ(runCommandLine({"--check-settings"}, {c.h.disk, c.h.paper, c.h.clock}, bad, err), 1);
    EXPECT_EQ(bad.str(), "CLASS.CFG: line 2 cannot be used: a value the tutor does not take\n"
                         "CLASS.CFG: line 4 cannot be used: 11 is not an area\n");
}

TEST(ClassSettingsScreen, ChangedItemByItemAndSavedForTheTutor) {
    Desk d;
    // The bar stays on an item after it has been changed, so one Down leads to the next item.
    auto down = [&](int n) {
        for (int i = 0; i < n; ++i) d.h.keys.extended(common::keys::scanDown);
    };
    d.h.keys.enter();         // 1 seed
    // The refused seed must not close the input: the next line is read as a new answer to the same
    // question.
    d.h.keys.line("-4");      // refused, asked again
    d.h.keys.line("45");
    down(1);
    d.h.keys.enter();         // 2 sign: + and -
    down(1);
    d.h.keys.enter();         // 3 power: ones -> tens
    down(1);
    d.h.keys.enter();         // 4 may change: no
    down(1);
    d.h.keys.enter();         // 5 areas
    d.h.keys.line("1 3 10");
    down(1);
    d.h.keys.enter();         // 6 own problems: yes
    down(1);
    d.h.keys.enter();         // 7 class number
    d.h.keys.line("4021");
    down(1);
    d.h.keys.enter();         // 8 save
    d.run(editClassSettings);
    // Item n stands at row 4 + n, so row 12 is item 8, where the bar was left.
    EXPECT_EQ(d.h.at(12, 4, 32).substr(3, 26), "SAVE THE SETTINGS         ");
    EXPECT_EQ(d.h.row(20), "  The settings are saved in CLASS.CFG in the class folder.");
    // The saved text is read back with the parser, so the test holds whatever the layout of the
    // file, as long as no line is bad and the values agree.
    const tutor::ClassSettingsReading r = tutor::parseClassSettings(d.h.disk.files[tutor::classSettingsFileName]);
    EXPECT_TRUE(r.badLines.empty());
    tutor::ClassSettings expected;
    // Seed, sign and power of ten; the sign and the power were each moved one step on from 0.
    expected.start = {45, 1, 1};
    expected.mayChange = false;
    // Cleared first, so that only the three areas typed in count as offered.
    expected.offered = {};
    expected.offered[1] = expected.offered[3] = expected.offered[10] = true;
    expected.ownProblems = true;
    expected.classNumber = 4021;
    EXPECT_EQ(r.settings, expected);
}

TEST(ClassSettingsScreen, TheAreasQuestionNamesEveryAreaByItsNumber) {
    Desk d;
    for (int i = 0; i < 4; ++i) d.h.keys.extended(common::keys::scanDown);
    d.h.keys.enter();  // 5 areas, then the keys run out at the question
    d.run(editClassSettings);
    EXPECT_EQ(d.h.row(20), "  Areas offered, by number (like 1 2 5) or ALL: 1 NUMBER 2 AGE 3 GEOMETRY");
    EXPECT_EQ(d.h.row(21), "  4 MOTION 5 MIXTURE 6 COIN 7 INVESTMENT 8 PERCENT 9 WORK 10 LEVER");
    EXPECT_EQ(d.h.row(22), "  PRESS ENTER to keep it ?");
}

TEST(ClassSettingsScreen, BadLinesShownAndEscapeAsksBeforeChangesAreLost) {
    Desk d;
    d.h.disk.files[tutor::classSettingsFileName] = "seed = 20\nseed = 30\nfoo\n";
    d.h.keys.extended(common::keys::scanDown);
    d.h.keys.enter();  // the sign changed
    d.h.keys.escape();
    d.run(editClassSettings);
    EXPECT_EQ(d.h.row(21), "   LEAVE WITHOUT SAVING THE CHANGES? - 1 FOR YES   ENTER FOR NO");
    Desk shown;
    shown.h.disk.files[tutor::classSettingsFileName] = "seed = 20\nseed = 30\nfoo\n";
    shown.run(editClassSettings);
    // Cut to end by column 75, the last that the launcher's clearing blanks on row 20.
    EXPECT_EQ(shown.h.row(20), "  Line 2 of CLASS.CFG is left out by the tutor: given a second time (fi ...");
    EXPECT_EQ(shown.h.row(21), "  Saving keeps such lines as they stand, with a note why.");
    EXPECT_EQ(shown.h.at(5, 4, 32), "   STARTING # SEED     20       ");
}

TEST(ClassSettingsScreen, ARefusedLineIsNeverWidenedAndNotesAreKept) {
    const std::string file = "# Room 12, spring term\nareas = NUMBER, LEVER, 11\nclass-number = 7\nlever = 3\n";
    const tutor::ClassSettingsReading r = tutor::parseClassSettings(file);
    ASSERT_EQ(r.refused.size(), 2u);
    EXPECT_EQ(r.refused[0].line, 2);
    EXPECT_EQ(r.refused[0].setting, 4);
    EXPECT_EQ(r.refused[0].reason, "11 is not an area");
    EXPECT_EQ(r.refused[1].reason, "no setting of that name");
    EXPECT_EQ(r.notes, std::vector<std::string>{"# Room 12, spring term"});
    // The screen shows the line as not used, not ALL; saving keeps it and the note.
    Desk d;
    d.h.disk.files[tutor::classSettingsFileName] = file;
    for (int i = 0; i < 7; ++i) d.h.keys.extended(common::keys::scanDown);
    d.h.keys.enter();  // SAVE THE SETTINGS
    d.run(editClassSettings);
    EXPECT_EQ(d.h.at(9, 7, 32), "AREAS OFFERED       BAD LINE 2  ");
    const std::string saved = d.h.disk.files[tutor::classSettingsFileName];
    EXPECT_EQ(saved.find("areas = all"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nareas = NUMBER, LEVER, 11\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("(11 is not an area)"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nlever = 3\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n# Room 12, spring term\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nclass-number = 7\n"), std::string::npos) << saved;
    // Read again: the same lines left out, the note once, the rest as it was.
    const tutor::ClassSettingsReading again = tutor::parseClassSettings(saved);
    EXPECT_EQ(again.refused.size(), 2u);
    EXPECT_EQ(again.notes, r.notes);
    EXPECT_EQ(again.settings, r.settings);
    EXPECT_EQ(tutor::formatClassSettings(again.settings, again.refused, again.notes), saved);
    // Setting the areas on the screen puts the value in the line's place.
    Desk e;
    e.h.disk.files[tutor::classSettingsFileName] = file;
    for (int i = 0; i < 4; ++i) e.h.keys.extended(common::keys::scanDown);
    e.h.keys.enter();
    e.h.keys.line("1 10");
    for (int i = 0; i < 3; ++i) e.h.keys.extended(common::keys::scanDown);
    e.h.keys.enter();  // SAVE
    e.run(editClassSettings);
    const std::string changed = e.h.disk.files[tutor::classSettingsFileName];
    EXPECT_NE(changed.find("\nareas = NUMBER LEVER\n"), std::string::npos) << changed;
    EXPECT_EQ(changed.find("NUMBER, LEVER, 11"), std::string::npos) << changed;
}

// The value typed in place of a refused line is saved, also when it is the value the tutor
// takes when the line is left out; RETURN alone keeps the line.
TEST(ClassSettingsScreen, TheDefaultTypedReplacesARefusedLine) {
    const struct {
        int downs;
        std::string refused, typed, saved;
    } cases[] = {
        {0, "seed = abc", "10", "seed = 10"},
        {4, "areas = NUMBER, LEVER, 11", "ALL", "areas = all"},
        {6, "class-number = x", "0", "class-number = 0"},
    };
    for (const auto& c : cases) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(c.refused + (typed ? ", typed " + c.typed : ", RETURN alone"));
            Desk d;
            d.h.disk.files[tutor::classSettingsFileName] = "# Room 12\n" + c.refused + "\n";
            for (int i = 0; i < c.downs; ++i) d.h.keys.extended(common::keys::scanDown);
            d.h.keys.enter();
            d.h.keys.line(typed ? c.typed : "");
            for (int i = c.downs; i < 7; ++i) d.h.keys.extended(common::keys::scanDown);
            d.h.keys.enter();  // SAVE THE SETTINGS
            d.run(editClassSettings);
            const std::string saved = d.h.disk.files[tutor::classSettingsFileName];
            const tutor::ClassSettingsReading r = tutor::parseClassSettings(saved);
            EXPECT_EQ(r.settings, tutor::ClassSettings{});
            EXPECT_EQ(r.notes, std::vector<std::string>{"# Room 12"});
            if (typed) {
                EXPECT_TRUE(r.refused.empty()) << saved;
                EXPECT_NE(saved.find("\n" + c.saved + "\n"), std::string::npos) << saved;
            } else {
                ASSERT_EQ(r.refused.size(), 1u) << saved;
                EXPECT_EQ(r.refused[0].text, c.refused);
                EXPECT_EQ(saved.find("\n" + c.saved + "\n"), std::string::npos) << saved;
            }
        }
    }
}

TEST(ClassSettingsScreen, ASeedThatNeverGivesEveryProblemIsNotSaved) {
    Desk d;
    // This seed goes with the sign the screen starts from. Only the change to + and - brings the
    // upper limit of 700 into play, so the check has to look at the three values together.
    d.h.disk.files[tutor::classSettingsFileName] = "seed = 1000\n";
    d.h.keys.extended(80);
    d.h.keys.enter();  // + and -: seed 1000 no longer works
    d.h.keys.extended(72);
    d.h.keys.extended(72);
    d.h.keys.enter();  // SAVE THE SETTINGS (up from item 2 wraps to 8 after 1)
    d.run(editClassSettings);
    EXPECT_EQ(d.h.row(20), "  This seed never gives every problem with this + OR - and power of ten.");
    EXPECT_EQ(d.h.row(21), " With ONES and POSITIVE and NEGATIVE numbers use a seed from 2 to 700");
    // The refusal must come before anything is written, so the file keeps its old line.
    EXPECT_EQ(d.h.disk.files[tutor::classSettingsFileName], "seed = 1000\n");
}

// Keys that choose NUMBER type 2 three times and LEVER type 1 once in the type table.
void chooseSomeTypes(common::ScriptedTerminal& keys) {
    // The table opens on NUMBER, type 1. Up and down keep the type column, so after wrapping from
    // area 1 to area 10 the cursor is on type 2 and needs one step left. A digit sets the count
    // and "+" adds one to it: 3 + 1 = 4 problems.
    keys.extended(common::keys::scanRight);  // right: NUMBER type 2
    keys.type("3");
    keys.extended(common::keys::scanUp);  // up: LEVER (wraps), type 2
    keys.extended(common::keys::scanLeft);  // left: type 1
    keys.type("+");
    keys.enter();
}

TEST(ClassWorksheetScreen, TypeTableKeys) {
    Desk d;
    chooseSomeTypes(d.h.keys);
    tutor::TypeSelection s;
    // Stays false if the keys run out before RETURN is accepted, which run() would otherwise hide.
    bool done = false;
    d.run([&](common::Console& c) { done = chooseTypes(c, s); });
    EXPECT_TRUE(done);
    EXPECT_EQ(s.total(), 4);
    EXPECT_EQ(s.count[1][2], 3);
    EXPECT_EQ(s.count[10][1], 1);
    // Area n stands at row 4 + n, so LEVER, the tenth, is at row 14.
    EXPECT_EQ(d.h.row(14), " 10 LEVER         1         0");
    EXPECT_EQ(d.h.row(16), "  Problems on each version: 4");
}

TEST(ClassWorksheetScreen, VersionsToFilesAndToThePrinter) {
    Desk d;
    // Only one of the six names is taken, and not the first, so the question appears only if the
    // whole set is checked. A single "1" then lets the whole set be written.
    d.h.disk.files["QUIZ-B-KEY.TXT"] = "last week's";
    chooseSomeTypes(d.h.keys);
    // RETURN at the question for a student's name, without typing one, chooses the lettered
    // versions; the number of them is asked next.
    d.h.keys.enter();       // lettered versions
    d.h.keys.line("3");     // three
    d.h.keys.key("1");      // to files
    d.h.keys.line("QUIZ");  // QUIZ-B-KEY.TXT exists
    d.h.keys.key("1");      // replace
    d.h.keys.enter();       // the notice
    d.run(classWorksheets);
    for (const char* v : {"A", "B", "C"}) {
        const std::string sheet = d.h.disk.files[std::string("QUIZ-") + v + ".TXT"];
        const std::string key = d.h.disk.files[std::string("QUIZ-") + v + "-KEY.TXT"];
        EXPECT_NE(sheet.find(std::string("WORKSHEET  VERSION ") + v), std::string::npos) << v;
        EXPECT_NE(sheet.find(" Name: ____"), std::string::npos) << v;
        EXPECT_NE(key.find(std::string("ANSWER KEY  VERSION ") + v), std::string::npos) << v;
        // Four problems were chosen, so the key must reach answer 4.
        EXPECT_NE(key.find(" 4 .)  The answer is"), std::string::npos) << v;
    }
    EXPECT_NE(d.h.disk.files["QUIZ-A.TXT"], d.h.disk.files["QUIZ-B.TXT"]);
    // Three versions with a sheet and a key each make six files.
    EXPECT_EQ(d.h.row(20), "  6 files are written, from QUIZ-A.TXT");

    // To the printer: a job per version and one per key.
    Desk p;
    chooseSomeTypes(p.h.keys);
    p.h.keys.enter();
    p.h.keys.line("2");
    p.h.keys.enter();  // print
    p.h.keys.enter();
    p.run(classWorksheets);
    // The same order as in the files, sheet then key for each version, so index 3 is the key of B.
    ASSERT_EQ(p.h.paper.jobs.size(), 4u);
    EXPECT_NE(p.h.paper.jobs[0].find("WORKSHEET  VERSION A"), std::string::npos);
    EXPECT_NE(p.h.paper.jobs[1].find("ANSWER KEY  VERSION A"), std::string::npos);
    EXPECT_NE(p.h.paper.jobs[3].find("ANSWER KEY  VERSION B"), std::string::npos);
    // The problems of version A's sheet are those of version A's key, as written to files.
    EXPECT_NE(p.h.paper.jobs[0], p.h.paper.jobs[2]);
}

TEST(ClassWorksheetScreen, AStudentsOwnWorksheetUnderTheClassSettings) {
    Desk d;
    tutor::ClassSettings s;
    // A student's own problems depend on these settings, so they are written to the class folder
    // before the screen is opened.
    s.ownProblems = true;
    s.classNumber = 3;
    s.start.numberSeed = 20;
    tutor::writeClassSettings(d.h.disk, s);
    chooseSomeTypes(d.h.keys);
    // With a name typed in, no number of versions is asked for, and the next question is already
    // where the worksheet goes.
    d.h.keys.line("Mary Jones");
    d.h.keys.key("1");
    d.h.keys.line("MARY");
    d.h.keys.enter();
    d.run(classWorksheets);
    const std::string sheet = d.h.disk.files["MARY.TXT"];
    EXPECT_NE(sheet.find(" For Mary Jones"), std::string::npos);
    EXPECT_NE(sheet.find(" Digits =  20"), std::string::npos);
    EXPECT_FALSE(d.h.disk.files["MARY-KEY.TXT"].empty());
    // The same as the engine makes for that student.
    tutor::TypeSelection sel;
    // Repeats what chooseSomeTypes enters by keys; the two must be changed together.
    sel.count[1][2] = 3;
    sel.count[10][1] = 1;
    // Settings, selection, name and date must be the same as on the screen for the problems to
    // agree; the date is that of the headless clock.
    const auto own = tutor::makeStudentWorksheet(s, sel, "Mary Jones", "03-14-1991");
    EXPECT_NE(sheet.find(own.parts.sheet[0][10]), std::string::npos);
}

TEST(TeacherMenu, TheEntryAndItsItems) {
    Desk d;
    d.h.keys.extended(common::keys::scanDown);
    d.h.keys.extended(common::keys::scanDown);
    d.h.keys.extended(common::keys::scanDown);
    d.h.keys.enter();  // TEACHER, entry 4 of the launcher
    d.h.keys.enter();  // CLASS REPORT - SCREEN
    launcher::Launcher l(d.h.console, [] {});
    EXPECT_THROW(launcher::menuPass(l), common::KeysExhausted);
    EXPECT_EQ(d.h.row(1), " CLASS REPORT  -  CLASS 0  -  3 students  -  by name");

    Desk m;
    m.h.keys.extended(common::keys::scanUp);  // up: CLASS PROGRESS, the last
    m.run(teacherMenu);
    EXPECT_EQ(m.h.at(3, 4, 14), "  TEACHER MENU");
    EXPECT_EQ(m.h.at(9, 4, 20), "   CLASS SETTINGS   ");
    EXPECT_EQ(m.h.at(10, 4, 20), "   CLASS PROGRESS   ");
    EXPECT_TRUE(m.h.isReverse(10, 4));
    EXPECT_FALSE(m.h.isReverse(9, 4));
    EXPECT_EQ(m.h.at(12, 4, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
    // The box closes at row 13, above the notice.
    EXPECT_TRUE(m.h.isReverse(13, 1));
    EXPECT_EQ(m.h.row(14).substr(0, 15), " CLASS FOLDER: ");
    // ESC goes back.
    Desk e;
    e.h.keys.escape();
    bool returned = false;
    e.run([&](common::Console& c) {
        teacherMenu(c);
        returned = true;
    });
    EXPECT_TRUE(returned);
}

TEST(TeacherMenu, AFailureGivesItsReasonAndStaysInTheMenu) {
    Desk d;
    d.h.keys.extended(common::keys::scanDown);
    d.h.keys.extended(common::keys::scanDown);
    d.h.keys.enter();        // CLASS REPORT - CSV FILE
    d.h.keys.line(".MARKS"); // a hidden name
    d.h.keys.enter();        // past the report of the failure
    bool returned = false;
    d.run([&](common::Console& c) {
        teacherMenu(c);
        returned = true;
    });
    EXPECT_FALSE(returned);  // waiting for a key in the TEACHER menu, not ended
    EXPECT_EQ(d.h.disk.files.count(".MARKS.CSV"), 0u);
    EXPECT_EQ(d.h.at(3, 4, 14), "  TEACHER MENU");
    EXPECT_TRUE(d.h.isReverse(5, 4));  // at its first item again
    // Before the RETURN the reason stood in the message area.
    Desk r;
    r.h.keys.extended(common::keys::scanDown);
    r.h.keys.extended(common::keys::scanDown);
    r.h.keys.enter();
    r.h.keys.line(".MARKS");
    r.run(teacherMenu);
    EXPECT_EQ(r.h.row(20), "  .MARKS.CSV: not a usable file name (empty, too long, starting with a");
    EXPECT_EQ(r.h.row(21), "  dot, or holding a /) (error 64)");
    EXPECT_EQ(r.h.row(22), "  PRESS  ENTER  TO  CONTINUE");
    // A name too long for the two rows is cut, and its reason still stands after it, within
    // the columns the launcher's clearing of the message area blanks.
    Desk l;
    l.h.keys.extended(common::keys::scanDown);
    l.h.keys.extended(common::keys::scanDown);
    l.h.keys.enter();
    l.h.keys.line("/" + std::string(1999, 'x'));
    l.run(teacherMenu);
    const std::string cut = l.h.row(20);
    EXPECT_EQ(cut.rfind("  /xxxxxxxxxx", 0), 0u) << cut;
    EXPECT_EQ(cut.substr(cut.find_first_not_of("/x", 2)), "...: not a usable file name") << cut;
    EXPECT_LE(cut.size(), 75u);
    EXPECT_EQ(l.h.row(21), "  (empty, too long, starting with a dot, or holding a /) (error 64)");
    EXPECT_EQ(l.h.row(22), "  PRESS  ENTER  TO  CONTINUE");
}

// A long file name in the questions and reports of the TEACHER entry is cut where the
// message area's rows end, so that no row runs onto the next or past what the launcher's
// clearing blanks, and the rule below stays.
TEST(TeacherMenu, ALongFileNameKeepsTheMessageRowsInPlace) {
    const std::string name = std::string(120, 'L') + ".CSV";
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "the question");
        Desk d;
        d.h.disk.files[name] = "old";
        d.h.keys.extended(common::keys::scanDown);
        d.h.keys.extended(common::keys::scanDown);
        d.h.keys.enter();  // CLASS REPORT - CSV FILE
        d.h.keys.line(name);
        if (replace) d.h.keys.type("1");
        d.run(teacherMenu);
        EXPECT_EQ(d.h.disk.files[name] != "old", replace);
        EXPECT_LE(d.h.row(20).size(), 75u) << d.h.row(20);
        EXPECT_LE(d.h.row(21).size(), 74u) << d.h.row(21);
        EXPECT_LE(d.h.row(22).size(), 74u) << d.h.row(22);
        EXPECT_EQ(d.h.row(23), std::string(79, '\x0F'));
        if (!replace) {
            EXPECT_EQ(d.h.row(20), "  " + std::string(57, 'L') + " exists already.");
        }
    }
}

}  // namespace
