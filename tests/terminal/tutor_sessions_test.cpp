// The real VENTRIK in the terminals students have: an 80x24 window, VT220 and keypad key
// encodings, Ctrl-C, a closed window, an 8-bit locale, terminal types without an entry.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "process_helpers.hpp"
#include "support/built_programs.hpp"
#include "tmux_pane.hpp"

using namespace termtest;

namespace {

const std::string down = "\x1b[B";      // cursor key in normal mode
const std::string keypadEnter = "\x1bOM";
const std::string del = "\x7f";

class TutorSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        program = testsupport::builtProgram("tutor/VENTRIK").string();
        ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    }

    // Starts the tutor in `dir` under a shell that keeps its exit status and process id.
    // `exports` sets the environment (TERM, LANG, ...) of the tutor.
    bool start(int width = 80, int height = 25, const std::string& exports = "export TERM=xterm LANG=C.UTF-8",
               const std::string& ready = "please type") {
        std::filesystem::remove(dir.file("rc"));
        std::filesystem::remove(dir.file("pid"));
        pane = std::make_unique<TmuxPane>(width, height, recordedRun(dir.path(), exports, program));
        return pane->waitForText(ready);
    }

    int pid() {
        waitUntil([&] { return exists(dir.file("pid")); });
        return std::atoi(readFile(dir.file("pid")).c_str());
    }

    int endStatus() {
        if (!waitUntil([&] { return exists(dir.file("rc")); }, std::chrono::milliseconds(5000))) return -1;
        return std::atoi(readFile(dir.file("rc")).c_str());
    }

    bool shows(const std::string& text) { return pane->waitForText(text); }

    void enterName(const std::string& first, const std::string& last) {
        pane->send(first + "\r");
        ASSERT_TRUE(shows("Now please type in your LAST NAME"));
        pane->send(last + "\r");
        ASSERT_TRUE(shows(" You typed in "));
        pane->send("\r");
        ASSERT_TRUE(shows("your last choice"));
    }

    // WORK, NUMBER, type 1, three wrong answers, and back to the main menu.
    void missOneProblem() {
        for (int i = 0; i < 4; ++i) pane->send(down);
        pane->send("\r");
        ASSERT_TRUE(shows("Work examples of NUMBER"));
        pane->send(keypadEnter);
        ASSERT_TRUE(shows("Press the NUMBER of your choice."));
        pane->send("1");
        for (const char* prompt : {"three more tries", "two tries", "your last try"}) {
            ASSERT_TRUE(shows(prompt));
            pane->send("999999\r");
        }
        ASSERT_TRUE(shows("1 for YES - ENTER means NO"));
        pane->send("\r");
        if (!pane->waitForText("your last choice", std::chrono::milliseconds(1000))) pane->send("\r");
        ASSERT_TRUE(shows("Total problems worked =  1"));
    }

    // FILE, DISK SCORES - OUTPUT, the name typed, and back to the main menu.
    void saveAs(const std::string& name) {
        pane->send("\r");
        ASSERT_TRUE(shows("DISK SCORES - OUTPUT"));
        for (int i = 0; i < 3; ++i) pane->send(down);
        pane->send("\r");
        ASSERT_TRUE(shows("TYPE the name and extension carefully"));
        pane->send(name + "\r");
        ASSERT_TRUE(shows("The scores are saved in the file"));
        pane->send("\r");
        ASSERT_TRUE(shows("your last choice"));
    }

    void quitWithoutSaving() {
        pane->send("\x1b");
        ASSERT_TRUE(shows("ARE YOU SURE YOU WISH TO QUIT"));
        pane->send("1");
        ASSERT_TRUE(shows("PRESS ENTER TO END"));
        pane->send("\r");
    }

    std::string screenText() {
        std::string all;
        for (const auto& r : pane->rows()) all += r + "\n";
        return all;
    }

    TempDir dir;
    std::string program;
    std::unique_ptr<TmuxPane> pane;
};

// The default window of most terminal programs, with PuTTY's and the keypad's encodings.
TEST_F(TutorSession, WholeSessionIn80x24WithVt220AndKeypadKeys) {
    ASSERT_TRUE(start(80, 24));
    EXPECT_EQ(screenText().find("too small"), std::string::npos);
    EXPECT_NE(pane->row(6).find("╔═══"), std::string::npos) << "the title box of the name entry";
    enterName("Ann", "Lee");
    // The summary's last row is row 23, the last the tutor writes.
    EXPECT_NE(pane->row(23).find("was  in  No problem so far"), std::string::npos);

    // Keys the entry does not list do nothing at an answer prompt and in a menu: F1, Home,
    // End, Alt+x.
    for (int i = 0; i < 4; ++i) pane->send(down);
    pane->send("\x1b[11~\x1bx");
    pane->send("\r");
    ASSERT_TRUE(shows("Work examples of NUMBER"));
    pane->send("\x1b[1~\x1b[4~");
    pane->send(keypadEnter);
    ASSERT_TRUE(shows("Press the NUMBER of your choice."));
    pane->send("\x1bOq");  // keypad 1 in application mode
    ASSERT_TRUE(shows("three more tries"));
    pane->send("\x1b[11~\x1b[1~\x1b[4~\x1bx999999");
    ASSERT_TRUE(shows("? 999999"));
    EXPECT_EQ(screenText().find("[11~"), std::string::npos);
    EXPECT_EQ(screenText().find("[1~"), std::string::npos);
    EXPECT_EQ(screenText().find("ARE YOU SURE"), std::string::npos) << "no key turned into ESC";
    pane->send(keypadEnter);
    for (const char* prompt : {"two tries", "your last try"}) {
        ASSERT_TRUE(shows(prompt));
        pane->send("999999\r");
    }
    ASSERT_TRUE(shows("1 for YES - ENTER means NO"));
    pane->send("\r");
    ASSERT_TRUE(shows("Total problems worked =  1"));

    saveAs("ANN");
    EXPECT_TRUE(exists(dir.file("ANN.ZOR")));
    quitWithoutSaving();
    EXPECT_EQ(endStatus(), 0);
    EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
}

// Practice what I need at 80x24: the type named, a problem of it missed, the mastery after
// it, ESC back; then MY PROGRESS with the bar in the terminal's block characters.
TEST_F(TutorSession, PracticeWhatINeedThenMyProgress) {
    ASSERT_TRUE(start(80, 24));
    enterName("Ben", "Ortiz");
    const std::string up = "\x1b[A";
    pane->send(up + "\r");  // WORK, the last item of the main menu
    ASSERT_TRUE(shows("Practice what I need"));
    EXPECT_NE(pane->row(15).find("Practice what I need"), std::string::npos);
    EXPECT_NE(pane->row(23).find("╚═══"), std::string::npos) << "the box ends on row 23";
    pane->send(up + "\r");
    ASSERT_TRUE(shows("Ben, you need most type 1 of the NUMBER PROBLEMS."));
    EXPECT_EQ(pane->row(21), "  You have not worked it yet.");
    pane->send("\r");
    ASSERT_TRUE(shows("PRACTICE WHAT I NEED:  type 1 of the NUMBER PROBLEMS   not started"));
    EXPECT_EQ(pane->row(6).rfind(" 1.)", 0), 0u) << pane->screen();
    for (const char* prompt : {"three more tries", "two tries", "your last try"}) {
        ASSERT_TRUE(shows(prompt));
        pane->send("999999\r");
    }
    ASSERT_TRUE(shows("1 for YES - ENTER means NO"));
    pane->send("\r");
    ASSERT_TRUE(shows("Your mastery of type 1 of the NUMBER PROBLEMS is now 17 %."));
    pane->send("\x1b");
    ASSERT_TRUE(shows("Total problems worked =  1"));

    pane->send("\r");  // FILE
    ASSERT_TRUE(shows("MY PROGRESS"));
    pane->send(up + "\r");
    ASSERT_TRUE(shows("PAGE 1 OF 2"));
    EXPECT_EQ(pane->row(1), " MY PROGRESS  -  Ben Ortiz                                          PAGE 1 OF 2");
    const std::string number = " NUMBER        1       1      0 %  ▓▓▓░░░░░░░░░░░░░░░░░  17 %           0:00:";
    EXPECT_EQ(pane->row(4).substr(0, number.size()), number) << pane->screen();
    EXPECT_EQ(pane->row(5), "               2       0        -  not started");
    pane->send("\r");
    ASSERT_TRUE(shows("PAGE 2 OF 2"));
    EXPECT_NE(pane->row(22).find("(this)          1         1       0 %"), std::string::npos) << pane->screen();
    pane->send("\x1b");
    ASSERT_TRUE(shows("Total problems worked =  1"));
    quitWithoutSaving();
    EXPECT_EQ(endStatus(), 0);
}

TEST_F(TutorSession, CtrlCAtTheNamePromptAndAtTheMainMenuAsksBeforeLeaving) {
    ASSERT_TRUE(start());
    pane->send("Jo\x03");
    ASSERT_TRUE(shows("ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO"));
    // Only RETURN and 1 count; RETURN stays.
    pane->send("x");
    pane->send("\r");
    ASSERT_TRUE(shows("please type"));
    EXPECT_EQ(screenText().find("ARE YOU SURE"), std::string::npos);
    enterName("Ann", "Lee");

    pane->send("\x1c");  // Ctrl-\ as well
    ASSERT_TRUE(shows("ARE YOU SURE YOU WISH TO QUIT"));
    pane->send("\r");
    ASSERT_TRUE(waitUntil([&] { return screenText().find("ARE YOU SURE") == std::string::npos; }));
    ASSERT_TRUE(shows("your last choice"));

    pane->send(down);
    pane->send("\r");  // into PARAMETERS
    ASSERT_TRUE(shows("CHANGE THE # SEED"));
    pane->send("\x03");
    ASSERT_TRUE(shows("ARE YOU SURE YOU WISH TO QUIT"));
    pane->send("1");
    ASSERT_TRUE(shows("PRESS ENTER TO END  -  1 to SAVE RESULTS TO DISK FIRST"));
    pane->send("\r");
    EXPECT_EQ(endStatus(), 0);
    EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
}

TEST_F(TutorSession, HangUpSavesUnsavedResultsUnderANewNameThatLoadsBack) {
    const std::string other = "\"Someone Else\"\r\nnot a score file\r\n";
    dir.write("Ann~1.ZOR", other);

    ASSERT_TRUE(start());
    enterName("Ann", "Lee");
    missOneProblem();
    ASSERT_EQ(::kill(pid(), SIGHUP), 0);
    EXPECT_EQ(endStatus(), 128 + SIGHUP);
    EXPECT_EQ(readFile(dir.file("Ann~1.ZOR")), other) << "an existing file is never replaced";
    ASSERT_TRUE(exists(dir.file("Ann~2.ZOR")));
    EXPECT_EQ(readFile(dir.file("Ann~2.ZOR")).rfind("Ann Lee\r\n", 0), 0u);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left: " << e.path();

    // The problem is in the history beside it, a whole line naming the student.
    const std::string history = readFile(dir.file("Ann~2.HIS"));
    EXPECT_EQ(history.rfind("A1\t", 0), 0u) << history;
    EXPECT_NE(history.find("\tAnn Lee\t1\t1\t0\t"), std::string::npos) << history;
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1);
    EXPECT_EQ(history.back(), '\n');

    // The next start tells of it; at the end of the name entry (typed in small letters)
    // the tutor offers to continue from it, and 1 takes it back.
    ASSERT_TRUE(start());
    EXPECT_NE(screenText().find("Ann~2.ZOR"), std::string::npos);
    EXPECT_NE(screenText().find("DISK SCORES - INPUT"), std::string::npos);
    pane->send("ann\r");
    ASSERT_TRUE(shows("Now please type in your LAST NAME"));
    pane->send("lee\r");
    ASSERT_TRUE(shows(" You typed in "));
    pane->send("\r");
    ASSERT_TRUE(shows("1 to CONTINUE from it   -   ENTER to START AFRESH")) << screenText();
    const std::string offer = screenText();
    EXPECT_NE(offer.find("\n  Ann Lee, a score file of yours is here: Ann~2.ZOR,\n"), std::string::npos) << offer;
    EXPECT_NE(offer.find("\n  with 1 problem worked, saved "), std::string::npos) << offer;
    pane->send("1");
    ASSERT_TRUE(shows("your last choice"));
    EXPECT_EQ(screenText().find("There has been an error"), std::string::npos);
    // The score sheet holds the loaded problem and the name as the file has it.
    pane->send("\r");
    ASSERT_TRUE(shows("SCORES  -  SCREEN"));
    pane->send("\r");
    ASSERT_TRUE(shows("For Ann Lee")) << screenText();
    EXPECT_NE(screenText().find("\n For # 1       0             1             0\n"), std::string::npos) << screenText();

    // With nothing unsaved, SIGTERM ends the tutor without a file.
    auto scoreFiles = [&] { return run({"sh", "-c", "cd " + shellQuote(dir.path()) + " && ls -A"}).output; };
    const std::string before = scoreFiles();
    ASSERT_EQ(::kill(pid(), SIGTERM), 0);
    EXPECT_EQ(endStatus(), 128 + SIGTERM);
    std::filesystem::remove(dir.file("rc"));
    EXPECT_EQ(scoreFiles(), before);
    EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
}

// The name typed at the foot of a long listing stays in its row: a name longer than the
// row's room shows its last characters there and moves nothing; Backspace brings the first
// ones back and the file gets the name typed.
TEST_F(TutorSession, ALongNameAtTheFootOfAListingMovesNothing) {
    for (int i = 0; i < 100; ++i) dir.write("F" + std::to_string(i) + ".TXT", "");
    ASSERT_TRUE(start());
    enterName("Ann", "Lee");
    pane->send("\r");
    ASSERT_TRUE(shows("DISK SCORES - OUTPUT"));
    for (int i = 0; i < 3; ++i) pane->send(down);
    pane->send("\r");
    ASSERT_TRUE(shows("TYPE the name and extension carefully"));
    ASSERT_TRUE(waitUntil([&] { return unreadInput(pid()) == 0; }));
    const std::string before = screenText();
    const size_t foot = before.rfind("TYPE the name");
    ASSERT_NE(foot, std::string::npos) << before;
    pane->send("ABCDEFGHIJKLMNOPQRSTU");
    ASSERT_TRUE(waitUntil([&] { return screenText().find("? FGHIJKLMNOPQRSTU\n") != std::string::npos; }))
        << screenText();
    EXPECT_EQ(screenText().substr(0, foot), before.substr(0, foot));
    for (int i = 0; i < 6; ++i) pane->send(del);
    ASSERT_TRUE(waitUntil([&] { return unreadInput(pid()) == 0; }));
    ASSERT_TRUE(waitUntil([&] { return screenText().find("? ABCDEFGHIJKLMNO\n") != std::string::npos; }))
        << screenText();
    EXPECT_EQ(screenText().substr(0, foot), before.substr(0, foot));
    pane->send("\r");
    ASSERT_TRUE(shows("The scores are saved in the file"));
    EXPECT_TRUE(exists(dir.file("ABCDEFGHIJKLMNO.ZOR")));
}

// The files of a Latin-1 locale built in the test's own directory; empty when localedef
// is missing.
std::string latin1Locales(const TempDir& dir) {
    const std::string path = dir.file("locales");
    std::filesystem::create_directories(path);
    auto r = run({"localedef", "-i", "en_US", "-f", "ISO-8859-1", path + "/en_US.ISO-8859-1"});
    return r.status == 0 || exists(path + "/en_US.ISO-8859-1/LC_CTYPE") ? path : std::string();
}

TEST_F(TutorSession, EightBitLocaleSendsNoControlCodesReadsLatin1AndIdles) {
    TempDir locales;
    const std::string locpath = latin1Locales(locales);
    ASSERT_FALSE(locpath.empty()) << "localedef could not build ISO-8859-1 (package locales)";
    ASSERT_TRUE(start(80, 25, "export LOCPATH=" + shellQuote(locpath) + " LANG=en_US.ISO-8859-1 TERM=xterm"));
    const std::string log = dir.file("output");
    pane->record(log);
    pane->send("\xc9mile\r");  // Émile, typed as Latin-1
    ASSERT_TRUE(shows("Now please type in your LAST NAME"));
    pane->send("\r");
    ASSERT_TRUE(shows(" You typed in "));
    pane->send("\r");
    ASSERT_TRUE(shows("your last choice"));
    pane->send(down);
    ASSERT_TRUE(waitUntil([&] { return unreadInput(pid()) == 0; }));

    // Boxes come from the terminal's line-drawing set (tmux keeps those cells as the
    // letters of the set), the sun glyphs as ASCII.
    auto rows = pane->rows();
    ASSERT_GE(rows.size(), 22u);
    EXPECT_EQ(rows[0].rfind("lqqq", 0), 0u) << rows[0];
    EXPECT_NE(rows[2].find("{ USE  ^ v to move }"), std::string::npos) << rows[2];
    EXPECT_NE(rows[21].find("mile, your last choice"), std::string::npos) << rows[21];

    // Idle: no CPU time over a second of waiting.
    const long ticks = cpuTicks(pid());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(cpuTicks(pid()), ticks);

    pane->send("\x1b");
    ASSERT_TRUE(shows("ARE YOU SURE"));
    pane->send("1");
    ASSERT_TRUE(shows("PRESS ENTER TO END"));
    pane->send("\r");
    EXPECT_EQ(endStatus(), 0);
    const std::string sent = readFile(log);
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.find('\xc9'), std::string::npos) << "the name was drawn in Latin-1";
    EXPECT_NE(sent.find("\x1b(0"), std::string::npos) << "the line-drawing set was used";
    for (size_t i = 0; i < sent.size(); ++i) {
        const auto b = static_cast<unsigned char>(sent[i]);
        ASSERT_FALSE(b >= 0x80 && b <= 0x9F) << "byte " << int(b) << " sent at " << i;
    }
}

// "C" locale on a terminal that shows UTF-8 (the common case over ssh): the terminal says so.
TEST_F(TutorSession, PlainCLocaleOnAUtf8TerminalKeepsTheGlyphs) {
    ASSERT_TRUE(start(80, 25, "export TERM=xterm LANG=C"));
    EXPECT_NE(pane->row(6).find("╔═══"), std::string::npos);
    EXPECT_EQ(pane->row(19).rfind("☼☼☼", 0), 0u);
}

TEST_F(TutorSession, TerminalTypeWithoutAnEntryFallsBackWhenTheTerminalAnswers) {
    ASSERT_TRUE(start(80, 25, "export TERM=no-such-terminal LANG=C.UTF-8"));
    EXPECT_NE(pane->row(6).find("╔═══"), std::string::npos);
    pane->send("\x03");
    ASSERT_TRUE(shows("ARE YOU SURE"));
}

TEST_F(TutorSession, CtrlZSuspendsAndFgRedraws) {
    std::string d = shellQuote(dir.path());
    pane = std::make_unique<TmuxPane>(80, 25, "cd " + d + " && exec env -i HOME=" + d +
                                                  " TERM=xterm LANG=C.UTF-8 PS1='SHELL> ' bash --norc --noprofile -i");
    ASSERT_TRUE(shows("SHELL>"));
    pane->send(shellQuote(program) + "\r");
    ASSERT_TRUE(shows("please type"));
    pane->send("Ann\x1a");
    ASSERT_TRUE(shows("Stopped"));
    EXPECT_EQ(pane->format("#{alternate_on}"), "0");
    pane->send("fg\r");
    ASSERT_TRUE(shows("please type"));
    ASSERT_TRUE(shows("? Ann"));
    pane->send("\r");
    ASSERT_TRUE(shows("Now please type in your LAST NAME"));
}

struct Refusal {
    const char* name;
    std::vector<std::string> environment;
    const char* says;
};

TEST(TutorRefusesUnfitTerminals, WithAMessageAndStatus1) {
    const std::string program = testsupport::builtProgram("tutor/VENTRIK").string();
    ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tutor/VENTRIK");
    const std::vector<Refusal> cases = {
        {"dumb", {"TERM=dumb", "LANG=C.UTF-8"}, "\"dumb\" (TERM) cannot place the cursor"},
        {"no entry, no answer", {"TERM=no-such-terminal", "LANG=C.UTF-8"}, "\"no-such-terminal\" (TERM) has no terminfo entry"},
        {"unset, no answer", {"LANG=C.UTF-8"}, "TERM is not set"},
    };
    for (const auto& c : cases) {
        CommandResult r = runOnSilentTerminal(program, c.environment);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << ": " << r.output;
        EXPECT_NE(r.output.find("TERM=xterm-256color"), std::string::npos) << c.name << ": says what to do";
    }
}

}  // namespace
