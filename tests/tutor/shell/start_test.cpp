/*
 * Runs startTutor on a headless console with scripted keys and checks the screen and settings it
 * leaves. Keys are queued before the call, and the run ends when startTutor asks for one more, so
 * the checks see the screen as it stood at that wait.
 */
#include <gtest/gtest.h>

#include "support/console_fixture.hpp"
#include "tutor/shell/shell.hpp"

namespace {

// Runs startTutor until the keys run out.
void start(tutor::Tutor& t) {
    try {
        tutor::startTutor(t);
    } catch (const common::KeysExhausted&) {
        return;
    }
    ADD_FAILURE() << "startTutor returned";
}

TEST(Start, TheNameEntryIsTheFirstScreen) {
    HeadlessConsole h;
    tutor::Tutor t(h.console);
    // Reverse video is switched on first, so the normal cells checked below show that startTutor
    // sets the attribute itself.
    h.console.reverse();
    start(t);
    EXPECT_EQ(h.row(1), "");
    EXPECT_EQ(h.cell(6, 22).ch, 0xC9);
    EXPECT_EQ(h.row(20), " In order for the work to be as personal as possible, please type");
    EXPECT_EQ(h.row(21), "  in your first name and press <RETURN> ?");
    EXPECT_TRUE(h.isNormal(21, 1));
    EXPECT_TRUE(h.isNormal(1, 1));
}

TEST(Start, NameThenMainMenuWithTheStartingSettings) {
    HeadlessConsole h;
    tutor::Tutor t(h.console);
    h.keys.line("");
    h.keys.line("");
    h.keys.enter();
    start(t);
    EXPECT_EQ(t.settings.fullName, " NO NAME");
    EXPECT_EQ(t.settings.numberSeed, 10);
    EXPECT_EQ(t.settings.signMode, 0);
    EXPECT_NE(t.messages(4).find(" NO NAME"), std::string::npos);
    EXPECT_EQ(h.at(3, 6, 12), "   MAIN MENU");
    EXPECT_TRUE(h.isReverse(5, 6));
    EXPECT_EQ(h.row(20), std::string(12, ' ') + " Digits =  10    Power 10 =  0    Range =  1  to  10");
    EXPECT_EQ(h.row(22), std::string(12, ' ') + " From the MENU,  NO NAME, your last choice");
}

}  // namespace
