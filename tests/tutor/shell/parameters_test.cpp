/*
 * Tests the screens that change the number seed, the sign mode, the power of ten and the learner's
 * name, by calling their functions without the main loop. With a full key script the function
 * returns and the settings are checked; with a short one it stops at a prompt, so that the screen
 * can be read. Seed, sign mode and power of ten depend on each other: a new value is taken only if
 * it works with the other two, so tests set those first. A new fixture has seed 10, power 0 and
 * sign mode 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/tutor/shell/shell_fixture.hpp"
#include "common/keys.hpp"

namespace tutor::testing {
namespace {

// Every parameter screen: the title box at row 6, column 22 and the message frame.
void expectParameterFrame(const ShellFixture& f) {
    // The two codes are the upper left and lower right corners of a double-line box in code page
    // 437, so the box runs from row 6, column 22 to row 17, column 55.
    EXPECT_EQ(f.h.cell(6, 22).ch, 0xC9);
    EXPECT_EQ(f.h.cell(17, 55).ch, 0xBC);
    EXPECT_EQ(f.h.at(7, 35, 7), "MERIDOX");
    // The two rules enclose message rows 20 to 22, where the prompts stand.
    EXPECT_EQ(f.h.at(19, 1, 79), f.t.strings.sunRule);
    EXPECT_EQ(f.h.at(23, 1, 79), f.t.strings.sunRule);
    EXPECT_EQ(f.row(5), "");
    // Refusals are written on row 18, so this helper fits only a screen where nothing has been
    // refused.
    EXPECT_EQ(f.row(18), "");
}

TEST(NumberSeed, AWorkingSeedIsTaken) {
    struct Case {
        const char* typed;
        float seed;
    };
    // Blanks inside a number are dropped, so "1 2" gives 12, and reading stops at the first
    // letter, so "7xyz" gives 7.
    for (Case c : {Case{"", 10}, Case{"45", 45}, Case{"2.5", 2.5f}, Case{"1 2", 12}, Case{"7xyz", 7}}) {
        ShellFixture f;
        // Starts away from 10, so that the empty line shows what RETURN does: it gives 10, not the
        // seed that was set before.
        f.t.settings.numberSeed = 45;
        f.h.keys.line(c.typed);
        changeNumberSeed(f.t);
        EXPECT_EQ(f.t.settings.numberSeed, c.seed) << c.typed;
        // An empty row 18 means that the seed was taken without a refusal.
        EXPECT_EQ(f.row(18), "");
    }
}

// A seed that can't give every problem is refused with the seeds that work; a negative one
// is an invalid entry. The prompt asks again until a working seed is typed.
TEST(NumberSeed, ASeedThatCannotWorkIsRefused) {
    struct Case {
        const char* typed;
        float powerOfTen;
        float signMode;
        const char* refusal;
    };
    // The limits move with the other settings. An empty line means 10, which is under the 11 that
    // tenths need; 45 is under the 110 for hundredths; 1000 would do for positive numbers, up to
    // 3000, but not with signs, where 700 is the most. Text without a number is refused by range,
    // and only the negative entry gets the "Redo" message.
    const Case cases[] = {
        {"-3", 0, 0, "Redo from start"},
        {"abc", 0, 0, " With ONES and only POSITIVE numbers use a seed from 2 to 3000"},
        {"1", 0, 0, " With ONES and only POSITIVE numbers use a seed from 2 to 3000"},
        {"", -1, 0, " With TENTHS and only POSITIVE numbers use a seed from 11 to 30000"},
        {"45", -2, 0, " With HUNDREDTHS and only POSITIVE numbers use a seed from 110 to 30000"},
        {"1000", 0, 1, " With ONES and POSITIVE and NEGATIVE numbers use a seed from 2 to 700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ShellFixture f;
        f.t.settings.powerOfTen = c.powerOfTen;
        f.t.settings.signMode = c.signMode;
        f.h.keys.line(c.typed);
        f.h.keys.type("40");  // the second try, left unfinished to see the screen
        // KeysExhausted is expected here by name, to prove that the function was still asking and
        // had not returned.
        EXPECT_THROW(changeNumberSeed(f.t), common::KeysExhausted);
        // The refusal stays in view while the second try is typed.
        EXPECT_EQ(f.row(18), c.refusal);
        EXPECT_EQ(f.row(20), "Please type in the number for the DIGITS - like 456 which will work");
        EXPECT_EQ(f.row(22), "Press RETURN to keep it 10 ? 40");
        EXPECT_EQ(f.t.settings.numberSeed, 10);  // unchanged
    }
    ShellFixture f;
    f.t.settings.powerOfTen = -1;
    // RETURN means 10 and is refused with tenths; 11, the lowest seed allowed there, is then taken
    // and ends the prompt.
    f.h.keys.line("");
    f.h.keys.line("11");
    changeNumberSeed(f.t);
    EXPECT_EQ(f.t.settings.numberSeed, 11);
}

TEST(NumberSeed, Screen) {
    ShellFixture f;
    // No RETURN follows, so the typed letters are still on the prompt's row when the keys run out.
    f.h.keys.type("abc");
    f.run(changeNumberSeed);
    expectParameterFrame(f);
    EXPECT_EQ(f.row(20), "Please type in the number for the DIGITS - like 456 which will work");
    EXPECT_EQ(f.row(21), "with the power of ten you select to give numbers range. (THINK SMALL)");
    EXPECT_EQ(f.row(22), "Press RETURN to keep it 10 ? abc");
}

TEST(NumberSeed, BeyondSinglePrecisionIsAnOverflowAndKeepsTheSeed) {
    ShellFixture f;
    // The largest single-precision number is about 3.4E38, so 1E39 can't be held. The error leaves
    // the function before the seed is changed.
    f.h.keys.line("1E39");
    try {
        changeNumberSeed(f.t);
        FAIL() << "no error";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::overflow);
    }
    EXPECT_EQ(f.t.settings.numberSeed, 10);
}

TEST(SignMode, OneOrReturnAndNothingElse) {
    for (bool one : {true, false}) {
        ShellFixture f;
        // Starts from the opposite mode, so that the expected value can only come from the key.
        f.t.settings.signMode = one ? 0 : 1;
        // These keys must be passed over without an answer; the empty queue checked below shows
        // that they were read.
        f.h.keys.type("x2");
        f.h.keys.escape();
        f.h.keys.extended(common::keys::scanUp);
        if (one)
            f.h.keys.type("1");
        else
            f.h.keys.enter();
        changeSignMode(f.t);
        EXPECT_EQ(f.t.settings.signMode, one ? 1 : 0);
        EXPECT_EQ(f.h.keys.pending(), 0u);
        expectParameterFrame(f);
        EXPECT_EQ(f.row(20), "               TYPE  1   for POSITIVE and NEGATIVE numbers");
        EXPECT_EQ(f.row(21), "");
        // Read with at and a length of 68, because row removes trailing blanks and the last
        // character here is a blank.
        EXPECT_EQ(f.h.at(22, 1, 68), "            PRESS  RETURN   for only POSITIVE numbers (GOOD IDEA!!) ");
    }
}

TEST(SignMode, SignsThatCannotWorkWithTheSeedAreRefused) {
    ShellFixture f;
    // With ONES, 1000 works for positive numbers (up to 3000) but not with signs (up to 700), so
    // it is the choice of signs that fails.
    f.t.settings.numberSeed = 1000;
    f.h.keys.type("1");
    // After the refusal the question is still open, and RETURN settles it with positive numbers.
    // The refusal is still on row 18 when the function returns.
    f.h.keys.enter();
    changeSignMode(f.t);
    EXPECT_EQ(f.t.settings.signMode, 0);
    EXPECT_EQ(f.row(18), " With ONES and POSITIVE and NEGATIVE numbers use a seed from 2 to 700");
    EXPECT_EQ(f.h.keys.pending(), 0u);
}

TEST(PowerOfTen, OnlyOneToFourAndReturnCount) {
    struct Case {
        const char* key;
        float power;
    };
    // The power is the key's number less 3: key 1 gives -2 and key 4 gives 1. RETURN gives 0, the
    // same as key 3.
    for (Case c : {Case{"1", -2}, Case{"2", -1}, Case{"3", 0}, Case{"4", 1}, Case{"\r", 0}}) {
        ShellFixture f;
        f.t.settings.numberSeed = 200;  // a seed that works with every power of ten
        f.t.settings.powerOfTen = -1;   // tenths before: RETURN still gives ones
        // 0 and 5 lie just outside the range of valid keys, so both edges are tried.
        f.h.keys.type("05a");
        f.h.keys.escape();
        f.h.keys.extended(common::keys::scanUp);
        // A capital H counts as an arrow in the menus, but here it must do nothing.
        f.h.keys.key("H");
        f.h.keys.key(c.key);
        changePowerOfTen(f.t);
        EXPECT_EQ(f.t.settings.powerOfTen, c.power) << c.key;
        EXPECT_EQ(f.h.keys.pending(), 0u);
    }
}

TEST(PowerOfTen, Screen) {
    ShellFixture f;
    // Starts at tens, so that the 0 found below shows the reset made before a key is read.
    f.t.settings.powerOfTen = 1;
    f.run(changePowerOfTen);
    expectParameterFrame(f);
    EXPECT_EQ(f.t.settings.powerOfTen, 0);  // set before the key is read
    EXPECT_EQ(f.row(20), " Select the power of ten to be used  1 - HUNDREDTHS like 2.04 AND 12.94");
    EXPECT_EQ(f.row(21), " 2  -  TENTHS  like 2.1 and 456.8    3 - ONES whole numbers like 45 AND 56");
    EXPECT_EQ(f.row(22), " 4  -  TENS  zeros at the end like 340 and 210 or RETURN for whole numbers only");
}

// The starting seed of 10 can't give the problems with tenths or hundredths.
TEST(PowerOfTen, APowerThatCannotWorkWithTheSeedIsRefused) {
    ShellFixture f;
    // Seed 10 is too small for both choices, as hundredths need 110 and tenths 11. Row 18 shows
    // the later refusal and the power is back at 0.
    f.h.keys.type("1");
    f.h.keys.type("2");
    f.run(changePowerOfTen);  // until the keys run out
    EXPECT_EQ(f.row(18), " With TENTHS and only POSITIVE numbers use a seed from 11 to 30000");
    EXPECT_EQ(f.t.settings.powerOfTen, 0);

    ShellFixture g;
    // 200 is above the 110 that hundredths need, so the same key is now taken at once.
    g.t.settings.numberSeed = 200;
    g.h.keys.type("1");
    changePowerOfTen(g.t);
    EXPECT_EQ(g.t.settings.powerOfTen, -2);
    EXPECT_EQ(g.row(18), "");
}

TEST(EnterName, NameCases) {
    struct Case {
        const char* why;
        const char* firstBefore;
        const char* lastBefore;
        std::vector<std::string> lines;  // typed lines; the confirmation is RETURN
        const char* first;
        const char* last;
        const char* full;
    };
    // An empty first name keeps the earlier one, or becomes " NO NAME" if there was none. An empty
    // last name becomes " Entered" even when one was set before. That filler stays out of the full
    // name, except after a typed "No Name", where the joining blank and the filler's own blank
    // make two.
    const Case cases[] = {
        {"both empty at start", "", "", {"", ""}, " NO NAME", " Entered", " NO NAME"},
        {"first and last", "", "", {"Ann", "Lee"}, "Ann", "Lee", "Ann Lee"},
        {"first alone", "", "", {"Ann", ""}, "Ann", " Entered", "Ann"},
        {"typed as No Name", "", "", {"No Name", ""}, "No Name", " Entered", "No Name  Entered"},
        {"blanks and quotes dropped", "", "", {"  Ann  ", "\"Lee\""}, "Ann", "Lee", "Ann Lee"},
        {"later RETURN keeps the first, drops the last", "Ann", "Lee", {"", ""}, "Ann", " Entered", "Ann"},
        {"later new first name", "Ann", "Lee", {"Bob", "Ray"}, "Bob", "Ray", "Bob Ray"},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.t.settings.firstName = c.firstBefore;
        f.t.settings.lastName = c.lastBefore;
        // A value no case expects, so a prompt name that was not updated would show.
        f.t.settings.promptName = "old";
        for (const auto& l : c.lines) f.h.keys.line(l);
        f.h.keys.enter();
        enterName(f.t);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(f.t.settings.firstName, c.first);
        EXPECT_EQ(f.t.settings.lastName, c.last);
        EXPECT_EQ(f.t.settings.fullName, c.full);
        EXPECT_EQ(f.t.settings.promptName, c.first);
        // Message 4 contains the prompt name, so it has to be made again whenever the name
        // changes.
        EXPECT_NE(f.t.messages(4).find(std::string(" example ") + c.first + " to see"), std::string::npos);
        EXPECT_EQ(f.row(20), std::string("   You typed in ") + c.full);
        EXPECT_EQ(f.row(21), f.t.messages(3));
    }
}

TEST(EnterName, OneAtTheConfirmationAsksBothAgain) {
    ShellFixture f;
    f.h.keys.line("Bob");
    f.h.keys.line("Ray");
    // Neither x nor ESC answers the confirmation; the 1 after them starts both questions over.
    f.h.keys.type("x");
    f.h.keys.escape();
    f.h.keys.type("1");
    // An empty line keeps the first name from the round before, while the last name is replaced:
    // Bob Ray becomes Bob Lee.
    f.h.keys.line("");
    f.h.keys.line("Lee");
    f.h.keys.enter();
    enterName(f.t);
    EXPECT_EQ(f.t.settings.fullName, "Bob Lee");
    EXPECT_EQ(f.h.keys.pending(), 0u);

    // Asked again, the prompt stands on rows the confirmation left clean.
    ShellFixture again;
    again.h.keys.line("Bob");
    again.h.keys.line("Ray");
    again.h.keys.type("1");
    again.run(enterName);
    EXPECT_EQ(again.row(20), " In order for the work to be as personal as possible, please type");
    EXPECT_EQ(again.row(21), "  in your first name and press <RETURN> ?");
    EXPECT_EQ(again.row(22), "");
}

TEST(EnterName, LettersThatCannotBeKeptAreShownAndTheNameAskedAgain) {
    // «Søren Ødegaard»: ø and Ø have no code page 437 code.
    const std::string lacking = common::keys::lackingLetter;
    // Puts one letter that can't be kept into each of the two names. Both lines are typed to the
    // end, because the notice comes only after the last name.
    auto typeSorenOdegaard = [&](ShellFixture& x) {
        x.h.keys.type("S");
        x.h.keys.key(lacking);
        x.h.keys.line("ren");
        x.h.keys.key(lacking);
        x.h.keys.line("degaard");
    };
    ShellFixture f;
    typeSorenOdegaard(f);
    f.h.keys.enter();  // past the notice
    f.h.keys.line("Soren");
    f.h.keys.line("Odegaard");
    f.h.keys.enter();
    enterName(f.t);
    EXPECT_EQ(f.t.settings.fullName, "Soren Odegaard");
    EXPECT_EQ(f.h.keys.pending(), 0u);

    // The notice itself, where the keys run out at it.
    ShellFixture g;
    typeSorenOdegaard(g);
    g.run(enterName);
    EXPECT_EQ(g.row(20), "   You typed in S?ren ?degaard");
    EXPECT_EQ(g.row(21), "   The letters shown as ? cannot be kept: the tutor's character set lacks");
    EXPECT_EQ(g.row(22), "   them. Please type the name without them.    Press RETURN");
    // Backspace over a letter not kept takes it back: nothing is asked.
    ShellFixture b;
    // The backspace removes the lacking letter before RETURN, so the line reads "Bob" and no
    // notice uses up the keys meant for the last name.
    b.h.keys.type("Bo");
    b.h.keys.key(lacking);
    b.h.keys.key("\b");
    b.h.keys.line("b");
    b.h.keys.line("Ray");
    b.h.keys.enter();
    enterName(b.t);
    EXPECT_EQ(b.t.settings.fullName, "Bob Ray");
}

TEST(EnterName, Screens) {
    ShellFixture f;
    // The fixture starts with a first name; this screen is checked without one.
    f.t.settings.firstName.clear();
    f.run(enterName);
    expectParameterFrame(f);
    EXPECT_EQ(f.row(20), " In order for the work to be as personal as possible, please type");
    EXPECT_EQ(f.row(21), "  in your first name and press <RETURN> ?");
    EXPECT_EQ(f.h.screen().cursorRow(), 21);
    // The prompt is 41 characters long and one blank follows it, so typing starts at column 43.
    EXPECT_EQ(f.h.screen().cursorColumn(), 43);

    ShellFixture g;
    g.h.keys.line("Ann");
    // The keys run out at the second question, so its prompt can be read.
    g.run(enterName);
    EXPECT_EQ(g.row(20), g.from(12, " Now please type in your LAST NAME"));
    EXPECT_EQ(g.row(21), g.from(13, " and then press <RETURN> ?"));
    EXPECT_EQ(g.row(22), "");
    EXPECT_EQ(g.t.settings.fullName, "Ann");  // the first name alone until the last is typed
}

TEST(EnterName, APasteOrALongNameStaysInItsRoom) {
    // 2,000 characters pasted at the first name, 300 typed at the last: each name keeps the
    // room of its row (20 and 30), and the frame around stays as it is.
    ShellFixture f;
    // The digits stand at the very end of the paste: twenty x's in the result prove that the start
    // of the line is kept and the rest dropped.
    f.h.keys.line(std::string(1990, 'x') + "0123456789");
    f.h.keys.line(std::string(300, 'y'));
    f.run(enterName);
    expectParameterFrame(f);
    EXPECT_EQ(f.t.settings.firstName, std::string(20, 'x'));
    EXPECT_EQ(f.t.settings.lastName, std::string(30, 'y'));
    // Even with both names at full length the row ends at column 67: 16 for the text, 20, a blank
    // and 30.
    EXPECT_EQ(f.row(20), "   You typed in " + std::string(20, 'x') + " " + std::string(30, 'y'));
    // Nothing stands at the right edge of the message rows (row 23 is the frame's rule).
    for (int row : {20, 21, 22, 24}) EXPECT_EQ(f.h.at(row, 78, 3), "   ") << row;
    EXPECT_EQ(f.row(23), f.t.strings.sunRule);
}

TEST(ChangeAllSettings, TheFourScreensInTurn) {
    ShellFixture f;
    // The keys must follow the order of the screens: seed, signs, power of ten, first name, last
    // name, confirmation. Each screen takes just its own keys, since one too many or too few would
    // shift the answers of all that follow.
    f.h.keys.line("45");
    f.h.keys.type("1");
    f.h.keys.type("4");
    f.h.keys.line("Ann");
    f.h.keys.line("Lee");
    f.h.keys.enter();
    changeAllSettings(f.t);
    EXPECT_EQ(f.t.settings.numberSeed, 45);
    EXPECT_EQ(f.t.settings.signMode, 1);
    EXPECT_EQ(f.t.settings.powerOfTen, 1);
    EXPECT_EQ(f.t.settings.fullName, "Ann Lee");
    EXPECT_EQ(f.h.keys.pending(), 0u);
}

}  // namespace
}  // namespace tutor::testing
