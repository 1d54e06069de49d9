// The real OSPELT in a real terminal emulator (tmux): it replaces itself with the program
// beside it, and reports a missing tutor with error 53.
#include "terminal_pane.hpp"

using namespace launcher_e2e;

TEST_F(LauncherEndToEnd, ReplacesItselfWithTheProgramBesideIt) {
    // A stand-in tutor beside a copy of the launcher: it shows its process number and the
    // arguments it got, and ends on a typed line.
    fs::copy_file(launcher_, work_ / "OSPELT");
    fs::permissions(work_ / "OSPELT", fs::perms::owner_all);
    {
        std::ofstream script(work_ / "VENTRIK");
        script << "#!/bin/sh\necho \"STAND-IN $$ ARGS $#\"\nread line\n";
    }
    fs::permissions(work_ / "VENTRIK", fs::perms::owner_all);
    fs::create_directory(work_ / "elsewhere");
    // Started from another directory, by its full path.
    TmuxPane pane = paneRunning(work_ / "elsewhere", work_ / "OSPELT");
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();
    pane.keys({"P", "P", "Enter"});
    ASSERT_TRUE(pane.waitForText("STAND-IN " + std::to_string(pane.pid()) + " ARGS 0")) << pane.screen();
    // The launcher gave the terminal back first: its screen is gone.
    EXPECT_EQ(pane.screen().find("READ   DOCUMENTATION"), std::string::npos) << pane.screen();
    pane.keys({"Enter"});
    EXPECT_TRUE(pane.waitForEnd()) << pane.screen();
}

TEST_F(LauncherEndToEnd, MissingTutorIsReportedWith53AndReturnBringsTheMenuBack) {
    fs::copy_file(launcher_, work_ / "OSPELT");
    fs::permissions(work_ / "OSPELT", fs::perms::owner_all);
    TmuxPane pane = paneRunning(work_, work_ / "OSPELT");
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();

    pane.keys({"P", "P", "Enter"});
    ASSERT_TRUE(pane.waitForText("There has been an error  #  53  and you should check")) << pane.screen();
    EXPECT_NE(pane.screen().find("PRESS  ENTER  TO  CONTINUE"), std::string::npos);
    EXPECT_EQ(pane.screen().find("READ   DOCUMENTATION"), std::string::npos);
    EXPECT_FALSE(pane.processEnded());

    pane.keys({"Enter"});
    ASSERT_TRUE(pane.waitForText("READ   DOCUMENTATION")) << pane.screen();
    EXPECT_TRUE(pane.waitUntilGone("There has been an error")) << pane.screen();

    // The launcher still ends the usual way.
    pane.keys({"Escape"});
    ASSERT_TRUE(pane.waitForText("ARE YOU SURE YOU WISH TO QUIT")) << pane.screen();
    pane.keys({"1"});
    EXPECT_TRUE(pane.waitForEnd()) << pane.screen();
}
