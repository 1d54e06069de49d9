// Ctrl-C (and Ctrl-\) anywhere in the tutor: what was going on is dropped and the quit
// question asked; staying goes back to the main menu, or at start-up to the name entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/keys.hpp"
#include "tests/tutor/shell/shell_fixture.hpp"
#include "tutor/screens/records.hpp"

namespace tutor::testing {
namespace {

const std::string quitQuestion = " ARE YOU SURE YOU WISH TO QUIT - 1 FOR YES   ENTER FOR NO";
const std::string saveQuestion = " PRESS ENTER TO END  -  1 to SAVE RESULTS TO DISK FIRST";
const std::string ctrlC(1, common::keys::ctrlC);
const std::string ctrlBackslash(1, common::keys::ctrlBackslash);

TEST(QuitRequest, FromAKeyConceptTheQuestionStandsOnTheWholeScreenAndStayingRedrawsTheMenu) {
    ShellFixture f;
    f.down();
    f.down();
    f.h.keys.enter();  // CONCEPTS
    f.h.keys.enter();  // NUMBER: a key concept in the narrowed viewport
    f.h.keys.key(ctrlC);
    f.runLoop();
    EXPECT_EQ(f.h.at(21, 3, static_cast<int>(quitQuestion.size())), quitQuestion);
    EXPECT_EQ(f.h.screen().viewportTop(), 1);
    EXPECT_EQ(f.h.screen().viewportBottom(), 24);

    ShellFixture g;
    g.down();
    g.h.keys.enter();  // PARAMETERS sub-menu
    g.h.keys.key(ctrlBackslash);
    g.h.keys.type("x");
    g.h.keys.escape();  // only RETURN and 1 answer the question
    g.h.keys.enter();
    g.runLoop();
    EXPECT_EQ(g.h.at(3, 6, 12), "   MAIN MENU");
    EXPECT_NE(g.row(16).find("Summary Screen"), std::string::npos);
}

TEST(QuitRequest, CtrlCAtTheQuestionAsksAgainAndOneThenReturnEnds) {
    ShellFixture f;
    f.h.keys.key(ctrlC);
    f.h.keys.key(ctrlC);
    f.h.keys.type("1");
    f.h.keys.key(ctrlC);  // at the second question: back to the first
    f.h.keys.type("1");
    f.h.keys.enter();
    EXPECT_THROW(runMainLoop(f.t), common::ProgramEnd);
    EXPECT_EQ(f.h.keys.pending(), 0u);
}

TEST(QuitRequest, AtTheNameEntryStayingAsksTheNameAgain) {
    ShellFixture f;
    f.t.settings = TutorSettings{};
    f.h.keys.type("Jo");
    f.h.keys.key(ctrlC);
    f.h.keys.enter();  // stay
    f.h.keys.line("Ann");
    f.h.keys.line("Lee");
    f.h.keys.enter();
    f.run(startTutor);
    EXPECT_EQ(f.t.settings.fullName, "Ann Lee");
    EXPECT_NE(f.row(22).find("From the MENU, Ann Lee, your last choice"), std::string::npos);
}

TEST(QuitRequest, OnTheQuitPathTheSaveIsOfferedAndMade) {
    ShellFixture f;
    f.h.keys.key(ctrlC);
    f.h.keys.type("1");
    f.h.keys.type("1");  // save first
    f.h.keys.line("ANN");
    f.h.keys.enter();  // the saved notice
    EXPECT_THROW(runMainLoop(f.t), common::ProgramEnd);
    EXPECT_EQ(f.h.disk.files.count("ANN.ZOR"), 1u);
}

TEST(HangUpSave, WritesUnsavedResultsUnderTheNextFreeNameAndNothingWhenAllIsSaved) {
    ShellFixture f;
    EXPECT_EQ(saveAfterHangUp(f.t), "") << "nothing scored yet";
    EXPECT_TRUE(f.h.disk.files.empty());

    f.t.scores.wrongCount[1][1] = 1;
    f.h.disk.files["Ann~1.ZOR"] = "someone else's";
    EXPECT_EQ(saveAfterHangUp(f.t), "Ann~2.ZOR");
    EXPECT_EQ(f.h.disk.files["Ann~1.ZOR"], "someone else's");
    EXPECT_EQ(f.h.disk.files["Ann~2.ZOR"].rfind("Ann\r\n", 0), 0u);
    EXPECT_FALSE(hasUnsavedResults(f.t));
    // Only the file this program wrote is named, not another whose name looks the same.
    EXPECT_EQ(hangUpFiles(f.t), (std::vector<std::string>{"Ann~2.ZOR"}));
    f.h.disk.files["Bo~7.ZOR"] = f.h.disk.files["Ann~2.ZOR"];
    f.h.disk.files["Cy~3.ZOR"] = "decoy";
    auto named = hangUpFiles(f.t);
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{"Ann~2.ZOR", "Bo~7.ZOR"}));

    // After a save under a long name, the next hang-up file starts from that name, cut so
    // that the load takes it (12 characters at most).
    f.t.scoreFileName = "ABCDEFGHIJKL.ZOR";
    f.t.scores.wrongCount[1][1] = 2;
    EXPECT_EQ(saveAfterHangUp(f.t), "ABCDEF~1.ZOR");

    f.t.scores.wrongCount[1][1] = 3;
    f.h.disk.failCommitWith = 61;  // a full disk: nothing to be done, nothing left
    EXPECT_EQ(saveAfterHangUp(f.t), "");
    EXPECT_EQ(f.h.console.isOpen(1), false);
}

}  // namespace
}  // namespace tutor::testing
