// The CLASS PROGRESS entry on headless devices: its menu, the views on the screen, the
// print job and the two CSV files.
#include <gtest/gtest.h>

#include "common/keys.hpp"
#include "history_folder_fixture.hpp"
#include "launcher/teacher/class_progress.hpp"
#include "launcher/teacher/class_progress_screens.hpp"
#include "launcher/teacher/teacher.hpp"
#include "support/console_fixture.hpp"

using namespace launcher::teacher;

namespace {

// A headless console whose disk holds the history folder fixture. Each scenario builds its own, so
// queued keys, printed paper and written files do not carry over from one to the next. The keys
// must be queued before run, because the operation reads them as it goes.
struct Desk {
    HeadlessConsole h;
    Desk() { history_folder::fill(h.disk); }
    template <class F>
    void run(F operation) {
        // A screen waits for keys until it is left, so running out of queued keys is the usual end
        // here, and the last screen stays up for the checks. A return and such a stop look the
        // same to the caller, so a test that must tell them apart sets a flag after its call.
        try {
            operation(h.console);
        } catch (const common::KeysExhausted&) {
        }
    }
};

TEST(ClassProgressScreens, TheTeacherMenuLeadsToTheProgressMenu) {
    Desk d;
    d.h.keys.extended(common::keys::scanUp);  // the last item, CLASS PROGRESS
    d.h.keys.enter();
    d.run(teacherMenu);
    // The title and its help fit inside the box; the ESC row and the box's foot follow.
    EXPECT_EQ(d.h.at(3, 4, 34), "  PROGRESS  { USE  \x18 \x19 to move }  ");
    EXPECT_EQ(d.h.at(9, 4, 35), "  ESC  TO  EXIT  - RETURN TO SELECT");
    EXPECT_EQ(d.h.at(10, 1, 42), "\xC8" + std::string(40, '\xCD') + "\xBC");
    EXPECT_TRUE(d.h.isReverse(10, 1));
    EXPECT_EQ(d.h.at(5, 4, 25), "   PROGRESS  -  SCREEN   ");
    EXPECT_TRUE(d.h.isReverse(5, 4));
    EXPECT_EQ(d.h.at(7, 4, 28), "   PROGRESS  -  CSV FILES   ");
    EXPECT_EQ(d.h.row(14), " Each student's progress comes from the history file (.HIS) that the tutor");
}

TEST(ClassProgressScreens, ViewsSwitchWithTheirKeys) {
    Desk d;
    d.run(showClassProgress);
    EXPECT_EQ(d.h.row(1), " CLASS PROGRESS  -  5 students  -  mastery by type");
    EXPECT_EQ(d.h.row(22), "  HOME END  \x18 \x19  PG UP PG DN    M mastery  W weeks  T types    ESC to end");
    const ClassProgress p = readClassProgress(d.h.disk);
    const auto mastery = progressLines(p, ProgressView::Mastery);
    // Line n of the view stands on row n + 3. Padding to the full 78 columns makes remains of
    // another screen fail the comparison. The grid and the lists under it come to at least 20
    // lines for this fixture, so the 18 rows are indexed without a bounds check.
    for (int r = 3; r <= 20; ++r) EXPECT_EQ(d.h.at(r, 2, 78), mastery[r - 3] + std::string(78 - mastery[r - 3].size(), ' '));

    Desk w;
    w.h.keys.key("w");
    w.run(showClassProgress);
    EXPECT_EQ(w.h.row(1), " CLASS PROGRESS  -  5 students  -  work per week");
    const auto weeks = progressLines(p, ProgressView::Weeks);
    for (int r = 3; r <= 20; ++r) {
        // This view has only 12 lines here, so rows 15 to 20 must be blank although the longer
        // mastery view stood there before the key.
        const std::string line = static_cast<size_t>(r - 3) < weeks.size() ? weeks[static_cast<size_t>(r - 3)] : "";
        EXPECT_EQ(w.h.at(r, 2, 78), line + std::string(78 - line.size(), ' ')) << r;
    }

    Desk i;
    i.h.keys.key("W");
    i.h.keys.key("T");
    i.h.keys.key("x");  // not a view: nothing changes
    i.run(showClassProgress);
    EXPECT_EQ(i.h.row(1), " CLASS PROGRESS  -  5 students  -  item analysis by type");
    EXPECT_EQ(i.h.at(7, 2, 20), " TYPE          WORKE");

    Desk e;
    e.h.keys.escape();
    bool returned = false;
    e.run([&](common::Console& c) {
        showClassProgress(c);
        returned = true;
    });
    EXPECT_TRUE(returned);
}

TEST(ClassProgressScreens, PrintedAsOneJobWithNoFormFeedAtItsEnd) {
    Desk d;
    d.h.keys.enter();  // the printer-ready check
    d.h.keys.enter();  // the notice
    d.run(printClassProgress);
    ASSERT_EQ(d.h.paper.jobs.size(), 1u);
    const std::string& job = d.h.paper.jobs[0];
    const auto pages = progressPages(readClassProgress(d.h.disk), d.h.console.dateText());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(job.find(" MERIDOX CLASS PROGRESS   03-14-1991   page 1 of 2\r\n"), 0u) << job;
    // A form feed between the pages, none after the last.
    const size_t feed = job.find('\f');
    ASSERT_NE(feed, std::string::npos);
    // The second page's title must follow the form feed at once, since a blank line between them
    // would push the page down.
    EXPECT_EQ(job.find(" MERIDOX CLASS PROGRESS   03-14-1991   page 2 of 2\r\n"), feed + 1);
    EXPECT_EQ(job.find('\f', feed + 1), std::string::npos);
    EXPECT_EQ(job.substr(job.size() - 2), "\r\n");
    EXPECT_NE(job.find(" ITEM ANALYSIS"), std::string::npos);
    // The printer gets the same code page 437 bytes as the screen: NUMBER 1 mastered, AGE 2 in
    // progress, the rest of these two areas not started.
    EXPECT_NE(job.find(" Mary Jones             \xDB\xFA\xFA\xFA\xFA \xFA\xB1\xFA"), std::string::npos);
    EXPECT_EQ(d.h.row(20), "  The progress of 5 students is printed.");

    // RETURN answered with 1 at the printer-ready check prints nothing.
    Desk none;
    none.h.keys.key("1");
    none.run(printClassProgress);
    EXPECT_TRUE(none.h.paper.jobs.empty());
}

TEST(ClassProgressScreens, TwoCsvFilesAskedBeforeEitherIsReplaced) {
    Desk d;
    d.h.keys.line("CLASS");
    d.h.keys.enter();
    d.run(exportClassProgress);
    const ClassProgress p = readClassProgress(d.h.disk);
    // The name typed is only a stem, to which the two file endings are added.
    EXPECT_EQ(d.h.disk.files["CLASS-ATTEMPTS.CSV"], attemptsCsv(p));
    EXPECT_EQ(d.h.disk.files["CLASS-MASTERY.CSV"], masteryCsv(p));
    EXPECT_EQ(d.h.row(20), "  12 problems worked are in CLASS-ATTEMPTS.CSV");
    EXPECT_EQ(d.h.row(21), "  and 5 students' mastery in CLASS-MASTERY.CSV");

    // One of the two exists: RETURN at the question asks another name, and RETURN alone
    // leaves with both files as they were.
    Desk again;
    again.h.disk.files["OLD-MASTERY.CSV"] = "keep me";
    again.h.keys.line("OLD");
    again.h.keys.enter();
    again.h.keys.enter();
    bool returned = false;
    again.run([&](common::Console& c) {
        exportClassProgress(c);
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(again.h.disk.files["OLD-MASTERY.CSV"], "keep me");
    // count looks without creating an entry, as [] would. No attempts file here means that nothing
    // was written before the question about the mastery file was settled.
    EXPECT_EQ(again.h.disk.files.count("OLD-ATTEMPTS.CSV"), 0u);

    // 1 replaces it.
    Desk replace;
    replace.h.disk.files["OLD-MASTERY.CSV"] = "old";
    replace.h.keys.line("OLD");
    replace.h.keys.key("1");
    replace.h.keys.enter();
    replace.run(exportClassProgress);
    EXPECT_EQ(replace.h.disk.files["OLD-MASTERY.CSV"], masteryCsv(p));
}

}  // namespace
