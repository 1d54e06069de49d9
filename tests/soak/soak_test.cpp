// A long headless run of the tutor on a random stream of keys and typed lines: it must
// never crash, hang or let an exception escape, and it must still answer at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "support/console_fixture.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"

namespace {

size_t soakKeys() {
    const char* n = std::getenv("MERIDOX_SOAK_KEYS");
    return n ? static_cast<size_t>(std::strtoull(n, nullptr, 10)) : 20000;
}

// Keys weighted toward what moves the tutor on: RETURN, ESC, the arrows, digits, lines.
void randomKeys(common::ScriptedTerminal& keys, std::mt19937& rng, size_t count) {
    static const char* words[] = {"4", "10", "-3", "2.5", "SMITH", "A.ZOR", "B", "x,y", "\"q\"", "0",
                                  "1 2", "&H10", "1E40", "99999999", ".01", "ANN", "sub/X.ZOR", ""};
    std::uniform_int_distribution<int> pick(0, 99);
    size_t sent = 0;
    while (sent < count) {
        int p = pick(rng);
        if (p < 22) keys.enter();
        else if (p < 30) keys.escape();
        else if (p < 40) keys.extended(pick(rng) < 50 ? 72 : 80);
        else if (p < 50) keys.type("1");
        else if (p < 60) keys.type(std::string(1, static_cast<char>('0' + pick(rng) % 6)));
        else if (p < 68) {
            keys.line(words[static_cast<size_t>(pick(rng)) % std::size(words)]);
            sent += 3;
        } else if (p < 72) keys.key("\b");
        else if (p < 78) keys.extended(59 + pick(rng) % 30);
        else if (p < 90) keys.type(std::string(1, static_cast<char>(32 + pick(rng) % 95)));
        else keys.type(std::string(1, static_cast<char>(pick(rng) % 32)));
        ++sent;
    }
}

// Keys that a student who wants out would press: from any screen, they end the tutor.
void recoveryKeys(common::ScriptedTerminal& keys, std::mt19937& rng, size_t count) {
    std::uniform_int_distribution<int> pick(0, 9);
    for (size_t i = 0; i < count; ++i) {
        int p = pick(rng);
        if (p < 4) keys.escape();
        else if (p < 6) keys.type("1");
        else if (p < 9) keys.enter();
        else keys.type("0");
    }
}

struct SoakRun {
    int ended = 0;                 // tutors quit through the quit path
    size_t pendingAtLastEnd = 0;   // keys left when the last one was quit
};

// Runs tutors one after another until the keys run out.
SoakRun runUntilKeysEnd(HeadlessConsole& h) {
    SoakRun run;
    for (;;) {
        tutor::Tutor t(h.console);
        try {
            tutor::startTutor(t);
            ADD_FAILURE() << "startTutor returned";
            return run;
        } catch (const common::ProgramEnd&) {
            ++run.ended;
            run.pendingAtLastEnd = h.keys.pending();
        } catch (const common::KeysExhausted&) {
            return run;
        }
    }
}

}  // namespace

TEST(Soak, RandomKeysNeverBreakTheTutor) {
    const size_t count = soakKeys();
    constexpr size_t recovery = 20000;
    for (unsigned seed : {1u, 2u}) {
        HeadlessConsole h;
        h.disk.files["OLD.ZOR"] = "PAT\r\n01-01-2000\r\n10:00:00\r\n";
        std::mt19937 rng(seed);
        randomKeys(h.keys, rng, count / 2);
        recoveryKeys(h.keys, rng, recovery);
        SoakRun run = runUntilKeysEnd(h);
        // The tutor that was running when the random keys ended still answered: plain
        // keys brought it to its end.
        EXPECT_GT(run.ended, 0);
        EXPECT_LT(run.pendingAtLastEnd, recovery) << "seed " << seed;
        const auto& s = h.screen();
        EXPECT_GE(s.cursorRow(), 1);
        EXPECT_LE(s.cursorRow(), 25);
        EXPECT_EQ(s.viewportBottom(), 24) << "the viewport is always given back";
    }
}

TEST(Soak, FailingDevicesAreReportedNotFatal) {
    HeadlessConsole h;
    h.paper.failWith = 25;
    h.disk.failCommitWith = 61;
    std::mt19937 rng(7);
    randomKeys(h.keys, rng, soakKeys() / 4);
    recoveryKeys(h.keys, rng, 5000);
    runUntilKeysEnd(h);
    EXPECT_EQ(h.disk.files.size(), 0u) << "a failed save leaves no file";
    EXPECT_TRUE(h.paper.jobs.empty());
}
