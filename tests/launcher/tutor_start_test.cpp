// The real OSPELT starting the real VENTRIK in a terminal: the name entry appears in the same
// terminal, and quitting the tutor ends the session.
#include "terminal_pane.hpp"

using namespace launcher_e2e;

TEST_F(LauncherEndToEnd, StartsTheTutorInItsPlaceAndQuittingTheTutorEndsTheSession) {
    ASSERT_EQ(fs::canonical(launcher_).parent_path(), fs::canonical(tutor_).parent_path())
        << "the launcher starts the tutor from its own directory";
    TmuxPane pane = paneRunning(work_, launcher_);
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();
    EXPECT_EQ(fs::canonical(pane.runningProgram()), fs::canonical(launcher_));

    pane.keys({"P", "P", "Enter"});
    ASSERT_TRUE(pane.waitForText("please type")) << pane.screen();
    // The same process, in the same terminal, now runs the tutor.
    EXPECT_EQ(fs::canonical(pane.runningProgram()), fs::canonical(tutor_));
    EXPECT_EQ(pane.screen().find("READ   DOCUMENTATION"), std::string::npos);

    // A name, then the main menu, and the tutor's quit path.
    pane.keys({"-l", "Ada"});
    pane.keys({"Enter"});
    ASSERT_TRUE(pane.waitForText("LAST NAME")) << pane.screen();
    pane.keys({"-l", "Lovell"});
    pane.keys({"Enter"});
    ASSERT_TRUE(pane.waitForText("You typed in")) << pane.screen();
    pane.keys({"Enter"});
    ASSERT_TRUE(pane.waitForText("FILE SECTION")) << pane.screen();
    pane.keys({"Escape"});
    ASSERT_TRUE(pane.waitForText("ARE YOU SURE YOU WISH TO QUIT")) << pane.screen();
    pane.keys({"1"});
    ASSERT_TRUE(pane.waitForText("PRESS ENTER TO END")) << pane.screen();
    pane.keys({"Enter"});
    // Nothing comes back to the launcher: the session is over.
    EXPECT_TRUE(pane.waitForEnd()) << pane.screen();
    EXPECT_TRUE(fs::is_empty(work_)) << "nothing was saved";
}

