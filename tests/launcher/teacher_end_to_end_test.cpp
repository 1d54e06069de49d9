// The teacher's desk in the real programs: OSPELT's command line writes the class report's
// CSV, which python3's csv module reads back as a spreadsheet would; the TEACHER entry in
// a real terminal (tmux).
#include <fstream>
#include <map>

#include "class_folder_fixture.hpp"
#include "terminal_pane.hpp"

using namespace launcher_e2e;

namespace {

// Writes the shared fixture's files byte for byte into dir, which must exist already. Binary mode
// keeps the score files' bytes from being translated, and each temporary stream closes at the end
// of its pass, so the files are complete before a launcher is started on them.
void writeClassFolder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    class_folder::fill(files);
    for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
}

}  // namespace

// Follows one export from the score files through the launcher to python3. The folder holds the
// fixture's three students plus the formula name, so the row count checked is 1 header + 4
// students x 41 rows = 165. The 41 are 30 area and type rows, 10 area rows and one total.
TEST_F(LauncherEndToEnd, CommandLineCsvReadsBackWithACsvReader) {
    ASSERT_TRUE(termtest::onPath("python3")) << "python3 is not installed (scripts/install-deps.sh test)";
    writeClassFolder(work_);
    // A student named like a formula.
    std::ofstream(work_ / "EQ.ZOR", std::ios::binary) << class_folder::scoreFile(class_folder::Scores{"=1+2"});
    // The launcher works in the directory it is started from: cd there first.
    ASSERT_EQ(termtest::run({"sh", "-c", "cd \"$1\" && exec \"$2\" --class-report --csv CLASS", "sh", work_.string(), launcher_.string()})
                  .status,
              0);
    ASSERT_TRUE(fs::exists(work_ / "CLASS.CSV"));
    // newline='' leaves the line ends to the csv module, and errors='strict' makes a byte that is
    // not UTF-8 end the script with a failure status. In the filter "and" binds tighter than "or",
    // so each student gives three rows: GEOMETRY type 5, the GEOMETRY sum with its empty Type, and
    // TOTAL.
    const std::string reader =
        "import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8', errors='strict')))\n"
        "print(len(rows))\n"
        "print('|'.join(rows[0]))\n"
        "for r in rows:\n"
        "    if r[4] == 'TOTAL' or r[4] == 'GEOMETRY' and r[5] in ('5', ''):\n"
        "        print('|'.join(r))\n";
    const termtest::CommandResult read = termtest::run({"python3", "-c", reader, (work_ / "CLASS.CSV").string()});
    EXPECT_EQ(read.status, 0);
    const std::string& out = read.output;
    // The cells are joined with | so that the comma in "Ng, Bob" shows as part of one cell. Mary's
    // total is 4 right of 8, so 50; with nothing worked the Percent cell is empty and the row ends
    // in |.
    EXPECT_EQ(out,
              "165\n"
              "Name|File|Date|Time|Area|Type|Worked|Right|Wrong|Percent\n"
              "'=1+2|EQ.ZOR|03-14-1991|09:26:53|GEOMETRY|5|0|0|0|\n"
              "'=1+2|EQ.ZOR|03-14-1991|09:26:53|GEOMETRY||0|0|0|\n"
              "'=1+2|EQ.ZOR|03-14-1991|09:26:53|TOTAL||0|0|0|\n"
              "Mary Jones|MARY.ZOR|03-14-1991|09:26:53|GEOMETRY|5|0|0|0|\n"
              "Mary Jones|MARY.ZOR|03-14-1991|09:26:53|GEOMETRY||0|0|0|\n"
              "Mary Jones|MARY.ZOR|03-14-1991|09:26:53|TOTAL||8|4|4|50\n"
              "Ng, Bob|BOB.ZOR|03-15-1991|14:00:01|GEOMETRY|5|10|9|1|90\n"
              "Ng, Bob|BOB.ZOR|03-15-1991|14:00:01|GEOMETRY||10|9|1|90\n"
              "Ng, Bob|BOB.ZOR|03-15-1991|14:00:01|TOTAL||10|9|1|90\n"
              "Zo\xC3\xAB \"Z\" O'Hara|ZOE.zor|03-14-1991|09:26:53|GEOMETRY|5|0|0|0|\n"
              "Zo\xC3\xAB \"Z\" O'Hara|ZOE.zor|03-14-1991|09:26:53|GEOMETRY||0|0|0|\n"
              "Zo\xC3\xAB \"Z\" O'Hara|ZOE.zor|03-14-1991|09:26:53|TOTAL||0|0|0|\n");

    // A second export does not replace the file without --replace.
    fs::resize_file(work_ / "CLASS.CSV", 5);
    // The file was cut to 5 bytes just before, so its size tells whether the refused export
    // touched it.
    EXPECT_EQ(termtest::run({"sh", "-c", "cd \"$1\" && exec \"$2\" --class-report --csv CLASS", "sh", work_.string(), launcher_.string()})
                  .status,
              1);
    EXPECT_EQ(fs::file_size(work_ / "CLASS.CSV"), 5u);

    const termtest::CommandResult run = termtest::run(
        {"sh", "-c", "cd \"$1\" && exec \"$2\" --class-report", "sh", work_.string(), launcher_.string()});
    EXPECT_EQ(run.status, 0);
    const std::string& report = run.output;
    // Bob's saved time 14:00:01 is shown without its seconds, and the last column is - because he
    // worked in one area only.
    EXPECT_NE(report.find(" Ng, Bob               BOB.ZOR      03-15-1991 14:00     10   90%  -\n"),
              std::string::npos)
        << report;
    // The bars in UTF-8.
    EXPECT_NE(report.find(" GEOMETRY   \xE2\x96\x93\xE2\x96\x93"), std::string::npos) << report;
    // A score file that cannot be read is listed with its reason and leaves the exit status at 0.
    EXPECT_NE(report.find(" TEXT.ZOR: line 1:"), std::string::npos) << report;
}

TEST_F(LauncherEndToEnd, CommandLineWorksheetFilesAllOrNoneUtf8NamesAndPaths) {
    // The options are pasted into the shell's script, so single quotes inside them group words as
    // at a prompt. The two paths go in as $1 and $2 and need no quoting. 2>&1 puts error messages
    // into the output the test compares.
    auto ospelt = [&](const std::string& options) {
        return termtest::run({"sh", "-c", "cd \"$1\" && exec \"$2\" " + options + " 2>&1", "sh", work_.string(),
                              launcher_.string()});
    };
    // One target read-only: nothing is written, the others stay as they were.
    std::ofstream(work_ / "Q-A.TXT") << "old A";
    std::ofstream(work_ / "Q-B.TXT") << "old B";
    fs::permissions(work_ / "Q-B.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Two versions make four files: Q-A, Q-A-KEY, Q-B and Q-B-KEY. With --replace the existing
    // files alone are no reason to refuse, which leaves the read-only Q-B. Q-A comes before it, so
    // writing file by file without checking first would already have replaced "old A".
    const termtest::CommandResult refused = ospelt("--worksheets AGE=1 --versions 2 --files Q --replace");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output, "OSPELT: Q-B.TXT: the file is read-only (error 70)\n");
    std::ifstream a(work_ / "Q-A.TXT");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "old A");
    EXPECT_FALSE(fs::exists(work_ / "Q-A-KEY.TXT"));
    EXPECT_FALSE(fs::exists(work_ / "Q-B-KEY.TXT"));

    // A student's name in UTF-8, and file names with accented letters: on disk in UTF-8.
    std::ofstream(work_ / "CLASS.CFG") << "own-problems = yes\n";
    fs::create_directory(work_ / "out");
    // The literal is split before "ez" because a hex escape takes in every hex digit that follows,
    // and e is one.
    const termtest::CommandResult own =
        ospelt("--worksheets AGE=1 --student 'Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez' --files 'out/\xC3\x89L\xC3\xA8VE'");
    EXPECT_EQ(own.status, 0) << own.output;
    // The files are listed by the last part of their names, without out/.
    EXPECT_EQ(own.output, "\xC3\x89L\xC3\xA8VE.TXT\n\xC3\x89L\xC3\xA8VE-KEY.TXT\n");
    std::ifstream sheet(work_ / "out" / "\xC3\x89L\xC3\xA8VE.TXT");
    const std::string text(std::istreambuf_iterator<char>(sheet), {});
    EXPECT_NE(text.find(" For Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez\r\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_TRUE(fs::exists(work_ / "out" / "\xC3\x89L\xC3\xA8VE-KEY.TXT"));
}

TEST_F(LauncherEndToEnd, TeacherEntryShowsTheClassReportAndEscGoesBack) {
    writeClassFolder(work_);
    TmuxPane pane = paneRunning(work_, launcher_);
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();
    // The selection starts at the first entry and Up wraps round to the last, so two steps up
    // reach TEACHER, the fourth entry.
    pane.keys({"Up", "Up", "Enter"});  // TEACHER
    ASSERT_TRUE(pane.waitForText("TEACHER MENU")) << pane.screen();
    EXPECT_NE(pane.screen().find("CLASS FOLDER: " + work_.string()), std::string::npos) << pane.screen();
    pane.keys({"Enter"});
    // Each key is followed by a wait for text of the next screen, since the launcher draws in its
    // own process and a screen read too early would still show the old one.
    ASSERT_TRUE(pane.waitForText("CLASS REPORT  -  CLASS 0  -  3 students  -  by name")) << pane.screen();
    EXPECT_NE(pane.screen().find("Mary Jones"), std::string::npos) << pane.screen();
    pane.keys({"S"});
    ASSERT_TRUE(pane.waitForText("by percent right, best first")) << pane.screen();
    const std::string sorted = pane.screen();
    // By name Mary Jones stands before Ng, Bob; by percent his 90 goes above her 50.
    EXPECT_LT(sorted.find("Ng, Bob"), sorted.find("Mary Jones")) << sorted;
    pane.keys({"PageDown"});
    ASSERT_TRUE(pane.waitForText("SKIPPED FILES")) << pane.screen();
    // Each Escape goes back one level: from the report to the TEACHER menu, then to the launcher's
    // entries.
    pane.keys({"Escape"});
    ASSERT_TRUE(pane.waitForText("TEACHER MENU")) << pane.screen();
    pane.keys({"Escape"});
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();
}
