/*
 * Drives a console through scripted keys, an in-memory disk and a set clock, and compares what it
 * returns and draws. Keys, files and clock readings are put into the fixture before the call that
 * uses them, because a read takes keys already queued and throws when they run out. What a channel
 * writes is looked for on the disk only after the channel is closed or the program ended. Each
 * case builds its own console, so no cursor, open channel or file carries over to the next.
 */
#include "common/console/console.hpp"

#include <gtest/gtest.h>

#include "common/errors.hpp"
#include "support/console_fixture.hpp"
#include "common/keys.hpp"

using namespace common;

namespace {
// Gives the number of the ProgramError that f raises, or 0 when f returns normally, so an expected
// error that never comes shows as a mismatch with 0. Exceptions of other types are not caught
// here.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ProgramError& e) {
        return e.number();
    }
    return 0;
}
}  // namespace

// Blanks around an unquoted item are dropped and those inside quotes kept. A missing closing quote
// is accepted, and blanks may follow a closing one.
TEST(InputLine, ItemRules) {
    struct Case { std::string typed; std::string item; };
    const Case cases[] = {
        {"SMITH", "SMITH"},
        {"   Ann Lee   ", "Ann Lee"},
        {"\"  quoted, name \"", "  quoted, name "},
        {"\"open quote", "open quote"},
        {"", ""},
        {"     ", ""},
        {"\"x\"   ", "x"},
    };
    for (const auto& c : cases) {
        HeadlessConsole h;
        h.keys.line(c.typed);
        EXPECT_EQ(h.console.inputLine(""), c.item) << c.typed;
        // Nothing may stay queued, or the next question would be answered by the rest of this
        // line.
        EXPECT_EQ(h.keys.pending(), 0u);
    }
}

// Even "5," is refused, though nothing follows its comma. The refused line stays on row 20, and
// the prompt is asked again from column 1 of row 22, not from column 3 where it first stood.
TEST(InputLine, CommaOrTextAfterAQuoteIsAskedAgain) {
    for (std::string bad : {"SMITH, JOHN", "\"a\"b", "5,"}) {
        HeadlessConsole h;
        h.console.moveCursor(20, 3);
        h.keys.line(bad);
        h.keys.line("OK");
        EXPECT_EQ(h.console.inputLine("NAME"), "OK");
        EXPECT_EQ(h.row(20), "  NAME? " + bad);
        EXPECT_EQ(h.row(21), "Redo from start");
        EXPECT_EQ(h.row(22), "NAME? OK");
        EXPECT_EQ(h.screen().cursorRow(), 23);
        EXPECT_EQ(h.screen().cursorColumn(), 1);
    }
}

TEST(InputLine, EchoBackspaceAndLimit) {
    HeadlessConsole h;
    h.console.moveCursor(20, 3);
    h.keys.type("abx");
    h.keys.key("\b");
    h.keys.extended(common::keys::scanLeft);  // Left: no effect
    h.keys.type("c");
    h.keys.enter();
    EXPECT_EQ(h.console.inputLine(""), "abc");
    EXPECT_EQ(h.row(20), "  ? abc");

    // Of 300 typed characters the first 255 are kept. The rest are dropped, yet Enter after them
    // still ends the line.
    HeadlessConsole g;
    g.keys.type(std::string(300, '7'));
    g.keys.enter();
    EXPECT_EQ(g.console.inputLine(""), std::string(255, '7'));
}

namespace {
// A screen whose every row is marked, so that a move or an overwrite shows.
void markRows(HeadlessConsole& h) {
    // Row 1 is filled with 'A', row 2 with 'B' and so on to 'X' on row 24, so a row that scrolled
    // shows its neighbour's letter.
    for (int r = 1; r <= 24; ++r)
        h.console.printAt(r, 1, std::string(80, static_cast<char>('A' + r - 1)), common::Ending::None);
}
}  // namespace

// The typed line stays in its field, from after the prompt to column 79: a longer line
// shows its last characters, and no row around it moves or changes.
TEST(InputLine, ALongLineOrAPasteStaysInItsField) {
    // The digits come after the first 255 characters, so they would show in the result or on the
    // row if the paste's end were taken.
    const std::string pasted = std::string(1990, 'x') + "0123456789";
    struct Case {
        std::string name;
        int row, column;
        std::string prompt, keys;
        int erased;
        std::string result, shown;  // the text read; what stands on its row from the prompt on
    };
    // This prompt has 61 characters and "? " brings it to 63, so the field is columns 64 to 79, 16
    // wide. Of the 21 letters A to U the last 16, F to U, are shown; after six erasures the 15
    // left fit again and one blank follows them.
    const std::string prompt = "TYPE the name and extension carefully - PRESS ENTER TO LEAVE ";
    const Case cases[] = {
        {"short", 10, 3, "", "abc", 0, "abc", "? abc"},
        {"a 2,000-character paste, 255 taken", 10, 3, "", pasted, 0, std::string(255, 'x'),
         "? " + std::string(75, 'x')},
        {"longer than the field", 12, 1, prompt, "ABCDEFGHIJKLMNOPQRSTU", 0, "ABCDEFGHIJKLMNOPQRSTU",
         prompt + "? FGHIJKLMNOPQRSTU"},
        {"erased back into the field", 12, 1, prompt, "ABCDEFGHIJKLMNOPQRSTU", 6, "ABCDEFGHIJKLMNO",
         prompt + "? ABCDEFGHIJKLMNO "},
        {"all erased", 12, 1, prompt, std::string(170, 'z'), 170, "", prompt + "? " + std::string(16, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessConsole h;
        markRows(h);
        h.console.moveCursor(c.row, c.column);
        h.keys.type(c.keys);
        for (int i = 0; i < c.erased; ++i) h.keys.key("\b");
        h.keys.enter();
        EXPECT_EQ(h.console.inputLine(c.prompt), c.result);
        // The expected row starts as all marks and only the cells of the prompt and field are
        // replaced. Column 80 therefore has to keep its mark even when the field is full.
        std::string marked = std::string(80, static_cast<char>('A' + c.row - 1));
        marked.replace(static_cast<size_t>(c.column - 1), c.shown.size(), c.shown);
        for (int r = 1; r <= 24; ++r)
            EXPECT_EQ(h.screen().rowText(r), r == c.row ? marked : std::string(80, static_cast<char>('A' + r - 1))) << r;
        EXPECT_EQ(h.screen().cursorRow(), c.row + 1);
        EXPECT_EQ(h.screen().cursorColumn(), 1);
    }
}

// A prompt that leaves no room on its row starts the field on the next one; Backspace
// works there as anywhere.
TEST(InputLine, APromptAtTheRowsEndStartsTheFieldBelow) {
    // From column 78 the "? " takes columns 78 and 79, leaving no field column before 80, so
    // typing starts on row 11.
    HeadlessConsole h;
    h.console.moveCursor(10, 78);
    h.keys.type("12345");
    for (int i = 0; i < 3; ++i) h.keys.key("\b");
    h.keys.enter();
    EXPECT_EQ(h.console.inputLine(""), "12");
    EXPECT_EQ(h.at(10, 78, 3), "?  ");
    EXPECT_EQ(h.row(11), "12");
}

// An empty key queue raises KeysExhausted instead of blocking, so a script with too few keys fails
// rather than hangs.
TEST(InputLine, WaitingWithoutKeysEndsTheScript) {
    HeadlessConsole h;
    EXPECT_THROW(h.console.inputLine(""), KeysExhausted);
}

TEST(Files, ReadItems) {
    HeadlessConsole h;
    // Unquoted text loses its leading blanks but keeps its trailing ones, and a quoted item keeps
    // its comma. The empty line is passed over on the way to -3.5, and the ",9" after that number
    // is skipped, so the next text is "last", which needs no line end.
    h.disk.files["S.ZOR"] = "  MARY JONES  \r\n\"SMITH, J\"\r\n12:00:00\r\n 5 \r\n 0 7\r\n\r\n-3.5,9\r\nlast";
    h.console.openFile("S.ZOR", "I", 1);
    EXPECT_EQ(h.console.readText(1), "MARY JONES  ");
    EXPECT_EQ(h.console.readText(1), "SMITH, J");
    EXPECT_EQ(h.console.readText(1), "12:00:00");
    EXPECT_EQ(h.console.readNumberItem(1), 5);
    EXPECT_EQ(h.console.readNumberItem(1), 0);  // the rest of its line is skipped
    EXPECT_EQ(h.console.readNumberItem(1), -3.5);
    EXPECT_EQ(h.console.readText(1), "last");
    EXPECT_EQ(errorOf([&] { h.console.readText(1); }), err::inputPastEnd);
    EXPECT_EQ(errorOf([&] { h.console.readNumberItem(1); }), err::inputPastEnd);
    h.console.closeFile(1);
    h.console.closeFile(1);  // closing a closed channel does nothing
}

TEST(Files, TextItemsRunToACommaAndNumbersToABlank) {
    HeadlessConsole h;
    h.disk.files["A"] = "one, two\r\n12abc 4\r\n";
    h.console.openFile("A", "I", 2);
    EXPECT_EQ(h.console.readText(2), "one");
    EXPECT_EQ(h.console.readText(2), "two");  // leading blanks skipped
    // The item is "12abc", up to the blank, and its value comes from the leading digits.
    EXPECT_EQ(h.console.readNumberItem(2), 12);
}

TEST(Files, OpenErrors) {
    HeadlessConsole h;
    EXPECT_EQ(errorOf([&] { h.console.openFile("MISSING.ZOR", "I", 1); }), err::fileNotFound);
    EXPECT_EQ(errorOf([&] { h.console.openFile("sub/X.ZOR", "O", 1); }), err::badFileName);
    EXPECT_EQ(errorOf([&] { h.console.openFile("", "O", 1); }), err::badFileName);
    EXPECT_EQ(errorOf([&] { h.console.openFile("X", "O", 0); }), err::badFileNumber);
    EXPECT_EQ(errorOf([&] { h.console.readText(3); }), err::badFileNumber);
    h.console.openFile("X", "O", 1);
    EXPECT_EQ(errorOf([&] { h.console.openFile("Y", "O", 1); }), err::fileAlreadyOpen);
    // The commit happens on closing, so a full disk is reported by closeFile. The channel is freed
    // all the same, and no file X appears.
    h.disk.failCommitWith = err::diskFull;
    EXPECT_EQ(errorOf([&] { h.console.closeFile(1); }), err::diskFull);
    EXPECT_FALSE(h.console.isOpen(1));
    EXPECT_EQ(h.disk.files.count("X"), 0u);
}

TEST(Files, EndProgramClosesEverything) {
    HeadlessConsole h;
    h.console.openFile("X", "O", 1);
    printText(h.console.channel(1), "kept", Ending::LineEnd);
    // ProgramEnd is thrown even on a normal end; the open channel must be committed on the way, or
    // "kept" would be lost.
    EXPECT_THROW(h.console.endProgram(), ProgramEnd);
    EXPECT_EQ(h.disk.files["X"], "kept\r\n");
}

TEST(Listing, EntriesFourToARowThenFreeSpace) {
    HeadlessConsole h;
    h.disk.files = {{"A.ZOR", ""}, {"BOB.ZOR", ""}, {"CAROLINE.ZOR", ""}, {"D.ZOR", ""}, {"E.ZOR", ""},
                    {"notes.txt", ""}, {"README", ""}};
    h.disk.directories = {"OLD.ZOR"};
    h.disk.free = 1234567;
    h.console.moveCursor(1, 1);
    h.console.listFiles("*.ZOR");
    EXPECT_EQ(h.row(1), "/home/student");
    // A cell has 18 columns: the name padded to 8, the extension in 4, then "<DIR>" or five
    // blanks, and a blank between cells. The folder comes before the files.
    EXPECT_EQ(h.row(2), "OLD     .ZOR<DIR> A       .ZOR      BOB     .ZOR      CAROLINE.ZOR");
    EXPECT_EQ(h.row(3), "D       .ZOR      E       .ZOR");
    EXPECT_EQ(h.row(4), " 1234567 Bytes free");
    EXPECT_EQ(h.screen().cursorRow(), 4);
    // The free-space text is 19 characters long and its row is not ended, so the cursor waits in
    // column 20.
    EXPECT_EQ(h.screen().cursorColumn(), 20);

    HeadlessConsole all;
    all.disk.files = {{"README", ""}, {"notes.txt", ""}};
    // "*.*" also takes names without a dot, such as README.
    all.console.listFiles("*.*");
    EXPECT_EQ(all.row(2), "README            notes   .txt");
}

TEST(Listing, FourEntriesLeaveNoEmptyRow) {
    HeadlessConsole h;
    h.disk.files = {{"A.ZOR", ""}, {"B.ZOR", ""}, {"C.ZOR", ""}, {"D.ZOR", ""}};
    h.console.listFiles("*.ZOR");
    // Four entries fill row 2 exactly; a second line end after them would push this text to row 4.
    EXPECT_EQ(h.row(3), " 1048576 Bytes free");
}

TEST(Listing, LongNamesAreCutToTheirCells) {
    HeadlessConsole l;
    l.disk.directories = {"OLDSCORESFOLDER.ZOR"};
    l.disk.files = {{"A.ZOR", ""},
                    {"MATHSCORES2026.ZOR", ""},
                    {std::string(120, 'X') + ".ZOR", ""},
                    {"ABCDEFGHIJKLM.ZOR", ""},
                    {"README-FOR-THE-CLASS", ""},
                    {"\x90L\x90VE-DUPONT-MARTIN.ZOR", ""},
                    {"Z.ZOR", ""}};
    l.disk.free = 99;
    l.console.moveCursor(1, 1);
    l.console.listFiles("*.*");
    // Every entry keeps its 18 columns, four to a row: a cut name ends in '~' and its extension.
    EXPECT_EQ(l.row(2), "OLDSCOR~.ZOR<DIR> A       .ZOR      ABCDEFGHIJKLM.ZOR MATHSCORES20~.ZOR");
    EXPECT_EQ(l.row(3), "README-FOR-THE-C~ XXXXXXXXXXXX~.ZOR Z       .ZOR      \x90L\x90VE-DUPONT~.ZOR");
    EXPECT_EQ(l.row(4), " 99 Bytes free");
    EXPECT_EQ(l.row(5), "");

    // A folder's path longer than its row is shown by its end; the entries stay on row 2.
    const std::string deep = "/home/" + std::string(90, 'p') + "/class-7b", fits = "/" + std::string(78, 'q');
    // A row takes 79 characters: the 79-character path is shown whole, while the 105-character one
    // becomes "..." and its last 76.
    for (const auto& [folder, shown] : {std::pair{deep, "..." + std::string(67, 'p') + "/class-7b"}, std::pair{fits, fits}}) {
        HeadlessConsole f;
        f.disk.files = {{"A.ZOR", ""}};
        f.disk.directory = folder;
        f.console.moveCursor(1, 1);
        f.console.listFiles("*.ZOR");
        EXPECT_EQ(f.row(1), shown);
        EXPECT_EQ(f.row(2), "A       .ZOR");
    }

    // The extension survives a cut only if at least one character of the name fits before '~'.
    // "TWELVECHARS.Z" in 12 gives 9 + 1 + 2 characters, but "AB.ZOR" in 5 has no room for that and
    // is cut as plain text.
    struct Case { std::string name; size_t width; std::string shown; };
    const Case cases[] = {
        {"SHORT.ZOR", 12, "SHORT.ZOR"},   {"TWELVECHARS.Z", 13, "TWELVECHARS.Z"},
        {"TWELVECHARS.Z", 12, "TWELVECHA~.Z"}, {"NAME.LONGEXT", 8, "NAME.LO~"},
        {".HIDDENNAME", 6, ".HIDD~"},      {"AB.ZOR", 5, "AB.Z~"},
        {"ABCDEF", 1, "~"},                {"ABCDEF", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cutName(c.name, c.width), c.shown) << c.name << " in " << c.width;
}

TEST(Listing, NothingMatchingRaises53AfterTheDirectoryLine) {
    HeadlessConsole h;
    h.disk.files = {{"a.zor", ""}};
    // Matching is case-sensitive: "a.zor" does not answer to "*.ZOR".
    EXPECT_EQ(errorOf([&] { h.console.listFiles("*.ZOR"); }), err::fileNotFound);
    EXPECT_EQ(h.row(1), "/home/student");
}

TEST(Clock, DateAndTimeRounding) {
    // The time is rounded to the nearest second, with half a second going up, and the carry runs
    // through minutes and hours. It stops at the day: 23:59:59.6 reads "24:00:00" and the date
    // stays 12-31.
    struct Case { ClockReading r; const char* date; const char* time; };
    const Case cases[] = {
        {{1991, 3, 14, 9, 26, 53, 0}, "03-14-1991", "09:26:53"},
        {{2026, 12, 22, 9, 26, 53, 490000}, "12-22-2026", "09:26:53"},
        {{2026, 12, 22, 9, 26, 53, 500000}, "12-22-2026", "09:26:54"},
        {{2026, 12, 22, 9, 59, 59, 700000}, "12-22-2026", "10:00:00"},
        {{2026, 12, 31, 23, 59, 59, 600000}, "12-31-2026", "24:00:00"},
    };
    for (const auto& c : cases) {
        HeadlessConsole h;
        h.clock.reading = c.r;
        EXPECT_EQ(h.console.dateText(), c.date);
        EXPECT_EQ(h.console.timeText(), c.time);
    }
}
