// The student's record kept whole: the history appended at each save and at a hang-up, the
// question before a save replaces results, and the offer to continue at the name entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tutor/records/records_fixture.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/records/history.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor::testing {
namespace {

Attempt attempt(const std::string& when, const std::string& student, int rightAtTry = 1) {
    Attempt a;
    a.when = when;
    a.session = "2026-12-01 09:00:00";
    a.student = student;
    a.category = 1;
    a.type = 2;
    a.rightAtTry = rightAtTry;
    a.seconds = 30;
    a.hints = rightAtTry == 0 ? 2 : rightAtTry - 1;
    a.key = " 7";
    a.typed = std::vector<std::string>(rightAtTry == 0 ? 3 : static_cast<size_t>(rightAtTry), "7");
    a.statement = "A number";
    a.solution = "a\x1f" "b\x1f" "c";
    return a;
}

struct StudentRecord : RecordsTest {
    // Types the file name of a save, then `answers` (to a question) and the RETURN that
    // leaves the confirmation.
    int save(const std::string& name, const std::vector<std::string>& answers = {}) {
        keys.line(name);
        for (const auto& a : answers) keys.key(a);
        keys.enter();
        const int error = run(saveScores);
        console.abandonFile(fileChannel);  // as the error trap does
        while (keys.pending() > 0) keys.pollKey();
        return error;
    }
    // A score file as another run of the tutor saves it: the name, NUMBER type 1 counts.
    void scoreFile(const std::string& file, const std::string& fullName, float right, float wrong,
                   common::ClockReading at = {2026, 12, 20, 15, 30, 0, 0}) {
        Tutor other{console};
        fillTables(other);
        other.settings.fullName = fullName;
        other.scores.rightCount[1][1] = right;
        other.scores.wrongCount[1][1] = wrong;
        other.scores.percentRight[1][1] = scorePercent(right, wrong);
        const auto reading = clock.reading;
        clock.reading = at;
        keys.line(file);
        keys.enter();
        ASSERT_EQ(run(other, saveScores), 0);
        clock.reading = reading;
        ASSERT_EQ(keys.pending(), 0u);
    }
    // The screen rows from the one that starts with `start`, trailing blanks removed.
    std::vector<std::string> rowsFrom(const std::string& start, int count) const {
        for (int r = 1; r <= 24; ++r) {
            if (row(r).rfind(start, 0) != 0) continue;
            std::vector<std::string> rows;
            for (int i = 0; i < count && r + i <= 24; ++i) rows.push_back(row(r + i));
            return rows;
        }
        return {"no row starts with: " + start};
    }
    // Puts `n` attempts of the current student into the session (as work does).
    void work(int n) {
        for (int i = 0; i < n; ++i) {
            const auto k = t.history.session.size();
            t.history.session.push_back(attempt("2026-12-30 10:0" + std::to_string(k) + ":00", "Ann Lee"));
            t.scores.rightCount[1][2] += 1;
            t.scores.percentRight[1][2] = 100;
        }
    }
    std::string lines(size_t from, size_t to) const {
        std::string s;
        for (size_t i = from; i < to; ++i) s += historyLine(t.history.session[i]);
        return s;
    }
};

TEST_F(StudentRecord, EachSaveAppendsTheNewAttemptsAsWholeLines) {
    work(2);
    ASSERT_EQ(save("ANN"), 0);
    EXPECT_EQ(disk.files["ANN.HIS"], lines(0, 2));
    EXPECT_EQ(t.history.written, 2u);

    // A second save onto the file: only the attempt since, after the old bytes.
    work(1);
    ASSERT_EQ(save("ANN"), 0);
    EXPECT_EQ(disk.files["ANN.HIS"], lines(0, 3));
    // Nothing new: the file stays as it is.
    ASSERT_EQ(save("ANN"), 0);
    EXPECT_EQ(disk.files["ANN.HIS"], lines(0, 3));

    // A history kept elsewhere, its last line cut short: the old bytes stay, the new line
    // starts a line of its own.
    disk.files["BEN.HIS"] = "some earlier line\tcut";
    work(1);
    ASSERT_EQ(save("BEN"), 0);
    EXPECT_EQ(disk.files["BEN.HIS"], "some earlier line\tcut\n" + lines(3, 4));
    EXPECT_EQ(disk.files["ANN.HIS"], lines(0, 3));
    // Read back, the damaged line is line 1.
    EXPECT_EQ(readHistory(disk.files["BEN.HIS"]).badLines, std::vector<int>{1});
}

TEST_F(StudentRecord, AFailedSaveWritesNoHistoryAndTheLinesGoWithTheNext) {
    work(2);
    ASSERT_EQ(save("ANN"), 0);
    work(1);
    disk.failCommitWith = 61;
    EXPECT_EQ(save("ANN"), 61);
    EXPECT_EQ(disk.files["ANN.HIS"], lines(0, 2));
    EXPECT_EQ(t.history.written, 2u);
    disk.failCommitWith = 0;
    ASSERT_EQ(save("ANN"), 0);
    EXPECT_EQ(disk.files["ANN.HIS"], lines(0, 3));
}

TEST_F(StudentRecord, AHistoryThatCannotBeWrittenKeepsItsLinesForTheNextSave) {
    work(1);
    disk.directories.push_back("ANN.HIS");
    keys.line("ANN");
    EXPECT_EQ(run(saveScores), 0);  // the keys run out at the confirmation
    EXPECT_EQ(rowsFrom(" The scores are saved", 4),
              (std::vector<std::string>{" The scores are saved in the file ANN.ZOR",
                                        " The history file ANN.HIS cannot be written (error 75).",
                                        " Its new lines go with the next save.", t.messages(2)}));
    EXPECT_EQ(disk.files.count("ANN.ZOR"), 1u);
    EXPECT_FALSE(hasUnsavedResults(t));
    EXPECT_EQ(t.history.written, 0u);
    ASSERT_EQ(save("LEE"), 0);
    EXPECT_EQ(disk.files["LEE.HIS"], lines(0, 1));
}

TEST_F(StudentRecord, TheHangUpSaveWritesTheHistoryBesideItsNewFile) {
    t.settings.firstName = "Ann";
    disk.files["Ann~1.HIS"] = "left over\n";  // a history whose score file is gone
    work(2);
    EXPECT_EQ(saveAfterHangUp(t), "Ann~1.ZOR");
    EXPECT_EQ(disk.files["Ann~1.HIS"], "left over\n" + lines(0, 2));
    EXPECT_EQ(t.history.written, 2u);
    // A history that cannot be written loses only its lines: the score file is saved.
    work(1);
    disk.directories.push_back("Ann1~1.HIS");
    EXPECT_EQ(saveAfterHangUp(t), "Ann1~1.ZOR");  // named after the last score file
    EXPECT_EQ(disk.files.count("Ann1~1.ZOR"), 1u);
    EXPECT_EQ(t.history.written, 2u);
}

// Whose results, how many problems, and the three ways on.
TEST_F(StudentRecord, ASaveAsksBeforeReplacingResultsItDidNotLoad) {
    scoreFile("BEN.ZOR", "BEN ORTIZ", 5, 1);
    scoreFile("ANN.ZOR", "ann  lee", 2, 2);  // this student, as the own-problems rule compares
    disk.files["ODD.ZOR"] = "not a score file\r\n";
    struct Case {
        const char* file;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"BEN", {" The file BEN.ZOR holds the results of BEN ORTIZ: 6 problems, saved 12-20-2026.",
                 " They are not the results of Ann Lee.",
                 " 1  ADD these results to them   2  REPLACE them   ENTER  back to the name"}},
        {"ANN", {" The file ANN.ZOR holds the results of ann  lee: 4 problems, saved 12-20-2026.",
                 " They were not loaded in this session.",
                 " 1  ADD these results to them   2  REPLACE them   ENTER  back to the name"}},
        {"ODD", {" The file ODD.ZOR is here, and it is not a score file the tutor can read.", " A save would replace it.",
                 " 2  REPLACE it   ENTER  back to the name"}},
    };
    work(1);
    const auto files = disk.files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        keys.line(c.file);
        EXPECT_EQ(run(saveScores), 0);  // the keys ran out at the question
        EXPECT_EQ(rowsFrom(" The file ", 3), c.rows);
        EXPECT_EQ(disk.files, files);
    }
    // A long name: the question's rows break at blanks and none reaches past column 79.
    scoreFile("LONG.ZOR", "Maximiliana Konstantinopoulou-Featherstonehaugh", 1, 0);
    keys.line("LONG");
    EXPECT_EQ(run(saveScores), 0);
    EXPECT_EQ(rowsFrom(" The file ", 4),
              (std::vector<std::string>{" The file LONG.ZOR holds the results of Maximiliana",
                                        " Konstantinopoulou-Featherstonehaugh: 1 problem, saved 12-20-2026.",
                                        " They are not the results of Ann Lee.",
                                        " 1  ADD these results to them   2  REPLACE them   ENTER  back to the name"}));
    disk.files.erase("LONG.ZOR");
    // "1" is refused where nothing can be added; ESC goes back to the name like RETURN.
    keys.line("ODD");
    keys.key("1");
    keys.escape();
    keys.line("");
    EXPECT_EQ(run(saveScores), 0);
    EXPECT_EQ(keys.pending(), 0u);
    EXPECT_EQ(disk.files, files);
}

TEST_F(StudentRecord, AddSumsTheCountsReplaceTakesTheseAndBackAsksTheNameAgain) {
    scoreFile("BEN.ZOR", "BEN ORTIZ", 5, 1);
    t.scores.rightCount[1][1] = 1;
    t.scores.wrongCount[1][1] = 2;
    t.scores.percentRight[1][1] = 33;
    t.scores.rightCount[3][5] = 2;
    t.scores.percentRight[3][5] = 100;

    // Back to the name, then RETURN: nothing written.
    const auto files = disk.files;
    keys.line("BEN");
    keys.enter();
    keys.line("");
    EXPECT_EQ(run(saveScores), 0);
    EXPECT_EQ(keys.pending(), 0u);
    EXPECT_EQ(disk.files, files);
    EXPECT_TRUE(hasUnsavedResults(t));

    // Add: 5 + 1 right, 1 + 2 wrong, 67 percent; the file and the tutor hold the sum.
    clock.reading = {2026, 12, 30, 16, 0, 0, 0};
    ASSERT_EQ(save("BEN", {"1"}), 0);
    ScoreRecord saved = parseScoreFile(disk.files["BEN.ZOR"]);
    EXPECT_EQ(saved.fullName, "Ann Lee");
    EXPECT_EQ(saved.rightCount[1][1], 6);
    EXPECT_EQ(saved.wrongCount[1][1], 3);
    EXPECT_EQ(saved.percentRight[1][1], 67);
    EXPECT_EQ(saved.rightCount[3][5], 2);
    EXPECT_EQ(saved.percentRight[3][5], 100);
    EXPECT_EQ(saved.scoreDate, "12-30-2026");
    EXPECT_EQ(t.scores.rightCount[1][1], 6);
    EXPECT_FALSE(hasUnsavedResults(t));
    // Saved in this session now: the next save onto it asks nothing.
    ASSERT_EQ(save("BEN"), 0);
    EXPECT_EQ(parseScoreFile(disk.files["BEN.ZOR"]).rightCount[1][1], 6);

    // Replace: the file gets this session's counts alone.
    scoreFile("CY.ZOR", "CY DOE", 9, 9);
    ASSERT_EQ(save("CY", {"2"}), 0);
    saved = parseScoreFile(disk.files["CY.ZOR"]);
    EXPECT_EQ(saved.fullName, "Ann Lee");
    EXPECT_EQ(saved.rightCount[1][1], 6);
    EXPECT_EQ(saved.wrongCount[1][1], 3);

    // A failed add leaves the tutor's counts as they were.
    scoreFile("DEE.ZOR", "DEE", 10, 0);
    disk.failCommitWith = 61;
    EXPECT_EQ(save("DEE", {"1"}), 61);
    EXPECT_EQ(t.scores.rightCount[1][1], 6);
    EXPECT_EQ(parseScoreFile(disk.files["DEE.ZOR"]).rightCount[1][1], 10);
}

// The earlier history never holds this session's attempts, though a save put them in a file.
TEST_F(StudentRecord, ALoadAfterASaveKeepsTheSessionOutOfTheEarlierHistory) {
    const Attempt before = attempt("2026-11-01 10:00:00", "Ann Lee");
    disk.files["ANN.HIS"] = historyLine(before);
    work(2);
    ASSERT_EQ(save("ANN"), 0);
    keys.line("ANN.ZOR");
    for (int i = 0; i < 6; ++i) keys.enter();
    ASSERT_EQ(run(loadScores), 0);
    while (keys.pending() > 0) keys.pollKey();  // the pages of the score sheet
    ASSERT_EQ(t.history.earlier.size(), 1u);
    EXPECT_EQ(historyLine(t.history.earlier[0]), historyLine(before));
    EXPECT_EQ(t.history.session.size(), 2u);

    // An add onto another file of this student's joins its problems to the earlier ones.
    const Attempt elsewhere = attempt("2026-10-01 10:00:00", "ANN LEE");
    scoreFile("LEE.ZOR", "ANN LEE", 1, 0);
    disk.files["LEE.HIS"] = historyLine(elsewhere);
    t.history.earlier.clear();
    ASSERT_EQ(save("LEE", {"1"}), 0);
    ASSERT_EQ(t.history.earlier.size(), 2u);
    EXPECT_EQ(historyLine(t.history.earlier[0]), historyLine(elsewhere));
    EXPECT_EQ(historyLine(t.history.earlier[1]), historyLine(before));
}

TEST_F(StudentRecord, NoQuestionForANewFileOrOneThisSessionLoaded) {
    ASSERT_EQ(save("NEW"), 0);
    EXPECT_EQ(disk.files.count("NEW.ZOR"), 1u);
    scoreFile("ANN.ZOR", "ANN LEE", 3, 0);
    keys.line("ANN.ZOR");
    for (int i = 0; i < 6; ++i) keys.enter();
    ASSERT_EQ(run(loadScores), 0);
    while (keys.pending() > 0) keys.pollKey();
    t.scores.rightCount[2][1] = 1;
    t.scores.percentRight[2][1] = 100;
    ASSERT_EQ(save("ANN"), 0);
    EXPECT_EQ(parseScoreFile(disk.files["ANN.ZOR"]).rightCount[2][1], 1);
}

struct ContinueOffer : StudentRecord {
    // The name entry with these names, and `answer` at the offer when one is made.
    void enter(const std::string& first, const std::string& last, const char* answer) {
        keys.line(first);
        keys.line(last);
        keys.enter();
        if (answer) keys.key(answer);
        EXPECT_EQ(run(enterName), 0);
        EXPECT_EQ(keys.pending(), 0u);
    }
};

TEST_F(ContinueOffer, TheLatestFileWithTheStudentsNameIsOfferedAndLoaded) {
    scoreFile("OLD.ZOR", "Ben Ortiz", 1, 0, {2026, 11, 2, 10, 0, 0, 0});
    scoreFile("ORTIZ.ZOR", "BEN ORTIZ", 5, 1, {2026, 12, 29, 14, 5, 9, 0});
    scoreFile("OTHER.ZOR", "ANA ORTIZ", 9, 0, {2026, 12, 30, 8, 0, 0, 0});
    // Every history file's lines of this student, in time order, a copied line once.
    const Attempt first = attempt("2026-12-01 10:00:00", "BEN ORTIZ");
    const Attempt second = attempt("2026-12-02 10:00:00", "Ben  Ortiz", 0);
    const Attempt third = attempt("2026-12-29 14:05:09", "BEN ORTIZ", 2);
    disk.files["ORTIZ.HIS"] = historyLine(second) + historyLine(attempt("2026-12-03 10:00:00", "ANA ORTIZ")) +
                              historyLine(third);
    disk.files["OLD.HIS"] = historyLine(first) + historyLine(second);

    enter("ben", "ortiz", nullptr);
    EXPECT_EQ(row(20), "  BEN ORTIZ, a score file of yours is here: ORTIZ.ZOR,");
    EXPECT_EQ(row(21), "  with 6 problems worked, saved 12-29-2026 at 14:05:09.");
    EXPECT_EQ(row(22), "  1 to CONTINUE from it   -   ENTER to START AFRESH");
    EXPECT_EQ(console.screen().cursorRow(), 22);

    keys.key("1");
    EXPECT_EQ(run(offerToContinue), 0);
    EXPECT_EQ(t.settings.fullName, "BEN ORTIZ");
    EXPECT_EQ(t.settings.promptName, "BEN");
    EXPECT_EQ(t.scores.rightCount[1][1], 5);
    EXPECT_EQ(t.scores.wrongCount[1][1], 1);
    EXPECT_EQ(t.scores.scoreDate, "12-29-2026");
    EXPECT_EQ(t.scoreFileName, "ORTIZ.ZOR");
    EXPECT_FALSE(hasUnsavedResults(t));
    ASSERT_EQ(t.history.earlier.size(), 3u);
    EXPECT_EQ(historyLine(t.history.earlier[0]), historyLine(first));
    EXPECT_EQ(historyLine(t.history.earlier[1]), historyLine(second));
    EXPECT_EQ(historyLine(t.history.earlier[2]), historyLine(third));

    // The file this session loaded is the latest: nothing is offered again.
    enter("Ben", "Ortiz", nullptr);
    EXPECT_EQ(row(22), "");
    EXPECT_EQ(t.scores.rightCount[1][1], 5);
}

TEST_F(ContinueOffer, ReturnStartsAfreshAndNothingIsOfferedWhereNothingFits) {
    scoreFile("ORTIZ.ZOR", "BEN ORTIZ", 5, 1);
    enter("Ben", "Ortiz", "\r");
    EXPECT_EQ(t.settings.fullName, "Ben Ortiz");
    EXPECT_EQ(t.scores.rightCount[1][1], 0);
    EXPECT_EQ(t.scoreFileName, "");
    EXPECT_TRUE(t.history.earlier.empty());

    // Another name, a file that is no score file, or results not saved: no offer.
    disk.files["BEN.ZOR"] = "BEN\r\n";
    enter("Benny", "Ortiz", nullptr);
    EXPECT_EQ(row(22), "");
    t.scores.wrongCount[3][1] = 1;
    enter("Ben", "Ortiz", nullptr);
    EXPECT_EQ(row(22), "");
    // No name typed: another student who typed none is not this one.
    t.scores.wrongCount[3][1] = 0;
    scoreFile("NONAME.ZOR", " NO NAME", 1, 1);
    t.settings.firstName.clear();  // as at the start
    enter("", "", nullptr);
    EXPECT_EQ(t.settings.fullName, " NO NAME");
    EXPECT_EQ(row(22), "");
    EXPECT_EQ(t.scores.rightCount[1][1], 0);
}

TEST_F(ContinueOffer, UnreadableHistoryLinesAreToldOfAndLeftOut) {
    scoreFile("ORTIZ.ZOR", "BEN ORTIZ", 1, 0);
    const Attempt kept = attempt("2026-12-01 10:00:00", "BEN ORTIZ");
    disk.files["ORTIZ.HIS"] = historyLine(kept) + "A1\tdamaged\n" + historyLine(kept).substr(3) + "A9\tlater\n";
    enter("Ben", "Ortiz", "1");  // the keys run out at the notice
    EXPECT_EQ(row(20), "  The history file ORTIZ.HIS has lines the tutor cannot use,");
    EXPECT_EQ(row(21), "  left out: lines 2, 3 and 4. Please tell your teacher.");
    ASSERT_EQ(t.history.earlier.size(), 1u);
    EXPECT_EQ(t.scores.rightCount[1][1], 1);

    disk.files.erase("ORTIZ.HIS");
    disk.directories.push_back("ORTIZ.HIS");
    Tutor fresh{console};
    fillTables(fresh);
    fresh.settings.fullName = "Ben Ortiz";
    keys.key("1");
    EXPECT_EQ(run(fresh, offerToContinue), 0);
    EXPECT_EQ(row(20), "  The history file ORTIZ.HIS cannot be read (error 75),");
    EXPECT_EQ(row(21), "  so the problems worked before are left out. Please tell your teacher.");
    EXPECT_EQ(fresh.scores.rightCount[1][1], 1);
}

}  // namespace
}  // namespace tutor::testing
