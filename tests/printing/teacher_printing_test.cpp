// The teacher's print jobs through a real CUPS scheduler with PDF queues: the class report
// is one job on as many sheets as it needs, and each worksheet version and each key is a
// job of its own, none with a blank sheet.
#include <gtest/gtest.h>

#include "../launcher/class_folder_fixture.hpp"
#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "common/devices/spool_printer.hpp"
#include "cups_scheduler.hpp"
#include "launcher/teacher/teacher.hpp"

using namespace std::chrono_literals;
using printtest::CupsScheduler;

namespace {

struct PrintingDesk {
    common::ScriptedTerminal keys;
    common::SpoolPrinter printer{"lp", 30s};
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, printer, disk, clock};
    template <class F>
    void run(F operation) {
        try {
            operation(console);
        } catch (const common::KeysExhausted&) {
        }
    }
};

bool hasText(const std::string& s) { return s.find_first_not_of(" \t\r\n\f") != std::string::npos; }

TEST(TeacherPrinting, ClassReportIsOneJobAndWorksheetVersionsAJobEach) {
    CupsScheduler cups;
    ASSERT_EQ(cups.failure(), "");
    PrintingDesk d;
    d.disk.files["CLASS.CFG"] = "class-number = 31\n";
    for (int i = 0; i < 80; ++i) {
        class_folder::Scores s = class_folder::mary();
        s.name = "Student " + std::to_string(100 + i);
        d.disk.files["S" + std::to_string(i) + ".ZOR"] = class_folder::scoreFile(s);
    }
    d.keys.enter();  // the printer-ready check
    d.keys.enter();  // the notice that it is printed
    d.run(launcher::teacher::printClassReport);
    ASSERT_TRUE(cups.waitForJobs(1));
    const auto report = cups.pdfs("Letter");
    ASSERT_EQ(report.size(), 1u);
    // 80 students, the areas and the headings: two pages of 66 lines.
    EXPECT_EQ(CupsScheduler::pageCount(report[0]), 2);
    EXPECT_NE(cups.jobBytes(1).find("page 2 of 2"), std::string::npos);
    // Both sheets name the class and carry the column heading over the students' rows (in
    // the job as the scheduler took it: the PDF's text has no letters to read back).
    const std::string job = cups.jobBytes(1);
    const size_t feed = job.find('\f');
    ASSERT_NE(feed, std::string::npos);
    for (const std::string& page : {job.substr(0, feed), job.substr(feed + 1)}) {
        EXPECT_EQ(page.find(" MERIDOX CLASS REPORT   CLASS 31   "), 0u) << page.substr(0, 200);
        EXPECT_NE(page.find("\r\n NAME                  FILE         SAVED ON"), std::string::npos) << page.substr(0, 400);
    }
    EXPECT_NE(job.substr(feed).find("Student 179"), std::string::npos);

    launcher::teacher::WorksheetOrder order;
    order.selection.count[1][2] = 4;
    order.selection.count[6][1] = 3;
    order.versions = 2;
    launcher::teacher::produceWorksheets(d.console, order);
    ASSERT_TRUE(cups.waitForJobs(5));
    const auto all = cups.pdfs("Letter");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_NE(cups.jobBytes(2).find("WORKSHEET  VERSION A"), std::string::npos);
    EXPECT_NE(cups.jobBytes(3).find("ANSWER KEY  VERSION A"), std::string::npos);
    EXPECT_NE(cups.jobBytes(5).find("ANSWER KEY  VERSION B"), std::string::npos);
    for (const auto& pdf : all)
        for (int p = 1; p <= CupsScheduler::pageCount(pdf); ++p)
            EXPECT_TRUE(hasText(CupsScheduler::pageText(pdf, p))) << pdf << " page " << p;
}

}  // namespace
