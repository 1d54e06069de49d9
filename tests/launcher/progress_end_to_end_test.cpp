// The class's progress in the real programs: OSPELT's command line writes the two CSV
// files, which python3's csv module reads back as a spreadsheet would, and the views as
// text; the TEACHER entry's CLASS PROGRESS in a real terminal (tmux).
#include <map>

#include "history_folder_fixture.hpp"
#include "terminal_pane.hpp"

using namespace launcher_e2e;

namespace {

// The smallest disk that history_folder::fill accepts: the template needs just these two members,
// under these names.
struct FolderFiles {
    std::map<std::string, std::string> files;
    std::vector<std::string> directories;
};

// Turns the in-memory folder into real files. Each stream is a temporary that closes at the end of
// its statement, so the bytes are on disk before a program is started. LOCKED.HIS becomes a real
// directory, which is what makes reading it as a history fail.
void writeHistoryFolder(const fs::path& dir) {
    FolderFiles folder;
    history_folder::fill(folder);
    for (const auto& [name, bytes] : folder.files) std::ofstream(dir / name, std::ios::binary) << bytes;
    for (const auto& name : folder.directories) fs::create_directory(dir / name);
}

// The folder and the program go in as $1 and $2, so spaces in their paths do no harm, while args
// is pasted into the script for the shell to split into words. The "sh" after the script fills $0.
// Because of exec, the status returned is the program's own.
termtest::CommandResult ospelt(const fs::path& dir, const fs::path& program, const std::string& args) {
    // Standard error after standard output, so that both can be checked.
    return termtest::run({"sh", "-c", "cd \"$1\" && exec \"$2\" " + args + " 2>&1", "sh", dir.string(), program.string()});
}

// Covers three exit statuses: 0 when the files are written, even if some histories were skipped; 1
// when a file already exists; 2 for options that cannot be carried out. The last bad pair, A and
// A.CSV, names one file twice, since a name without an extension gets .CSV.
TEST_F(LauncherEndToEnd, ProgressCsvFilesReadBackWithACsvReader) {
    ASSERT_TRUE(termtest::onPath("python3")) << "python3 is not installed (scripts/install-deps.sh test)";
    writeHistoryFolder(work_);
    // One name without an extension and one with a small-letter extension: the first becomes
    // TRIES.CSV, the second is kept as typed.
    const auto written = ospelt(work_, launcher_, "--attempts-csv TRIES --mastery-csv KNOWN.csv");
    EXPECT_EQ(written.status, 0) << written.output;
    EXPECT_EQ(written.output,
              "OSPELT: BOB.HIS: lines 2, 4 could not be read\n"
              "OSPELT: skipped LOCKED.HIS: not a file that can be read (error 75)\n");
    ASSERT_TRUE(fs::exists(work_ / "TRIES.CSV"));
    ASSERT_TRUE(fs::exists(work_ / "KNOWN.csv"));
    // newline='' leaves line breaks inside quoted fields to the csv module, and strict decoding
    // makes a byte that is not UTF-8 fail the script. A set of row lengths with one member means
    // that all rows are equally wide. The solution is printed with repr so that its line breaks
    // show as \n and do not split the expected text.
    const std::string reader =
        "import csv, sys\n"
        "def rows(name):\n"
        "    return list(csv.reader(open(name, newline='', encoding='utf-8', errors='strict')))\n"
        "tries, known = rows(sys.argv[1]), rows(sys.argv[2])\n"
        "print(len(tries), len(known), len(set(len(r) for r in tries)), len(set(len(r) for r in known)))\n"
        "print('|'.join(tries[0]))\n"
        "for r in tries:\n"
        "    if r[0] in (\"'=1+2\", 'Ng, Bob'):\n"
        "        print('|'.join(r[:16]))\n"
        "        print(repr(r[16]))\n"
        "print('|'.join(known[0]))\n"
        "for r in known:\n"
        "    if (r[0], r[2], r[3]) in (('Mary Jones', 'NUMBER', '1'), ('Mary Jones', 'AGE', '2'), ('Zo\\u00eb \"Z\" O\\'Hara', 'LEVER', '2')):\n"
        "        print('|'.join(r))\n";
    const termtest::CommandResult read =
        termtest::run({"python3", "-c", reader, (work_ / "TRIES.CSV").string(), (work_ / "KNOWN.csv").string()});
    EXPECT_EQ(read.status, 0);
    // Texts starting with = or @ come back with an apostrophe in front, so a spreadsheet does not
    // take them for formulas, while the answer -5 stays a plain number. Minutes are rounded from
    // seconds without the time away: Mary's AGE 2 has 150 + 300 = 450 s, 7.5 minutes, shown as 8.
    // Zoë has no history but still gets her rows, with the percentage left empty because nothing
    // was worked.
    EXPECT_EQ(read.output,
              // 12 problems and 5 students by 30 types, each with its header; every row as
              // wide as its header.
              "13 151 1 1\n"
              "Student|File|When|Session|Area|Type|Result|Right at try|Seconds|Away seconds|Hints|Right answer|"
              "Try 1|Try 2|Try 3|Problem|Solution\n"
              "'=1+2|SHARED.HIS|2027-01-01 09:01:00|2027-01-01 09:00:00|COIN|1|missed||90|0|2|5|-5|'=A1|'@x|"
              "A problem of area 6, type 1.\n"
              "'first line\\nsecond, \"quoted\"\\nthird'\n"
              "Ng, Bob|BOB.HIS|2026-12-15 13:01:00|2026-12-15 13:00:00|GEOMETRY|5|right|1|45|0|0|40|40|||"
              "A problem of area 3, type 5.\n"
              "'first line\\nsecond, \"quoted\"\\nthird'\n"
              "Ng, Bob|BOB.HIS|2026-12-15 13:03:00|2026-12-15 13:00:00|AGE|2|missed||100|0|2|12|21| 21 |11|"
              "A problem of area 2, type 2.\n"
              "'first line\\nsecond, \"quoted\"\\nthird'\n"
              "Student|File|Area|Type|Worked|Right at first try|Percent right at first try|Mastery|State|Minutes\n"
              "Mary Jones|MARY.HIS|NUMBER|1|3|3|100|0.9774|mastered|3\n"
              "Mary Jones|MARY.HIS|AGE|2|2|0|0|0.1721|in progress|8\n"
              "Zo\xC3\xAB \"Z\" O'Hara|ZOE.zor.HIS|LEVER|2|0|0||0.2000|not started|0\n");

    // Neither file is replaced without --replace, and nothing is written when one exists.
    fs::remove(work_ / "TRIES.CSV");
    // Cutting the file to 5 bytes marks it: the same size later means it was left alone, a larger
    // one that it was replaced.
    fs::resize_file(work_ / "KNOWN.csv", 5);
    EXPECT_EQ(ospelt(work_, launcher_, "--attempts-csv TRIES --mastery-csv KNOWN.csv").status, 1);
    // TRIES.CSV was free to write, yet it must not appear: one existing file stops both.
    EXPECT_FALSE(fs::exists(work_ / "TRIES.CSV"));
    EXPECT_EQ(fs::file_size(work_ / "KNOWN.csv"), 5u);
    EXPECT_EQ(ospelt(work_, launcher_, "--attempts-csv TRIES --mastery-csv KNOWN.csv --replace").status, 0);
    EXPECT_GT(fs::file_size(work_ / "KNOWN.csv"), 5u);

    // Options that cannot be carried out.
    for (const std::string args : {"--attempts-csv", "--mastery-csv=", "--attempts-csv A --mastery-csv A.CSV"})
        EXPECT_EQ(ospelt(work_, launcher_, args).status, 2) << args;
}

TEST_F(LauncherEndToEnd, ProgressAsTextOnStandardOutput) {
    writeHistoryFolder(work_);
    // Standard error is dropped here, so the notes about unreadable histories cannot mix with the
    // text.
    const auto run = termtest::run(
        {"sh", "-c", "cd \"$1\" && exec \"$2\" --progress 2>/dev/null", "sh", work_.string(), launcher_.string()});
    EXPECT_EQ(run.status, 0);
    const std::string& text = run.output;
    // The summary once, then the three views, in UTF-8.
    EXPECT_EQ(text.find(" 5 students, 3 history files, 12 problems worked\n"), 0u) << text;
    EXPECT_EQ(text.find(" 5 students,", 1), std::string::npos);
    // Each type is one character, grouped by area: the full block is NUMBER 1, mastered, the
    // shaded one AGE 2, in progress, and the dots are types not started.
    EXPECT_NE(text.find(" Mary Jones             \xE2\x96\x88\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7 \xC2\xB7\xE2\x96\x92\xC2\xB7"),
              std::string::npos)
        << text;
    EXPECT_LT(text.find(" MASTERY BY TYPE"), text.find(" WORK PER WEEK"));
    EXPECT_LT(text.find(" WORK PER WEEK"), text.find(" ITEM ANALYSIS"));
    EXPECT_NE(text.find(" Zo\xC3\xAB \"Z\" O'Hara            no problems worked\n"), std::string::npos);
    // Mary typed 21 twice and Bob typed 21 and " 21 ", which count together as 4 once the spaces
    // are ignored. Three wrong answers are listed, so 20, also typed once, is left out.
    EXPECT_NE(text.find(" AGE 2              3       0%   21 (12) x4  11 (12) x1  13 (12) x1\n"), std::string::npos);
    // The class report's own output is as it was.
    const auto report = termtest::run(
        {"sh", "-c", "cd \"$1\" && exec \"$2\" --class-report", "sh", work_.string(), launcher_.string()});
    EXPECT_EQ(report.output.find(" CLASS 0   STUDENTS: 5 score files read, 2 skipped\n"), 0u) << report.output;
}

// Each screen's text is awaited before the next keys are sent, so a key cannot reach the screen
// before it. A failed wait ends the test, since the later steps depend on it.
TEST_F(LauncherEndToEnd, ClassProgressOnTheTerminal) {
    writeHistoryFolder(work_);
    TmuxPane pane = paneRunning(work_, launcher_);
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();
    // Up from entry 1 wraps to entry 5, and a second Up reaches entry 4.
    pane.keys({"Up", "Up", "Enter"});  // TEACHER
    ASSERT_TRUE(pane.waitForText("TEACHER MENU")) << pane.screen();
    pane.keys({"Up", "Enter"});  // CLASS PROGRESS, the last item
    ASSERT_TRUE(pane.waitForText("PROGRESS  -  CSV FILES")) << pane.screen();
    pane.keys({"Enter"});
    ASSERT_TRUE(pane.waitForText("CLASS PROGRESS  -  5 students  -  mastery by type")) << pane.screen();
    // Kept as one snapshot, so that the order checks compare positions within the same screen.
    const std::string grid = pane.screen();
    EXPECT_NE(grid.find("Mary Jones             \xE2\x96\x88\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7"), std::string::npos) << grid;
    // Most need first.
    EXPECT_LT(grid.find("=1+2"), grid.find("Ng, Bob")) << grid;
    // Bob has mastered nothing and Mary has mastered one type, so he comes first.
    EXPECT_LT(grid.find("Ng, Bob"), grid.find("Mary Jones")) << grid;
    pane.keys({"w"});
    ASSERT_TRUE(pane.waitForText("work per week")) << pane.screen();
    // Two sessions, four problems and 330 s of work, 5.5 minutes rounded to 6.
    EXPECT_NE(pane.screen().find("Mary Jones                2026-12-07           2         4        6"), std::string::npos)
        << pane.screen();
    pane.keys({"t"});
    ASSERT_TRUE(pane.waitForText("item analysis by type")) << pane.screen();
    // LEVER is the last area worked, so its row is looked for after paging down.
    pane.keys({"PageDown"});
    ASSERT_TRUE(pane.waitForText("LEVER 2")) << pane.screen();
    // ESC goes back one level at a time: from the view to the CSV screen, then to the teacher's
    // menu.
    pane.keys({"Escape"});
    ASSERT_TRUE(pane.waitForText("PROGRESS  -  CSV FILES")) << pane.screen();
    pane.keys({"Escape"});
    ASSERT_TRUE(pane.waitForText("TEACHER MENU")) << pane.screen();
}

}  // namespace
