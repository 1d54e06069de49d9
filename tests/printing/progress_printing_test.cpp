// The class's progress printed through a real CUPS scheduler with a PDF queue: one job,
// as many sheets as it has pages and no blank one after them, and on page 2 the headings
// of the grid it continues.
#include <gtest/gtest.h>

#include "../launcher/history_folder_fixture.hpp"
#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "common/devices/spool_printer.hpp"
#include "cups_scheduler.hpp"
#include "launcher/teacher/class_progress.hpp"
#include "launcher/teacher/class_progress_screens.hpp"

using namespace std::chrono_literals;
using printtest::CupsScheduler;

namespace {

TEST(ProgressPrinting, PageTwoRepeatsTheHeadingsAndNoBlankSheetFollows) {
    CupsScheduler cups;
    ASSERT_EQ(cups.failure(), "");
    common::ScriptedTerminal keys;
    common::SpoolPrinter printer{"lp", 30s};
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, printer, disk, clock};
    history_folder::fill(disk);
    history_folder::addStudents(disk, 80);
    keys.enter();  // the printer-ready check
    keys.enter();  // the notice that it is printed
    try {
        launcher::teacher::printClassProgress(console);
    } catch (const common::KeysExhausted&) {
    }
    ASSERT_TRUE(cups.waitForJobs(1));
    const auto pdfs = cups.pdfs("Letter");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(cups.jobCount(), 1u);
    const auto pages = launcher::teacher::progressPages(launcher::teacher::readClassProgress(disk), console.dateText());
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(CupsScheduler::pageCount(pdfs[0]), static_cast<int>(pages.size()));
    const std::string job = cups.jobBytes(1);
    ASSERT_FALSE(job.empty());
    EXPECT_NE(job.back(), '\f');

    // Page 2 of the job as the scheduler took it (the text of these PDF pages cannot be
    // extracted; each sheet is checked to carry text).
    const size_t first = job.find('\f');
    ASSERT_NE(first, std::string::npos);
    const std::string two = job.substr(first + 1, job.find('\f', first + 1) - first - 1);
    EXPECT_EQ(two.find(" MERIDOX CLASS PROGRESS   03-14-1991   page 2 of " + std::to_string(pages.size()) + "\r\n"), 0u)
        << two;
    // The grid's headings, the symbols' legend in UTF-8 among them, above its rows.
    const size_t legend = two.find("\r\n MASTERY BY TYPE, MOST NEED FIRST:  \xE2\x96\x88 mastered   \xE2\x96\x92 in progress");
    const size_t columns = two.find("\r\n NAME                   NU    AG  GE    MO MI CO  IN PE  WO  LE MASTERED  MEAN\r\n");
    const size_t types = two.find("12345 123 12345 12 12 123 12 123 123 12    TYPES\r\n");
    const size_t row = two.find("\r\n Student 153");
    ASSERT_NE(legend, std::string::npos) << two;
    ASSERT_NE(columns, std::string::npos) << two;
    ASSERT_NE(types, std::string::npos) << two;
    ASSERT_NE(row, std::string::npos) << two;
    EXPECT_LT(legend, columns);
    EXPECT_LT(columns, types);
    EXPECT_LT(types, row);
    for (int p = 1; p <= CupsScheduler::pageCount(pdfs[0]); ++p)
        EXPECT_FALSE(CupsScheduler::pageText(pdfs[0], p).find_first_not_of(" \t\r\n\f") == std::string::npos) << p;
}

}  // namespace
