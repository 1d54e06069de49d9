#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "tests/tutor/records/records_fixture.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/records/score_parse.hpp"

namespace tutor::testing {
namespace {

// Types per category, counted from 1, so entry 0 is only a filler. They add up to 30, which gives
// a file 3 heading lines, 10 type counts and 3 x 30 cells: 103 lines.
const int typeCounts[] = {0, 5, 3, 5, 2, 2, 3, 2, 3, 3, 2};

struct ScoreFiles : RecordsTest {
    // Saves under a name; `answer` answers a question before replacing a file; the RETURN
    // after it leaves the confirmation.
    int save(const std::string& name, const char* answer = nullptr) {
        keys.line(name);
        if (answer) keys.key(answer);
        keys.enter();
        const int error = run(saveScores);
        while (keys.pending() > 0) keys.pollKey();
        return error;
    }
    // Loads into `into`, with keys enough for the pages of the score sheet that follows;
    // keys left over are dropped.
    int load(Tutor& into, const std::string& name) {
        keys.line(name);
        for (int i = 0; i < 6; ++i) keys.enter();
        const int error = run(into, loadScores);
        sheetShown = keys.pending() < 6;
        while (keys.pending() > 0) keys.pollKey();
        console.abandonFile(fileChannel);  // as the error trap does
        return error;
    }
    bool sheetShown = false;
    // A second tutor on the same console and disk, with names and cells of its own.
    std::unique_ptr<Tutor> otherTutor() {
        auto other = std::make_unique<Tutor>(console);
        fillTables(*other);
        other->settings.firstName = other->settings.promptName = "Bob";
        other->settings.lastName = "Ray";
        other->settings.fullName = "Bob Ray";
        other->scores.rightCount[4][2] = 8;
        other->keptRight = other->scores.rightCount;  // as if loaded: nothing unsaved
        other->scores.scoreDate = "01-01-2000";
        return other;
    }
    static void fillCells(Tutor& into) {
        // Every cell that a file holds; the cells past a category's count stay 0.
        for (size_t k = 1; k <= 10; ++k)
            for (size_t i = 1; i <= static_cast<size_t>(into.categories.typeCount[k]); ++i) {
                into.scores.rightCount[k][i] = static_cast<float>(k * 100 + i);
                into.scores.wrongCount[k][i] = static_cast<float>(i);
            }
        into.scores.rightCount[10][2] = 1234567;
        for (size_t k = 1; k <= 10; ++k)
            for (size_t i = 1; i <= static_cast<size_t>(into.categories.typeCount[k]); ++i)
                into.scores.percentRight[k][i] = scorePercent(into.scores.rightCount[k][i], into.scores.wrongCount[k][i]);
    }
    static std::vector<std::string> linesOf(const std::string& content) {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(content.substr(start, end - start));
        EXPECT_EQ(start, content.size());
        return lines;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\r\n";
        return s;
    }
};

TEST_F(ScoreFiles, DefaultStateFileByteForByte) {
    // The state after start-up when no name was typed.
    t.settings.firstName = t.settings.promptName = t.settings.fullName = " NO NAME";
    t.settings.lastName = " Entered";
    // Starts away from 11, so the value expected after the save shows that saving moves the
    // counter one past the tenth category.
    t.counters.currentCategory = 3;
    EXPECT_EQ(save("DEFAULT"), 0);
    // The name is quoted because it begins with a blank, which a reader drops from an unquoted
    // name. Numbers carry a blank on both sides, as in " 0 ".
    std::string want = "\" NO NAME\"\r\n03-14-1991\r\n09:26:53\r\n";
    for (int k = 1; k <= 10; ++k) {
        want += " " + std::to_string(typeCounts[k]) + " \r\n";
        for (int i = 0; i < 3 * typeCounts[k]; ++i) want += " 0 \r\n";
    }
    ASSERT_EQ(disk.files.count("DEFAULT.ZOR"), 1u);
    EXPECT_EQ(disk.files["DEFAULT.ZOR"], want);
    EXPECT_EQ(linesOf(disk.files["DEFAULT.ZOR"]).size(), 103u);
    EXPECT_EQ(t.scores.scoreDate, "03-14-1991");
    EXPECT_EQ(t.scores.scoreTime, "09:26:53");
    EXPECT_EQ(t.counters.currentCategory, 11);

    // A name that reads back whole is written as it stands.
    t.settings.fullName = "MARY JONES";
    // Half a second past 23:59:59 rounds up to 24:00:00, and the date stays on 12-31 instead of
    // moving to the next day.
    clock.reading = {2024, 12, 31, 23, 59, 59, 500000};
    EXPECT_EQ(save("PLAIN"), 0);
    const auto lines = linesOf(disk.files["PLAIN.ZOR"]);
    ASSERT_EQ(lines.size(), 103u);
    EXPECT_EQ(lines[0], "MARY JONES");
    EXPECT_EQ(lines[1], "12-31-2024");
    EXPECT_EQ(lines[2], "24:00:00");
    // Only the three heading lines may differ from the first save. The search finds the end of the
    // time line, and the +2 steps over its line end to the first type count.
    EXPECT_EQ(joined({lines.begin() + 3, lines.end()}), want.substr(want.find("\r\n 5 \r\n") + 2));
}

TEST_F(ScoreFiles, SaveNamesAndTheScreen) {
    // The extension is added unless the name already ends in exactly ".ZOR", capitals included.
    // The first two names therefore share a file, and four saves leave three files.
    const std::pair<const char*, const char*> cases[] = {
        {"SMITH", "SMITH.ZOR"}, {"SMITH.ZOR", "SMITH.ZOR"}, {"smith.zor", "smith.zor.ZOR"}, {"A.ZORX", "A.ZORX.ZOR"}};
    for (const auto& [typed, written] : cases) {
        // Without this, the second name would find SMITH.ZOR from the first save, and the count
        // would prove nothing.
        disk.files.erase(written);
        EXPECT_EQ(save(typed), 0) << typed;
        EXPECT_EQ(disk.files.count(written), 1u) << typed;
    }
    EXPECT_EQ(disk.files.size(), 4u);  // README.TXT and the three
    // The listing of every file, then the prompt.
    EXPECT_EQ(row(1), "/home/student");
    EXPECT_NE(console.screen().rowText(2).find("README  .TXT"), std::string::npos);
    // The screen is that of the last save in the loop. The prompt follows the free bytes without a
    // line break and runs over the row's edge, so two rows are joined for the search.
    EXPECT_NE((console.screen().rowText(3) + row(4)).find(" 1048576 Bytes freeTYPE the name and extension carefully - PRESS ENTER TO LEAVE ? A.ZORX"),
              std::string::npos);

    // An empty name writes nothing and keeps the date and time.
    t.scores.scoreDate = t.scores.scoreTime = "";
    const auto before = disk.files;
    EXPECT_EQ(save(""), 0);
    EXPECT_EQ(disk.files, before);
    EXPECT_EQ(t.scores.scoreDate, "");
    EXPECT_EQ(t.scores.scoreTime, "");
}

TEST_F(ScoreFiles, SaveAndLoadGiveBackEveryCellNameDateAndTime) {
    fillCells(t);
    t.settings.fullName = "Zo\x94 Lee-Smith";
    clock.reading = {1999, 7, 4, 8, 5, 9, 0};
    EXPECT_EQ(save("ANN"), 0);

    auto other = otherTutor();
    EXPECT_EQ(load(*other, "ANN.ZOR"), 0);
    EXPECT_TRUE(sheetShown);
    EXPECT_EQ(other->settings.fullName, "Zo\x94 Lee-Smith");
    EXPECT_EQ(other->settings.firstName, "Zo\x94");
    EXPECT_EQ(other->settings.lastName, "Lee-Smith");
    // The session is the loaded student's: prompts and praise say the loaded first name.
    EXPECT_EQ(other->settings.promptName, "Zo\x94");
    EXPECT_NE(other->messages(4).find(" Zo\x94 "), std::string::npos) << other->messages(4);
    EXPECT_EQ(other->scores.scoreDate, "07-04-1999");
    EXPECT_EQ(other->scores.scoreTime, "08:05:09");
    EXPECT_EQ(other->categories.typeCount, t.categories.typeCount);
    for (size_t k = 1; k <= 10; ++k)
        for (size_t i = 1; i <= static_cast<size_t>(t.categories.typeCount[k]); ++i) {
            EXPECT_EQ(other->scores.rightCount[k][i], t.scores.rightCount[k][i]) << k << "," << i;
            EXPECT_EQ(other->scores.wrongCount[k][i], t.scores.wrongCount[k][i]) << k << "," << i;
            EXPECT_EQ(other->scores.percentRight[k][i], t.scores.percentRight[k][i]) << k << "," << i;
        }
    EXPECT_EQ(other->scores.rightCount[10][2], 1234567);
    EXPECT_EQ(other->counters.currentCategory, 11);
    // The sheet's last page, with the loaded LEVER counts.
    EXPECT_EQ(row(18), typeRow("1", "1001", "1", "100"));
}

TEST_F(ScoreFiles, NamesTheTextItemRulesWouldChangeComeBackAsSaved) {
    fillCells(t);
    const std::pair<const char*, const char*> cases[] = {
        {" NO NAME", " NO NAME"},
        {"JONES, MARY", "JONES, MARY"},
        {"", ""},
        {"   ", "   "},
        {"O'Neil, Pat  ", "O'Neil, Pat  "},
        {"A\"B", "A\"B"},  // reads back whole without quotes
        // A double quote cannot stand between quotes: it comes back as an apostrophe.
        {"\"Q\" SMITH", "'Q' SMITH"},
        {"A\"B C,D", "A'B C,D"},
    };
    for (const auto& [name, loaded] : cases) {
        SCOPED_TRACE(name);
        t.settings.fullName = name;
        disk.files.erase("NAMES.ZOR");  // a save onto another name's file would ask first
        EXPECT_EQ(save("NAMES"), 0);
        auto other = otherTutor();
        EXPECT_EQ(load(*other, "NAMES.ZOR"), 0);
        EXPECT_EQ(other->settings.fullName, loaded);
        EXPECT_EQ(other->scores.scoreTime, "09:26:53");
        EXPECT_EQ(other->scores.rightCount, t.scores.rightCount);
        EXPECT_EQ(other->scores.percentRight, t.scores.percentRight);
    }
}

TEST_F(ScoreFiles, FirstAndLastNameSplitAtTheFirstBlank) {
    struct Case {
        const char* nameLine;
        const char* first;
        const char* last;
        const char* prompt;
    };
    const Case cases[] = {
        {"MARY JONES", "MARY", "JONES", "MARY"},
        {"MARY ANN JONES", "MARY", "ANN JONES", "MARY"},
        {"PAT", "PAT", "Ray", "PAT"},  // no blank: the first name alone, the last one kept
        {"\" NO NAME\"", "", "NO NAME", " NO NAME"},
    };
    t.settings.fullName = "X";
    ASSERT_EQ(save("BASE"), 0);
    const std::string base = disk.files["BASE.ZOR"];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameLine);
        // A file as written by hand or by an earlier save: name line, then the rest.
        disk.files["NAME.ZOR"] = c.nameLine + base.substr(base.find("\r\n"));
        auto other = otherTutor();
        EXPECT_EQ(load(*other, "NAME.ZOR"), 0);
        EXPECT_EQ(other->settings.firstName, c.first);
        EXPECT_EQ(other->settings.lastName, c.last);
        EXPECT_EQ(other->settings.promptName, c.prompt);
    }
}

TEST_F(ScoreFiles, EveryNameASaveTakesLoadsBack) {
    fillCells(t);
    // Typed at the save, typed at the load, the file both use.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"RODRIGUEZ", "RODRIGUEZ.ZOR", "RODRIGUEZ.ZOR"},
        {"MATHSCORES", "MATHSCORES", "MATHSCORES.ZOR"},
        {"ANNA", "ANNA", "ANNA.ZOR"},
        {"anna.zor", "anna.zor", "anna.zor.ZOR"},
        {"smith.zor", "smith.zor.ZOR", "smith.zor.ZOR"},
        {"A.ZOR.BAK", "A.ZOR.BAK", "A.ZOR.BAK.ZOR"},
        {"Mary Ann Jones", "Mary Ann Jones.ZOR", "Mary Ann Jones.ZOR"},
    };
    for (const auto& [saved, typed, file] : cases) {
        SCOPED_TRACE(saved);
        t.settings.fullName = saved;
        ASSERT_EQ(save(saved), 0);
        ASSERT_EQ(disk.files.count(file), 1u);
        auto other = otherTutor();
        EXPECT_EQ(load(*other, typed), 0);
        EXPECT_TRUE(sheetShown);
        EXPECT_EQ(other->settings.fullName, saved);
        EXPECT_EQ(other->scores.rightCount, t.scores.rightCount);
    }
    // RETURN alone reads nothing.
    disk.reads = 0;
    const auto before = ScoreState::of(t);
    keys.line("");
    EXPECT_EQ(run(loadScores), 0);
    EXPECT_EQ(disk.reads, 0);
    EXPECT_TRUE(ScoreState::of(t) == before);
    // The prompts of the load, under the listing of score files.
    EXPECT_EQ(row(1), "/home/student");
    EXPECT_EQ(console.screen().rowText(2).substr(0, 18), "A.ZOR.BAK.ZOR     ");
}

TEST_F(ScoreFiles, ShortFileGives62AndChangesNothing) {
    fillCells(t);
    t.settings.fullName = "MARY JONES";
    ASSERT_EQ(save("FULL"), 0);
    const auto lines = linesOf(disk.files["FULL.ZOR"]);
    ASSERT_EQ(lines.size(), 103u);
    // The cuts fall in an empty file, after the name, after the headings, after the first type
    // count, among the cells and just before the last percent.
    for (size_t kept : {0u, 1u, 3u, 4u, 50u, 102u}) {
        SCOPED_TRACE(kept);
        disk.files["CUT.ZOR"] = joined({lines.begin(), lines.begin() + static_cast<long>(kept)});
        auto other = otherTutor();
        other->counters.currentCategory = 6;
        const auto before = ScoreState::of(*other);
        EXPECT_EQ(load(*other, "CUT.ZOR"), 62);
        EXPECT_TRUE(ScoreState::of(*other) == before);
    }
    // The last line without its line end is still whole.
    disk.files["CUT.ZOR"] = disk.files["FULL.ZOR"].substr(0, disk.files["FULL.ZOR"].size() - 2);
    auto other = otherTutor();
    EXPECT_EQ(load(*other, "CUT.ZOR"), 0);
    EXPECT_EQ(other->scores.percentRight, t.scores.percentRight);
}

TEST_F(ScoreFiles, MalformedFileGives13AndChangesNothing) {
    fillCells(t);
    t.settings.fullName = "MARY JONES";
    ASSERT_EQ(save("GOOD"), 0);
    auto lines = linesOf(disk.files["GOOD.ZOR"]);
    // Right, wrong and percent are cleared together, since 0 of 0 counts as 0 percent. The base
    // file stays consistent, and each refusal comes from the one line changed below.
    lines[4] = lines[5] = lines[6] = " 0 ";  // NUMBER type 1: nothing answered
    // Line 4 is NUMBER's type count, line 20 AGE's; line 103 the last percent.
    const std::pair<size_t, const char*> cases[] = {{4, " 6 "}, {4, " 0 "}, {20, " 5 "}, {5, "-1 "}, {103, " 1E+39 "},
                                                    {50, "-1D+300 "}, {1, "JONES, MARY"}};
    for (const auto& [line, text] : cases) {
        SCOPED_TRACE(text);
        auto changed = lines;
        changed[line - 1] = text;
        disk.files["BAD.ZOR"] = joined(changed);
        auto other = otherTutor();
        const auto before = ScoreState::of(*other);
        EXPECT_EQ(load(*other, "BAD.ZOR"), 13);
        EXPECT_FALSE(sheetShown);
        EXPECT_TRUE(ScoreState::of(*other) == before);
    }
}

TEST_F(ScoreFiles, NonRegularAndOversizedFilesAreRefusedAtOnce) {
    // Opening a pipe for reading can wait for a writer without end, so the load has to refuse it
    // by its kind.
    disk.specials.push_back("PIPE.ZOR");
    auto other = otherTutor();
    const auto before = ScoreState::of(*other);
    EXPECT_EQ(load(*other, "PIPE.ZOR"), common::err::pathFileAccessError);
    // A good file, then 50 MB of lines " 1 ".
    ASSERT_EQ(save("BIG"), 0);
    std::string& big = disk.files["BIG.ZOR"];
    while (big.size() < (50u << 20)) big += " 1 \r\n";
    EXPECT_EQ(load(*other, "BIG.ZOR"), 13);
    EXPECT_TRUE(ScoreState::of(*other) == before);
}

TEST_F(ScoreFiles, NamesWithADirectoryOrHiddenAreRefused) {
    fillCells(t);
    ASSERT_EQ(save("GOOD"), 0);
    disk.directories.push_back("SUB");
    // A name starting with a dot would be a hidden file that no listing shows.
    for (const char* name : {"SUB/A", "../A", "/tmp/A", ".ANN", ".", ".ZOR"}) {
        SCOPED_TRACE(name);
        const auto before = disk.files;
        EXPECT_EQ(save(name), 64);
        EXPECT_EQ(disk.files, before);
        console.abandonFile(fileChannel);
    }
    for (const char* name : {"SUB/A.ZOR", "../A.ZOR", ".ANN.ZOR"}) {
        SCOPED_TRACE(name);
        disk.files[name] = disk.files["GOOD.ZOR"];
        disk.reads = 0;
        auto other = otherTutor();
        const auto before = ScoreState::of(*other);
        EXPECT_EQ(load(*other, name), 64);
        EXPECT_EQ(disk.reads, 0);
        EXPECT_TRUE(ScoreState::of(*other) == before);
    }
}

TEST_F(ScoreFiles, FailedSaveKeepsTheOldFile) {
    disk.files["ANN.ZOR"] = "old scores\r\n";
    disk.failCommitWith = 61;
    EXPECT_EQ(save("ANN", "2"), 61);
    console.abandonFile(fileChannel);
    EXPECT_EQ(disk.files["ANN.ZOR"], "old scores\r\n");
    disk.failCommitWith = 0;
    disk.failCreateWith = 70;
    EXPECT_EQ(save("ANN", "2"), 70);
    EXPECT_EQ(disk.files["ANN.ZOR"], "old scores\r\n");
    EXPECT_FALSE(console.isOpen(1));
}

}  // namespace
}  // namespace tutor::testing

namespace tutor::testing {
namespace {

TEST_F(ScoreFiles, LoadingAsksBeforeItReplacesResultsNotYetSaved) {
    fillCells(t);
    ASSERT_EQ(save("KEPT"), 0);
    // Saved: a load goes through without a question.
    EXPECT_EQ(load(t, "KEPT"), 0);
    EXPECT_TRUE(sheetShown);

    // One more right answer, not saved: RETURN at the question keeps everything.
    t.scores.rightCount[2][1] += 1;
    const auto before = ScoreState::of(t);
    keys.line("KEPT");
    keys.enter();
    EXPECT_EQ(run(loadScores), 0);
    // The name and one RETURN were all the keys, and both are used: the question took the RETURN
    // as no, and no sheet followed.
    EXPECT_EQ(keys.pending(), 0u);
    EXPECT_TRUE(ScoreState::of(t) == before);
    EXPECT_EQ(row(5), " The results of Ann Lee are not saved yet and would be lost.");
    EXPECT_EQ(row(6), " LOAD KEPT.ZOR anyway?   1 for YES   ENTER for NO");

    // "1" loads.
    keys.line("KEPT");
    // The question takes the single key without a RETURN, so the RETURNs queued next all go to the
    // score sheet.
    keys.type("1");
    for (int i = 0; i < 6; ++i) keys.enter();
    EXPECT_EQ(run(loadScores), 0);
    // The snapshot holds the unsaved extra answer, 202 where the file has 201, so one less is the
    // saved count.
    EXPECT_EQ(t.scores.rightCount[2][1], before.right[2][1] - 1);
}

}  // namespace
}  // namespace tutor::testing
