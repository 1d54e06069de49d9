// The tutor in a course: the course's name offered at the name entry, the kept scores
// loaded at start, the events of worked problems and kept scores, the score and the
// completion the course is told, and the text the scores are kept in.
#include "tutor/course_link.hpp"

#include <gtest/gtest.h>

#include "tests/tutor/study/study_fixture.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor::testing {
namespace {

// Keeps a copy of each event in the order told, so a test can check how many came and what they
// held after the tutor's call has returned.
struct Recorder : CourseEvents {
    void problemWorked(Tutor&, const WorkedProblem& p) override { worked.push_back(p); }
    // The event carries only the tutor, so the name is read at that moment: the tutor must have
    // set scoreFileName before it tells.
    void scoresKept(Tutor& t) override { kept.push_back(t.scoreFileName); }
    std::vector<WorkedProblem> worked;
    std::vector<std::string> kept;
};

TEST(CourseName, LastCommaFirstAndOtherForms) {
    struct Case {
        const char* course;
        const char* first;
        const char* last;
    };
    // With a comma, the last name stands before it and the first name after. Without one the last
    // word is the last name, so "Mary Ann Lee" gives "Mary Ann" and "Lee", and a lone word is a
    // first name. Blanks around a part are dropped, those inside it kept.
    const Case cases[] = {
        {"Lee, Ann", "Ann", "Lee"},
        {"  van der Berg ,  Jo Ann  ", "Jo Ann", "van der Berg"},
        {"Lee,Ann", "Ann", "Lee"},
        {"Ann Lee", "Ann", "Lee"},
        {"Mary Ann Lee", "Mary Ann", "Lee"},
        {"Ann", "Ann", ""},
        {"Lee,", "", "Lee"},
        {"   ", "", ""},
    };
    for (const auto& c : cases) {
        const CourseName n = splitCourseName(c.course);
        EXPECT_EQ(n.first, c.first) << c.course;
        EXPECT_EQ(n.last, c.last) << c.course;
    }
}

// A tutor whose clock moves 97 seconds on at each reading.
struct SteppingClock : common::Clock {
    common::ClockReading now() override {
        common::ClockReading r{2026, 12, 31, 23, 59, 0, 0};
        // The count goes up after use, so the first reading is 23:59:00 itself and the fourth is 3
        // * 97 = 291 seconds later.
        const int s = 97 * readings++;
        r.second = s % 60;
        r.minute += s / 60;
        // Carries into the new year: the second reading has s = 97, so second 37 and minute 60,
        // which becomes 00:00:37 on January 1. The hour is not carried further, so the clock holds
        // for about an hour of steps.
        if (r.minute >= 60) r = {2027, 1, 1, 0, r.minute - 60, r.second, 0};
        return r;
    }
    int readings = 0;
};

struct CourseWork : StudyTest {
    Recorder recorder;
    // The base sets the tutor up first; the recorder is then hooked in, so events told during that
    // set-up are not recorded.
    void SetUp() override {
        StudyTest::SetUp();
        t.course.events = &recorder;
    }
    // Queues the whole problem before running it: the type's number without a RETURN, each answer
    // as a line, and a last RETURN to leave the finished problem.
    void work(int category, int type, const std::vector<std::string>& lines) {
        h.keys.type(std::to_string(type));
        for (const auto& line : lines) h.keys.line(line);
        h.keys.enter();
        drawWorkFrame(t);
        workProblem(t, category);
        // A key left over means the problem ended sooner than the script expected. A failed ASSERT
        // here leaves only this helper, so the tests check the recorder's size again before they
        // index it.
        ASSERT_EQ(h.keys.pending(), 0u);
    }
};

TEST_F(CourseWork, EachProblemIsToldAsItEnds) {
    std::string right = nextProblems(1).answer[1][2];
    // The answer in the table may begin with blanks. They are dropped so that the text typed and
    // the text expected in the event are the same.
    right.erase(0, right.find_first_not_of(' '));
    const std::string wrong = wrongAnswer(right);
    // Two tries at one problem must give one event, holding the second try and marked right.
    work(1, 2, {wrong, right});
    ASSERT_EQ(recorder.worked.size(), 1u);
    EXPECT_EQ(recorder.worked[0].area, 1);
    EXPECT_EQ(recorder.worked[0].type, 2);
    EXPECT_EQ(recorder.worked[0].answer, right);
    EXPECT_TRUE(recorder.worked[0].right);

    // Three wrong answers: the last is the one told.
    const std::string coinWrong = wrongAnswer(nextProblems(6).answer[6][1]);
    // The three answers differ from one another, so the event shows which try it holds.
    work(6, 1, {coinWrong, "x" + coinWrong, coinWrong + " dimes"});
    ASSERT_EQ(recorder.worked.size(), 2u);
    EXPECT_EQ(recorder.worked[1].area, 6);
    EXPECT_EQ(recorder.worked[1].type, 1);
    EXPECT_EQ(recorder.worked[1].answer, coinWrong + " dimes");
    EXPECT_FALSE(recorder.worked[1].right);
    EXPECT_TRUE(recorder.kept.empty());  // nothing saved yet
}

TEST(CourseWorkTime, FromTheProblemShownToTheLastAnswer) {
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    common::MemoryFileSystem disk;
    SteppingClock clock;
    // The console is put together by hand here so that it reads the stepping clock.
    common::Console console{keys, paper, disk, clock};
    Tutor t{console};
    fillTables(t);
    Recorder recorder;
    t.course.events = &recorder;
    keys.type("1");
    // Each answer costs one reading of the clock, so the time expected below also fixes the number
    // of readings: one more between the showing and the last answer would give 388 seconds instead
    // of 291.
    for (int i = 0; i < 3; ++i) keys.line("abc");
    keys.enter();
    drawWorkFrame(t);
    workProblem(t, 1);
    ASSERT_EQ(recorder.worked.size(), 1u);
    // Shown at 23:59:00, answered 97, 194 and 291 seconds later, past midnight.
    EXPECT_DOUBLE_EQ(recorder.worked[0].seconds, 291);
    EXPECT_EQ(recorder.worked[0].answer, "abc");
}

TEST_F(CourseWork, SavingAndLoadingTellThatTheScoresAreKept) {
    t.scores.rightCount[2][1] = 3;
    t.scores.percentRight[2][1] = 100;
    // Typed without an ending; the event is expected to hold the full name, "ANN.ZOR".
    h.keys.line("ANN");
    h.keys.enter();
    saveScores(t);
    ASSERT_EQ(recorder.kept, std::vector<std::string>{"ANN.ZOR"});

    h.keys.line("ANN.ZOR");
    for (int i = 0; i < 6; ++i) h.keys.enter();
    // The load goes on to screens that wait for keys, and may outlast the six RETURNs. Running out
    // of keys is then a normal end, as the event has been told by that time.
    try {
        loadScores(t);
    } catch (const common::KeysExhausted&) {
    }
    EXPECT_EQ(recorder.kept, (std::vector<std::string>{"ANN.ZOR", "ANN.ZOR"}));
}

TEST_F(CourseWork, TheScoreFileTextIsTheSavedFileAndChangesNothing) {
    t.scores.rightCount[3][4] = 2;
    t.scores.wrongCount[3][4] = 1;
    // 2 right of 3 is 66.7, kept rounded as 67.
    t.scores.percentRight[3][4] = 67;
    t.counters.currentCategory = 3;
    const std::string text = scoreFileText(t, "12-31-2026", "09:10:11");
    // A course may ask for the text in the middle of a session, so making it must leave the
    // category in work as it was and put no date into the scores.
    EXPECT_EQ(t.counters.currentCategory, 3);
    EXPECT_TRUE(t.scores.scoreDate.empty());

    // The same moment as the date and time passed above, so the saved file can be compared byte
    // for byte.
    h.clock.reading = {2026, 12, 31, 9, 10, 11, 0};
    h.keys.line("ANN");
    h.keys.enter();
    saveScores(t);
    EXPECT_EQ(h.disk.files.at("ANN.ZOR"), text);
    // 31 characters are the first three lines with their CR LF: 9 + 12 + 10.
    EXPECT_EQ(text.substr(0, 31), "Ann Lee\r\n12-31-2026\r\n09:10:11\r\n");
}

TEST_F(CourseWork, PercentRightAndEveryOfferedAreaWorked) {
    // With nothing counted the result is 0, not a division by zero.
    EXPECT_EQ(overallPercentRight(t), 0);
    EXPECT_FALSE(everyOfferedAreaWorked(t));
    t.scores.rightCount[1][1] = 1;
    t.scores.wrongCount[4][2] = 2;
    // Taken from the counts, not from percentRight, which stays unset here: 1 right of 3 is 33.
    // One more right makes 2 of 4, or 50.
    EXPECT_EQ(overallPercentRight(t), 33);
    t.scores.rightCount[10][2] = 1;
    EXPECT_EQ(overallPercentRight(t), 50);
    EXPECT_EQ(problemsCounted(t), 4);
    EXPECT_FALSE(everyOfferedAreaWorked(t));

    // The class offers only NUMBER, MOTION and LEVER.
    t.classSettings.offered = {};
    // Just the three areas that have counts by now, and offered is indexed by the area's own
    // number.
    for (int area : {1, 4, 10}) t.classSettings.offered[static_cast<size_t>(area)] = true;
    EXPECT_TRUE(everyOfferedAreaWorked(t));
    t.classSettings.offered[7] = true;
    EXPECT_FALSE(everyOfferedAreaWorked(t));
    t.scores.wrongCount[7][2] = 1;  // a wrong answer counts as worked too
    EXPECT_TRUE(everyOfferedAreaWorked(t));
}

TEST(KeptScores, RoundTripAndTheTextWritten) {
    // Holds each kind of character the encoder treats differently. CR LF becomes "~", so a real
    // "~" must be escaped, as must "|", "%", a lone CR or LF, other control characters and bytes
    // above ASCII. Quotes and blanks stay as they are.
    const KeptScores kept{"A~B.ZOR", std::string("\"Jos\x82 | 100%\"\r\n12-31-2026\r\n 0 \r\nend\rCR\n\x01")};
    const std::string text = encodeKeptScores(kept);
    EXPECT_EQ(text, "MX1|A%7EB.ZOR|\"Jos%82 %7C 100%25\"~12-31-2026~ 0 ~end%0DCR%0A%01");
    const auto back = decodeKeptScores(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->fileName, kept.fileName);
    EXPECT_EQ(back->bytes, kept.bytes);
}

TEST(KeptScores, TextsNotWrittenByTheEncoderAreRefused) {
    // Only the exact form the encoder writes is taken. "%41" is refused because "A" needs no
    // escape, and "%7e" because the hex digits are capitals. The file name must end in .ZOR and
    // may not start with a dot or lead to another directory.
    for (const char* text : {"", "MX1|", "MX2|A.ZOR|x", "MX1|A.ZOR", "MX1|A.ZOR|%4", "MX1|A.ZOR|%G1",
                             "MX1|A.ZOR|%41", "MX1|A.ZOR|%7e", "MX1|A.ZOR|a|b", "MX1|A.ZOR|\x82",
                             "MX1|A.TXT|x", "MX1|.A.ZOR|x", "MX1|..%2FA.ZOR|x", "MX1||x"})
        EXPECT_FALSE(decodeKeptScores(text).has_value()) << text;
    // An empty file is allowed, but the "|" before it must be there: "MX1|A.ZOR" is refused above.
    EXPECT_TRUE(decodeKeptScores("MX1|A.ZOR|").has_value());
}

// The largest score file the tutor writes (two names of 255 characters that all need
// escaping, every count at its largest) still fits a course's 4096 characters.
TEST_F(CourseWork, TheLargestScoreFileFitsTheCoursesText) {
    // Each of these bytes takes three characters when escaped, so the names alone come to 1,530.
    t.settings.fullName = std::string(255, '\xDB') + " " + std::string(255, '\xDB');
    for (size_t k = 1; k <= categoryCount; ++k)
        for (size_t i = 1; i <= maxTypes; ++i) {
            t.scores.rightCount[k][i] = t.scores.wrongCount[k][i] = largestScoreCount;
            t.scores.percentRight[k][i] = 50;
        }
    const std::string bytes = scoreFileText(t, "12-31-2026", "23:59:59");
    const std::string text = encodeKeptScores({"ABCDEFGHIJKL.ZOR", bytes});
    EXPECT_LE(text.size(), keptScoresLimit);
    EXPECT_GT(text.size(), 2500u);  // the fixture is as large as described
    EXPECT_EQ(decodeKeptScores(text)->bytes, bytes);
    // The size is not enough: the tutor must also be able to read such a file again.
    EXPECT_NO_THROW(parseScoreFile(bytes));
}

// Runs startTutor until the keys run out.
void start(Tutor& t) {
    // The tutor is expected to keep asking for keys, so KeysExhausted is the good end of a script
    // and a plain return is a failure.
    try {
        startTutor(t);
    } catch (const common::KeysExhausted&) {
        return;
    }
    ADD_FAILURE() << "startTutor returned";
}

TEST(CourseStart, TheCoursesNameIsOfferedAndCanBeChanged) {
    // Each name stands after its prompt as if typed, the cursor after it.
    for (int enters = 0; enters <= 1; ++enters) {
        HeadlessConsole h;
        Tutor t(h.console);
        t.course.firstName = "Ann";
        t.course.lastName = "Lee";
        for (int i = 0; i < enters; ++i) h.keys.enter();
        start(t);
        if (enters == 0) {
            EXPECT_EQ(h.row(21), "  in your first name and press <RETURN> ? Ann");
            EXPECT_EQ(h.screen().cursorColumn(), 46);
        } else {
            EXPECT_EQ(h.row(21), std::string(12, ' ') + " and then press <RETURN> ? Lee");
            EXPECT_EQ(h.screen().cursorColumn(), 43);
        }
    }

    struct Case {
        std::vector<std::string> keys;
        const char* fullName;
    };
    // The three RETURNs end the first name, the last name and the wait after them. In the second
    // case one backspace makes "Lee" into "Le" before the "e" is typed again. An emptied last name
    // leaves "Ann" with no blank after it.
    const Case cases[] = {
        {{"\r", "\r", "\r"}, "Ann Lee"},
        // Backspace takes offered letters back like typed ones.
        {{"\b", "\b", "\b", "B", "o", "\r", "\b", "e", "\r", "\r"}, "Bo Lee"},
        {{"\r", "\b", "\b", "\b", "\r", "\r"}, "Ann"},
    };
    for (const auto& c : cases) {
        HeadlessConsole h;
        Tutor t(h.console);
        t.course.firstName = "Ann";
        t.course.lastName = "Lee";
        for (const auto& k : c.keys) h.keys.key(k);
        start(t);
        EXPECT_EQ(t.settings.fullName, c.fullName);
        EXPECT_EQ(h.at(3, 6, 12), "   MAIN MENU");
    }
}

// A tutor started in a course that kept ANN.ZOR (the first type of NUMBER worked), with
// `enters` RETURNs to answer what comes.
struct KeptStart {
    HeadlessConsole h;
    Tutor t{h.console};
    explicit KeptStart(int enters, const std::string& file = {}) {
        // A second tutor makes the file, so the one under test starts with no scores and can have
        // them only from the load.
        Tutor writer(h.console);
        fillTables(writer);
        writer.settings.fullName = "Ann Lee";
        writer.scores.rightCount[1][1] = 2;
        writer.scores.wrongCount[1][1] = 1;
        writer.scores.percentRight[1][1] = 67;
        // An empty argument stands for the usual file, so an empty score file cannot be tried this
        // way.
        h.disk.files["ANN.ZOR"] = file.empty() ? scoreFileText(writer, "12-30-2026", "10:00:00") : file;
        t.course = {nullptr, "Ann", "Lee", "ANN.ZOR"};
        for (int i = 0; i < enters; ++i) h.keys.enter();
        start(t);
    }
    bool atMainMenu() const { return h.at(3, 6, 12) == "   MAIN MENU"; }
};

TEST(CourseStart, TheKeptScoresAreLoadedAfterTheName) {
    // The name as offered (three RETURNs): the score sheet of the kept file.
    KeptStart named(3);
    std::string screen;
    for (int r = 1; r <= 25; ++r) screen += named.h.row(r) + "\n";
    EXPECT_NE(screen.find("For Ann Lee"), std::string::npos) << screen;
    EXPECT_EQ(named.t.scores.rightCount[1][1], 2);
    EXPECT_EQ(named.t.scores.wrongCount[1][1], 1);
    EXPECT_EQ(named.t.scoreFileName, "ANN.ZOR");
    // Loaded results are already in a file, so they must not count as unsaved.
    EXPECT_FALSE(hasUnsavedResults(named.t));

    // RETURN through the sheet's pages reaches the main menu, the file loaded once.
    int enters = 4;
    while (enters < 20 && !KeptStart(enters).atMainMenu()) ++enters;
    // The loop finds how many RETURNs the sheet needs, starting a new session for each try. If it
    // stops at its limit of 20, the check below fails.
    KeptStart done(enters);
    ASSERT_TRUE(done.atMainMenu());
    // The name is cleared once the file is loaded, and the counts are still 2, not doubled.
    EXPECT_TRUE(done.t.course.scoreFile.empty());
    EXPECT_EQ(done.t.scores.rightCount[1][1], 2);
}

TEST(CourseStart, AKeptFileThatCannotBeReadIsReportedAndTheMenuFollows) {
    // The file ends after the name line, so the load fails partway.
    KeptStart cut(3, "Ann Lee\r\n");
    std::string screen;
    for (int r = 1; r <= 25; ++r) screen += cut.h.row(r) + "\n";
    EXPECT_NE(screen.find("62"), std::string::npos) << screen;
    // A file that failed to load must not become the current score file.
    EXPECT_EQ(cut.t.scoreFileName, "");
    int enters = 4;
    while (enters < 10 && !KeptStart(enters, "Ann Lee\r\n").atMainMenu()) ++enters;
    EXPECT_TRUE(KeptStart(enters, "Ann Lee\r\n").atMainMenu());
}

}  // namespace
}  // namespace tutor::testing
