// The real terminal, keyboard, printer and program start, run in a tmux window through the
// key_echo test program.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/keys.hpp"
#include "process_helpers.hpp"
#include "support/built_programs.hpp"
#include "tmux_pane.hpp"

using namespace termtest;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizerHandlesSegv = true;  // the handler the terminal passes crashes on to
#else
constexpr bool sanitizerHandlesSegv = false;
#endif

// Fifteen characters of one cell each but two or three UTF-8 bytes, 42 bytes in all, so the tests
// pick them out by cell and not by byte offset.
const char* const glyphRow = "☼↑↓╔╗╚╝║═╠╣°²¼▓";

// Joins the text of up to `count` cells from column `from` (counted from 0). A row that ends early
// gives a shorter string, so a comparison fails instead of reading past the row.
std::string glyphs(const std::vector<PaneCell>& row, size_t from, size_t count) {
    std::string s;
    for (size_t i = from; i < from + count && i < row.size(); ++i) s += row[i].glyph;
    return s;
}

// cells() has already swapped the colours of reversed cells, so these two checks judge what the
// eye sees, whichever way the program asked for it.
bool isNormal(const PaneCell& c) { return isLightGrey(c.fg) && isBlack(c.bg); }
bool isReverse(const PaneCell& c) { return isBlack(c.fg) && isLightGrey(c.bg); }

// Each test gets a new directory and window. The usual order is start(), then key() or
// pane->send(), then checks on the screen, and for tests of the ending endStatus() before
// expectTerminalAsFound().
class KeyEcho : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on `program`
    // being set.
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        program = testsupport::builtProgram("tests/key_echo").string();
        ASSERT_FALSE(program.empty()) << testsupport::notBuilt("tests/key_echo");
    }

    // Starts the program in a window of its own, under a shell that keeps the terminal
    // modes from before and after it. `env` holds assignments for the program alone.
    bool start(const std::string& env = "", int width = 80, int height = 25) {
        std::string d = shellQuote(dir.path());
        // The order matters to the readers of these files. The status goes to rc.tmp and gets the
        // name rc only after "after" is written, so once rc exists both are complete. LC_ALL is
        // unset because it would override LANG, and core dumps are off for the crash tests. The
        // last sleep keeps the window open, so the screen can still be read once the program has
        // ended.
        std::string command = "cd " + d +
                              " && unset LC_ALL; export TERM=tmux-256color LANG=C.UTF-8; ulimit -c 0; "
                              "stty -g > before; " +
                              env + " KEY_ECHO_PID_FILE=" + d + "/pid " + shellQuote(program) +
                              "; echo $? > rc.tmp; stty -g > after; mv rc.tmp rc; echo ENDED; exec sleep 600";
        pane = std::make_unique<TmuxPane>(width, height, command);
        return pane->waitForText("READY");
    }

    // Rows are counted from 1 here, and 6 is the length of "COUNT ". Without that line the result
    // is -1, which is below every real count, so key() needs the program's own screen to be up
    // when it is called.
    int count() {
        std::string r = pane->row(21);
        return r.rfind("COUNT ", 0) == 0 ? std::atoi(r.c_str() + 6) : -1;
    }

    // Types a key and waits until the program has counted it; the codes it shows.
    std::string key(const std::string& bytes) {
        // The count is taken before the key is sent. Taken afterwards, it could already include
        // the key, and the wait would then run out.
        int before = count();
        pane->send(bytes);
        if (!waitUntil([&] { return count() > before; })) return "(no key arrived)";
        return pane->row(20);
    }

    // The program's id comes from the file it writes, because the window's own process is the
    // shell around it.
    int pid() {
        waitUntil([&] { return exists(dir.file("pid")); });
        return std::atoi(readFile(dir.file("pid")).c_str());
    }

    // The program's exit status as the shell saw it.
    int endStatus() {
        if (!waitUntil([&] { return exists(dir.file("rc")); })) return -1;
        return std::atoi(readFile(dir.file("rc")).c_str());
    }

    // Checks that the terminal is as the shell had it: modes, main screen, cursor, keypad
    // and colours.
    void expectTerminalAsFound() {
        // ENDED is printed after both mode files are written, so they can be compared from here
        // on.
        ASSERT_TRUE(pane->waitForText("ENDED"));
        EXPECT_EQ(readFile(dir.file("after")), readFile(dir.file("before")));
        EXPECT_EQ(pane->format("#{alternate_on}"), "0");
        EXPECT_EQ(pane->format("#{cursor_flag}"), "1");
        EXPECT_EQ(pane->format("#{keypad_cursor_flag}#{keypad_flag}"), "00");
        // The shell prints ENDED without choosing colours. A value of -1 means the default colour,
        // so anything else here is a colour the program left switched on.
        for (const auto& row : pane->cells()) {
            if (glyphs(row, 0, 5) != "ENDED") continue;
            EXPECT_EQ(row[0].fg, -1);
            EXPECT_EQ(row[0].bg, -1);
        }
    }

    // Members are destroyed in reverse order, so the window and its tmux server go before the
    // directory their processes write to.
    TempDir dir;
    std::string program;
    std::unique_ptr<TmuxPane> pane;
};

TEST_F(KeyEcho, GlyphsStandAtTheirCellsInFixedColours) {
    ASSERT_TRUE(start());
    auto cells = pane->cells();
    ASSERT_GE(cells.size(), 21u);

    // cells() counts from 0 and pane->row() from 1, so cells[17] is the row that other tests read
    // as row(18).
    EXPECT_EQ(glyphs(cells[17], 0, 15), glyphRow);
    for (size_t c = 0; c < 15; ++c) EXPECT_TRUE(isNormal(cells[17][c])) << "row 18 column " << c + 1;

    // The menu box and the title box beside it, drawn in reverse.
    EXPECT_EQ(cells[0][0].glyph, "╔");
    EXPECT_EQ(cells[0][44].glyph, "╗");
    EXPECT_EQ(cells[11][0].glyph, "╚");
    EXPECT_EQ(cells[0][46].glyph, "╔");
    EXPECT_EQ(cells[3][46].glyph, "╠");
    EXPECT_EQ(cells[3][79].glyph, "╣");
    EXPECT_EQ(glyphs(cells[2], 22, 3), "↑ ↓");
    EXPECT_TRUE(isReverse(cells[0][0]));

    // The highlight bar on the first item, and a band of reverse blanks.
    EXPECT_EQ(glyphs(cells[4], 5, 11), "   FIRST   ");
    // Columns 5 to 15 are the 11 cells of the bar: three blanks, FIRST and three blanks. The
    // blanks must be reversed too.
    for (size_t c = 5; c < 16; ++c) EXPECT_TRUE(isReverse(cells[4][c])) << "bar column " << c + 1;
    EXPECT_TRUE(isNormal(cells[5][5]));
    EXPECT_EQ(glyphs(cells[18], 0, 13), " REVERSE BAND");
    // The band's text is 13 cells long, so columns 13 to 29 check blanks that show by their
    // background alone.
    for (size_t c = 0; c < 30; ++c) EXPECT_TRUE(isReverse(cells[18][c])) << "band column " << c + 1;
    EXPECT_TRUE(isNormal(cells[19][0]));
}

TEST_F(KeyEcho, ArrowMovesTheBarAndOnlyTheBarChanges) {
    ASSERT_TRUE(start());
    auto before = pane->rows();
    EXPECT_EQ(key(terminfo("kcud1")), "KEY 0 80");
    auto cells = pane->cells();
    EXPECT_TRUE(isNormal(cells[4][8])) << "the first item is no longer highlighted";
    EXPECT_TRUE(isReverse(cells[5][8])) << "the second item is";
    auto after = pane->rows();
    // rows() carries text without colours, so equal rows mean that no character moved. The moved
    // bar shows only in the cells checked above.
    for (size_t r = 0; r < 18; ++r) EXPECT_EQ(after[r], before[r]) << "row " << r + 1;
}

TEST_F(KeyEcho, ArrowMoveSendsOnlyTheChangedCells) {
    ASSERT_TRUE(start());
    std::string log = dir.file("output");
    // Recording starts once the first full drawing is done, so the log holds just what the key
    // press causes.
    pane->record(log);
    EXPECT_EQ(key(terminfo("kcud1")), "KEY 0 80");
    // The bar's two rows and the two rows of key codes; the whole screen is over 2000 cells.
    size_t bytes = 0;
    // Output counts as settled when two polls in a row find the same size above zero. With sizes
    // 0, 120, 120 it stops at the third poll and `bytes` is 120.
    waitUntil([&] {
        size_t now = readFile(log).size();
        bool settled = now > 0 && now == bytes;
        bytes = now;
        return settled;
    });
    EXPECT_GT(bytes, 0u);
    EXPECT_LT(bytes, 400u);
}

TEST_F(KeyEcho, EveryKeyArrivesWithItsCode) {
    ASSERT_TRUE(start());
    // A null `shown` marks a function key, whose expected text is worked out in the loop below.
    struct Case {
        const char* name;
        std::string bytes;
        const char* shown;
    };
    std::vector<Case> cases = {
        {"RETURN", "\r", "KEY 13"},
        {"Backspace", terminfo("kbs"), "KEY 8"},
        {"Ctrl-H", "\b", "KEY 8"},
        {"Tab", "\t", "KEY 9"},
        {"ESC", "\x1b", "KEY 27"},
        {"a", "a", "KEY 97"},
        {"1", "1", "KEY 49"},
        {"e acute", "é", "KEY 130"},
        {"Up", terminfo("kcuu1"), "KEY 0 72"},
        {"Down", terminfo("kcud1"), "KEY 0 80"},
        {"Left", terminfo("kcub1"), "KEY 0 75"},
        {"Right", terminfo("kcuf1"), "KEY 0 77"},
        {"Home", terminfo("khome"), "KEY 0 71"},
        {"End", terminfo("kend"), "KEY 0 79"},
        {"PgUp", terminfo("kpp"), "KEY 0 73"},
        {"PgDn", terminfo("knp"), "KEY 0 81"},
        {"Ins", terminfo("kich1"), "KEY 0 82"},
        {"Del", terminfo("kdch1"), "KEY 0 83"},
    };
    // The key strings are asked from terminfo, so they are the ones that belong to the TERM value
    // start() sets.
    for (int f = 1; f <= 10; ++f)
        cases.push_back({"F-key", terminfo("kf" + std::to_string(f)), nullptr});
    int f = 0;
    for (const auto& c : cases) {
        // An empty string would send nothing, and key() would wait its full time and report a
        // missing key instead of the missing capability.
        ASSERT_FALSE(c.bytes.empty()) << c.name << " has no terminfo string";
        // `f` moves on only for the function keys: F1 expects "KEY 0 59" and F10, with f at 9,
        // "KEY 0 68".
        std::string expected = c.shown ? c.shown : "KEY 0 " + std::to_string(59 + f++);
        // key() waits until each key is counted before the next is sent, so ESC cannot run
        // together with the "a" after it into one escape sequence.
        EXPECT_EQ(key(c.bytes), expected) << c.name;
    }
}

TEST_F(KeyEcho, LetterWithoutCodePage437CodeArrivesAsALetterNotKept) {
    ASSERT_TRUE(start());
    EXPECT_EQ(key("ł"), "KEY 0 " + std::to_string(common::keys::scanLackingLetter));
    // A plain key straight afterwards shows that nothing of the two-byte letter is left over to
    // spoil the next key.
    EXPECT_EQ(key("z"), "KEY 122");
}

TEST_F(KeyEcho, EscapeArrivesPromptly) {
    ASSERT_TRUE(start());
    // The measured time includes the tmux commands and the polling inside key(), which is why the
    // limit is far above the decoder's wait yet well below a second.
    auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(key("\x1b"), "KEY 27");
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    // The decoder's own wait is 25 ms; without a short one it is a whole second.
    EXPECT_LT(ms.count(), 400) << "ESC took " << ms.count() << " ms";
}

TEST_F(KeyEcho, WiderWindowShowsTheScreenTopLeftWithTheBorderBeside) {
    ASSERT_TRUE(start("", 100, 30));
    auto cells = pane->cells();
    ASSERT_GE(cells.size(), 30u);
    EXPECT_EQ(glyphs(cells[17], 0, 15), glyphRow);
    // Reverse was selected, so the border is light grey.
    ASSERT_GE(cells[0].size(), 100u);
    // Columns 80 to 99 lie beside the 80-column screen and row index 27 lies below its 25 rows,
    // while cells[19][0] is inside it and must stay black.
    EXPECT_TRUE(isLightGrey(cells[0][80].bg));
    EXPECT_TRUE(isLightGrey(cells[0][99].bg));
    ASSERT_GE(cells[27].size(), 1u);
    EXPECT_TRUE(isLightGrey(cells[27][0].bg));
    EXPECT_TRUE(isBlack(cells[19][0].bg));
}

TEST_F(KeyEcho, SmallWindowAsksForMoreRoomAndComesBackWhole) {
    ASSERT_TRUE(start());
    EXPECT_EQ(key("a"), "KEY 97");
    auto before = pane->rows();
    pane->resize(70, 20);
    EXPECT_TRUE(pane->waitForText("too small"));
    EXPECT_TRUE(pane->waitForText("80 columns wide and 24 rows high"));
    // Keys typed at the notice drive nothing: they are read and dropped.
    pane->send("xyz\r");
    // The resize must wait until the typed keys are read. Otherwise they could still be queued
    // when the screen returns and arrive as real keys.
    EXPECT_TRUE(waitUntil([&] { return unreadInput(pid()) == 0; }));
    pane->resize(80, 25);
    ASSERT_TRUE(pane->waitForText("READY"));
    EXPECT_EQ(pane->rows(), before);
    EXPECT_EQ(key("b"), "KEY 98");
    // Only "a" and "b" count. The four keys typed at the notice would have made it 6.
    EXPECT_EQ(count(), 2);
}

// One way for the program to end, with `name` used as the last part of the test's name.
struct Ending {
    const char* name;
    int signal;  // 0: the program's own end (Ctrl-Q)
};

class KeyEchoEnding : public KeyEcho, public ::testing::WithParamInterface<Ending> {};

TEST_P(KeyEchoEnding, LeavesTheTerminalAsFound) {
    ASSERT_TRUE(start());
    // Checked first so that the "0" found at the end shows a real switch back to the main screen.
    ASSERT_EQ(pane->format("#{alternate_on}"), "1");
    int sig = GetParam().signal;
    if (sig == 0) {
        pane->send("\x11");
    } else {
        ASSERT_EQ(::kill(pid(), sig), 0);
    }
    int status = endStatus();
    if (sig == SIGSEGV && sanitizerHandlesSegv) {
        EXPECT_NE(status, 0) << "the sanitizer's handler ends the program after ours";
    } else {
        // A shell reports a program ended by a signal as 128 plus its number, so SIGTERM (15)
        // gives 143.
        EXPECT_EQ(status, sig == 0 ? 0 : 128 + sig);
    }
    expectTerminalAsFound();
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyEchoEnding,
                         ::testing::Values(Ending{"normal", 0}, Ending{"SIGTERM", SIGTERM}, Ending{"SIGHUP", SIGHUP},
                                           Ending{"SIGSEGV", SIGSEGV},
                                           Ending{"SIGABRT", SIGABRT}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl-C, Ctrl-\ and SIGINT ask the program to quit; it decides, and here it stays.
TEST_F(KeyEcho, InterruptsAreQuitRequestsNotAnEnd) {
    ASSERT_TRUE(start());
    EXPECT_EQ(key("\x03"), "QUIT REQUEST");
    // This key replaces the text in row 20, so the next QUIT REQUEST cannot be the earlier one
    // still standing there.
    EXPECT_EQ(key("a"), "KEY 97");
    EXPECT_EQ(key("\x1c"), "QUIT REQUEST");
    // Signals sent with kill() do not pass through key(), so the count is followed by hand. If it
    // is 3 here, SIGINT makes it 4 and SIGQUIT must make it 5, hence `before + 1` below.
    int before = count();
    ASSERT_EQ(::kill(pid(), SIGINT), 0);
    EXPECT_TRUE(waitUntil([&] { return count() > before; }));
    EXPECT_EQ(pane->row(20), "QUIT REQUEST");
    ASSERT_EQ(::kill(pid(), SIGQUIT), 0);
    EXPECT_TRUE(waitUntil([&] { return count() > before + 1; }));
    pane->send("\x11");
    EXPECT_EQ(endStatus(), 0);
    expectTerminalAsFound();
}

TEST_F(KeyEcho, StartsAnotherProgramWithoutArgumentsAfterGivingTheTerminalBack) {
    // A copy of the program beside a probe that records the terminal it finds.
    std::filesystem::create_directory(dir.file("bin"));
    std::filesystem::copy_file(program, dir.file("bin/key_echo"));
    // start() builds its command from `program`, so the copy must be in place and named before it
    // is called.
    program = dir.file("bin/key_echo");
    std::string d = shellQuote(dir.path());
    // The probe prints PROBE after it has written both files, so waiting for that text is enough
    // before reading them. Its sleep keeps the window as the probe found it.
    dir.write("bin/probe",
              "#!/bin/sh\nstty -g > " + d + "/probe-modes\necho \"$#\" > " + d + "/probe-args\necho PROBE\nexec sleep 600\n",
              true);

    ASSERT_TRUE(start("KEY_ECHO_START=probe"));
    pane->send("\x12");
    ASSERT_TRUE(pane->waitForText("PROBE"));
    EXPECT_EQ(readFile(dir.file("probe-args")), "0\n");
    EXPECT_EQ(readFile(dir.file("probe-modes")), readFile(dir.file("before")));
    EXPECT_EQ(pane->format("#{alternate_on}"), "0");
    EXPECT_EQ(pane->format("#{cursor_flag}#{keypad_cursor_flag}"), "10");
}

TEST_F(KeyEcho, StartsItselfAgainAndTheNewRunOwnsTheTerminal) {
    ASSERT_TRUE(start());
    pane->send("\x12");
    ASSERT_TRUE(pane->waitForText("GENERATION 2"));
    EXPECT_EQ(pane->row(18), glyphRow);
    EXPECT_EQ(key("x"), "KEY 120");
    pane->send("\x11");
    EXPECT_EQ(endStatus(), 0);
    // The modes are compared with those saved before the first run, so the second run has to hand
    // back the shell's settings and not those of its predecessor.
    expectTerminalAsFound();
}

TEST_F(KeyEcho, MissingProgramGives53AndTheScreenStays) {
    ASSERT_TRUE(start("KEY_ECHO_START=no_such_program"));
    pane->send("\x12");
    ASSERT_TRUE(pane->waitForText("START ERROR 53"));
    // Still on the alternate screen with the glyph row in place: a name that cannot be found costs
    // the user nothing on the screen.
    EXPECT_EQ(pane->format("#{alternate_on}"), "1");
    EXPECT_EQ(pane->row(18), glyphRow);
    EXPECT_EQ(key("x"), "KEY 120");
}

TEST_F(KeyEcho, FailedStartTakesTheTerminalBack) {
    // The file passes the checks but is no program, so the start fails after the terminal
    // was given up.
    std::filesystem::create_directory(dir.file("bin"));
    std::filesystem::copy_file(program, dir.file("bin/key_echo"));
    program = dir.file("bin/key_echo");
    dir.write("bin/broken", "\x01\x02 not a program\n", true);
    ASSERT_TRUE(start("KEY_ECHO_START=broken"));
    pane->send("\x12");
    ASSERT_TRUE(pane->waitForText("START ERROR 75"));
    EXPECT_EQ(pane->format("#{alternate_on}"), "1");
    EXPECT_EQ(pane->row(18), glyphRow);
    EXPECT_TRUE(isReverse(pane->cells()[4][8])) << "the screen came back whole, colours too";
    // An arrow key arriving at once with its code shows that keys are again read one by one, not
    // held back until a line ends.
    EXPECT_EQ(key(terminfo("kcuu1")), "KEY 0 72");
    EXPECT_EQ(key("\r"), "KEY 13");
    // And it is given back again at the end.
    ASSERT_EQ(::kill(pid(), SIGTERM), 0);
    EXPECT_EQ(endStatus(), 128 + SIGTERM);
    expectTerminalAsFound();
}

TEST_F(KeyEcho, StandInSpoolerReceivesTheJob) {
    TempDir stub;
    std::string d = shellQuote(stub.path());
    stub.write("lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + d + "/args\ncat > " + d + "/job\n", true);
    // The stub's directory comes first in PATH, so its lp is found before any installed one.
    // "$PATH" is left for the window's shell to expand.
    ASSERT_TRUE(start("PATH=" + d + ":\"$PATH\""));
    pane->send("\x10");
    // The stub's files are read only after the program reports the job as done.
    ASSERT_TRUE(pane->waitForText("PRINTED"));
    EXPECT_EQ(readFile(stub.file("job")), "PRINT TEST ° ²\r\n");
    // The page options, one argument a line: 12 characters and 8 lines to the inch, margins in points.
    EXPECT_EQ(readFile(stub.file("args")),
              "-o\ncpi=12\n-o\nlpi=8\n-o\npage-left=54\n-o\npage-right=54\n-o\npage-top=90\n-o\npage-bottom=90\n");
    EXPECT_EQ(pane->row(18), glyphRow) << "the spooler wrote nothing on the screen";
}

TEST_F(KeyEcho, FailingSpoolerGives25) {
    TempDir stub;
    // This stub complains on standard error, which would land in the window if the program let it
    // through.
    stub.write("lp", "#!/bin/sh\necho 'lp: Error - no default destination available.' >&2\nexit 1\n", true);
    ASSERT_TRUE(start("PATH=" + shellQuote(stub.path()) + ":\"$PATH\""));
    pane->send("\x10");
    ASSERT_TRUE(pane->waitForText("PRINT ERROR 25"));
    EXPECT_EQ(pane->row(18), glyphRow) << "the spooler's message stayed off the screen";
}

}  // namespace
