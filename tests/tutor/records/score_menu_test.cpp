// The score file operations from the FILE menu and from the quit path, with the error
// report that their failures end in.
#include <gtest/gtest.h>

#include "tests/tutor/shell/shell_fixture.hpp"

namespace tutor::testing {
namespace {

// FILE, then the sub-menu item `item`.
void chooseFileItem(ShellFixture& f, int item) {
    f.h.keys.enter();
    for (int i = 1; i < item; ++i) f.down();
    f.h.keys.enter();
}

void quitWithSave(ShellFixture& f) {
    f.h.keys.escape();
    f.h.keys.type("1");  // yes, quit
    f.h.keys.type("1");  // save first
}

TEST(ScoreFileMenu, LoadWithNoScoreFilesGives53) {
    struct Case {
        int item;
        const char* file;  // on the disk, not matching the load's "*.ZOR"
        const char* line;
    };
    const Case cases[] = {
        {3, "NOTES.TXT", " That file is not a correctly entered one for this disk."},
        {3, nullptr, " That file is not a correctly entered one for this disk."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ShellFixture f;
        if (c.file) f.h.disk.files[c.file] = "";
        const auto files = f.h.disk.files;
        chooseFileItem(f, c.item);
        f.runLoop();
        EXPECT_EQ(f.t.counters.menuItem, c.item);
        EXPECT_EQ(f.row(5), c.line);
        EXPECT_EQ(f.row(6), " There has been an error  #  53  and you should check the list of");
        EXPECT_EQ(f.t.scores.scoreDate, "");
        EXPECT_EQ(f.h.disk.files, files);
    }
}

TEST(ScoreFileMenu, FirstSaveInAFolderWithoutFilesGoesOn) {
    for (bool dotFiles : {false, true}) {
        SCOPED_TRACE(dotFiles);
        ShellFixture f;
        if (dotFiles) f.h.disk.files[".profile"] = "";
        chooseFileItem(f, 4);
        f.h.keys.line("ANN");
        f.runLoop();
        EXPECT_EQ(f.row(1), "/home/student");
        EXPECT_EQ(f.row(2), " There are no files in this directory yet.");
        EXPECT_EQ(f.row(3).substr(0, 19), " 1048576 Bytes free");
        EXPECT_EQ(f.row(5), " The scores are saved in the file ANN.ZOR");
        EXPECT_EQ(f.row(6), f.t.messages(2));
        ASSERT_EQ(f.h.disk.files.count("ANN.ZOR"), 1u);
        EXPECT_EQ(f.h.disk.files["ANN.ZOR"].substr(0, 5), "Ann\r\n");
    }
}

TEST(ScoreFileMenu, QuitPathSaveEndsTheTutorOnlyWhenItWentThrough) {
    for (bool noFiles : {false, true}) {
        SCOPED_TRACE(noFiles);
        ShellFixture f;
        if (!noFiles) f.h.disk.files["NOTES.TXT"] = "";
        quitWithSave(f);
        f.h.keys.line("ANN");
        f.h.keys.enter();  // leaves the confirmation
        EXPECT_THROW(f.runLoop(), common::ProgramEnd);
        ASSERT_EQ(f.h.disk.files.count("ANN.ZOR"), 1u);
        EXPECT_EQ(f.h.disk.files["ANN.ZOR"].substr(0, 5), "Ann\r\n");
    }
    {
        // An empty name: nothing written, and the tutor ends.
        ShellFixture f;
        f.h.disk.files["NOTES.TXT"] = "";
        quitWithSave(f);
        f.h.keys.enter();
        EXPECT_THROW(f.runLoop(), common::ProgramEnd);
        EXPECT_EQ(f.h.disk.files.size(), 1u);
    }
    for (bool leaveReport : {false, true}) {
        // A full disk: the report, the old file kept, and RETURN brings back the main menu.
        SCOPED_TRACE(leaveReport);
        ShellFixture f;
        f.h.disk.files["ANN.ZOR"] = "old\r\n";
        f.h.disk.failCommitWith = 61;
        quitWithSave(f);
        f.h.keys.line("ANN");
        f.h.keys.key("2");  // replaces the file that is not a score file
        if (leaveReport) f.h.keys.enter();
        f.runLoop();
        if (leaveReport) {
            EXPECT_EQ(f.h.at(3, 6, 12), "   MAIN MENU");
            EXPECT_FALSE(f.h.console.isOpen(1));
        } else {
            EXPECT_EQ(f.row(5), " There has been an error  #  61  and you should check the list of");
        }
        EXPECT_EQ(f.h.disk.files["ANN.ZOR"], "old\r\n");
        EXPECT_EQ(f.h.disk.files.size(), 1u);
    }
}

TEST(ScoreFileMenu, ALoadRefusedWith13SaysWhatIsWrongInTheFile) {
    ShellFixture f;
    f.h.disk.files["BAD.ZOR"] = "Ann\r\n02-31-2026\r\n09:00:00\r\n";
    chooseFileItem(f, 3);
    f.h.keys.line("BAD");
    f.runLoop();
    EXPECT_EQ(f.row(5), " The file was not loaded: line 2: a date that does not exist");
    EXPECT_EQ(f.row(6), " There has been an error  #  13  and you should check the list of");
    EXPECT_EQ(f.t.scores.scoreDate, "");
}

}  // namespace
}  // namespace tutor::testing
