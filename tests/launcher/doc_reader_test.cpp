/*
 * Runs the documentation reader on a headless console, with keys queued beforehand and the screen
 * read back afterwards. When the queue is empty the console throws KeysExhausted, which ends the
 * reader's loop and leaves its last screen standing for the checks. Reader ties a console to a
 * text whose lines carry their own numbers, so the scroll position can be read straight off the
 * screen. The later tests reach the reader through the launcher's menu instead, to check the
 * colours and rows that pass between the two screens.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "common/version.hpp"
#include "launcher/launcher.hpp"
#include "support/console_fixture.hpp"
#include "common/keys.hpp"

using namespace launcher;

namespace {

// Lines that name their own number: "line 001" and so on, padded to 78 columns.
std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "line %03d", i);
        std::string line(text);
        line.resize(78, '.');
        lines.push_back(line);
    }
    return lines;
}

// The default of 264 lines puts the last possible first line at 264 - 18 + 1 = 247, the bottom
// position in the tests below.
struct Reader {
    HeadlessConsole h;
    std::vector<std::string> lines;
    explicit Reader(int count = 264) : lines(numberedLines(count)) {}

    // Queue the keys before calling this. It expects the keys to run out, so a queued ESC that
    // makes the reader return would fail it.
    void read() { EXPECT_THROW(showDocumentation(h.console, lines), common::KeysExhausted); }
    // The number of the line shown at a window row (1 to 18).
    int lineAt(int windowRow) const { return std::stoi(h.at(2 + windowRow, 7, 3)); }
    // The first line shown, after checking that the window shows 18 lines in a row.
    int top() const {
        // Needs a text of at least 18 lines: std::stoi throws on a blank row.
        int t = lineAt(1);
        for (int i = 2; i <= 18; ++i) EXPECT_EQ(lineAt(i), t + i - 1);
        return t;
    }
};

// An extended key arrives as a NUL followed by its scan code. The NUL is built with a count
// because a "\0" literal would convert to an empty string.
std::string ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

}  // namespace

TEST(DocumentationReader, FrameBannerAndHelpLine) {
    Reader r;
    r.read();
    // MERIDOX in columns 21 to 27, the version from column 46.
    std::string banner = std::string(20, ' ') + "MERIDOX" + std::string(18, ' ') + "VERSION " MERIDOX_VERSION;
    banner.resize(80, ' ');
    EXPECT_EQ(r.h.screen().rowText(1), banner);
    EXPECT_EQ(r.h.screen().rowText(2), std::string(80, '\xB2'));
    for (int row = 3; row <= 20; ++row) {
        EXPECT_EQ(r.h.cell(row, 1).ch, 0xB2) << row;
        EXPECT_EQ(r.h.cell(row, 80).ch, 0xB2) << row;
        EXPECT_TRUE(r.h.isReverse(row, 1));
        EXPECT_TRUE(r.h.isNormal(row, 2));
        // The text fills columns 2 to 79 between the frame's two edges, and screen row 3 holds
        // line index 0.
        EXPECT_EQ(r.h.at(row, 2, 78), r.lines[static_cast<size_t>(row - 3)]);
    }
    EXPECT_EQ(r.h.screen().rowText(21), std::string(80, '\xB2'));
    EXPECT_EQ(r.h.screen().rowText(22),
              "  PRESS HOME OR END      USE \x18 OR \x19 ONE LINE     PG UP or PG DN     ESC to end  ");
    for (int col : {1, 40, 80}) {
        EXPECT_TRUE(r.h.isReverse(1, col));
        EXPECT_TRUE(r.h.isReverse(22, col));
    }
    EXPECT_EQ(r.h.row(23), "");
    EXPECT_EQ(r.top(), 1);
}

TEST(DocumentationReader, WindowMovesByTheKeysTable) {
    const std::string home = ext(common::keys::scanHome), end = ext(common::keys::scanEnd), pgUp = ext(common::keys::scanPageUp), pgDn = ext(common::keys::scanPageDown), up = ext(common::keys::scanUp),
                      down = ext(common::keys::scanDown);
    auto times = [](int n, const std::string& k) { return std::vector<std::string>(static_cast<size_t>(n), k); };
    // The first list is taken by value, so appending to it leaves the caller's list alone.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        int top;
    };
    // A page is 18 lines, and the first line shown is held between 1 and 247. From 240, page down
    // would give 258 and stops at 247; from 229 it lands on 247 exactly; from 228 it reaches 246
    // with no clamping. The capital letters act like the extended keys with the same code: O, H,
    // H, I, Q, P, G, Q goes 247, 246, 245, 227, 245, 246, 1, 19. Small letters do nothing.
    const std::vector<Case> cases = {
        {"first screen", {}, 1},
        {"down", {down}, 2},
        {"up at the top", {up}, 1},
        {"end", {end}, 247},
        {"down at the bottom", {end, down}, 247},
        {"up from the bottom", {end, up}, 246},
        {"home from the bottom", {end, home}, 1},
        {"page down", {pgDn}, 19},
        {"page up from 10", join(times(9, down), {pgUp}), 1},
        {"page up from 30", join(times(29, down), {pgUp}), 12},
        {"page down from 240", join({end}, join(times(7, up), {pgDn})), 247},
        {"page down from 229", join({end}, join(times(18, up), {pgDn})), 247},
        {"page down from 228", join({end}, join(times(19, up), {pgDn})), 246},
        {"page up at the top", {pgUp}, 1},
        {"G O I Q H P", {"O", "H", "H", "I", "Q", "P", "G", "Q"}, 19},
        {"O then G", {"O", "G"}, 1},
        {"I from the bottom", {"O", "I"}, 229},
        {"other keys redraw only", {down, down, "g", "o", "x", "1", "\r", ext(common::keys::scanLeft), ext(common::keys::scanRight)}, 3},
    };
    for (const auto& c : cases) {
        // A new console for each case, so that no keys or screen contents carry over.
        Reader r;
        for (const auto& k : c.keys) r.h.keys.key(k);
        r.read();
        EXPECT_EQ(r.top(), c.top) << c.what;
        // The frame is drawn once and never touched by the window.
        EXPECT_EQ(r.h.cell(20, 1).ch, 0xB2) << c.what;
        EXPECT_EQ(r.h.cell(3, 80).ch, 0xB2) << c.what;
        EXPECT_EQ(r.h.screen().rowText(21), std::string(80, '\xB2')) << c.what;
    }
}

TEST(DocumentationReader, TextsOfAWindowOrLessStayAtTheirFirstLine) {
    for (int count : {18, 5, 1, 0}) {
        Reader r(count);
        // These are the character codes of O, Q, P, I, H, G and O, the letters of the table above,
        // sent as extended keys. The last O asks for the end of the text, where a count below 18
        // would give a first line below 1 if it were not held there.
        for (int code : {79, 81, 80, 73, 72, 71, 79}) r.h.keys.key(ext(code));
        r.read();
        // Goes row by row with lineAt instead of top(), because rows past the end of a short text
        // are blank and hold no number.
        for (int row = 1; row <= 18; ++row) {
            if (row <= count)
                EXPECT_EQ(r.lineAt(row), row) << count << " lines, row " << row;
            else
                EXPECT_EQ(r.h.at(2 + row, 2, 78), std::string(78, ' ')) << count << " lines, row " << row;
            EXPECT_EQ(r.h.cell(2 + row, 80).ch, 0xB2) << count << " lines, row " << row;
        }
    }
}

TEST(DocumentationReader, EscReturnsAndEveryCallStartsAtLineOne) {
    Reader r;
    r.h.keys.key(ext(common::keys::scanPageDown));
    r.h.keys.escape();
    showDocumentation(r.h.console, r.lines);  // returns on ESC
    // The reader leaves its last window on the screen when it returns, so the position can still
    // be read here.
    EXPECT_EQ(r.top(), 19);
    r.read();
    EXPECT_EQ(r.top(), 1);
}

TEST(DocumentationReader, OpensOnABlackScreenAlsoAfterTheBarWasMoved) {
    HeadlessConsole h;
    Launcher l(h.console, [] {});
    // The lines are set on the Launcher itself, so this test calls menuPass; runLauncher takes
    // just the console and the starter.
    l.docLines = numberedLines(40);
    h.keys.type("PH");  // down and back up: reverse is left selected
    h.keys.enter();
    EXPECT_THROW(menuPass(l), common::KeysExhausted);
    EXPECT_EQ(h.at(3, 2, 8), "line 001");
    // If the screen were cleared while reverse was still selected, these rows below the reader's
    // help line would show it.
    for (int row : {23, 24, 25}) EXPECT_TRUE(h.isNormal(row, 40)) << row;
    EXPECT_TRUE(h.isNormal(5, 40));
}

TEST(DocumentationReader, CtrlCAsksToQuitOverRowsClearedToTheLastColumn) {
    HeadlessConsole h;
    // RETURN opens entry 1, so the Ctrl-C that follows is read by the documentation reader and not
    // by the menu.
    h.keys.enter();
    h.keys.type("\x03");
    EXPECT_THROW(runLauncher(h.console, [] {}), common::KeysExhausted);
    // The keys run out at the question, which is why it is still on the screen.
    EXPECT_EQ(h.row(21), "   ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO");
    // Nothing of the documentation's frame or its key line is left beside the question.
    for (int row = 19; row <= 23; ++row) EXPECT_EQ(h.at(row, 78, 3).find_first_not_of(" \x0F"), std::string::npos) << row;
    for (int row : {20, 22}) EXPECT_EQ(h.row(row), "") << row;
}

TEST(DocumentationReader, EscBringsBackTheMenuWithEntryOneHighlighted) {
    HeadlessConsole h;
    h.keys.type("PPHH");  // around to entry 1 again through entries 3 and 2
    h.keys.enter();
    // Moves off the first window, so that ESC is pressed in the middle of the text.
    h.keys.key(ext(common::keys::scanPageDown));
    h.keys.escape();
    EXPECT_THROW(runLauncher(h.console, [] {}), common::KeysExhausted);
    EXPECT_EQ(h.at(5, 4, 32), "      READ   DOCUMENTATION      ");
    EXPECT_TRUE(h.isReverse(5, 4));
    for (int row : {6, 7, 8}) EXPECT_TRUE(h.isNormal(row, 4)) << row;
    EXPECT_EQ(h.row(14), noticeLines()[0]);
}
