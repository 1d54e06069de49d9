// Printing through a real CUPS scheduler with PDF queues on Letter and A4: every job comes
// out whole, once, on as many sheets as it needs, and a spooler that does not answer
// leaves nothing behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "common/devices/spool_printer.hpp"
#include "common/errors.hpp"
#include "cups_scheduler.hpp"
#include "launcher/doc_lines.hpp"
#include "launcher/launcher.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/worksheet_dialogue.hpp"
#include "tutor/state.hpp"
#include "tutor/study/study.hpp"

using namespace std::chrono_literals;
using printtest::CupsScheduler;
using termtest::readFile;
using termtest::shellQuote;

namespace {

bool hasText(const std::string& s) { return s.find_first_not_of(" \t\r\n\f") != std::string::npos; }

// A tutor on headless keys, memory files and a fixed clock that prints through the real
// spooler, lp, to the scheduler's default queue (or LPDEST).
struct PrintingTutor {
    explicit PrintingTutor(std::string command = "lp", std::chrono::milliseconds timeout = 30s)
        : printer(std::move(command), timeout) {
        tutor::fillTables(t);
        t.settings.fullName = "MARY JONES";
    }
    common::ScriptedTerminal keys;
    common::SpoolPrinter printer;
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, printer, disk, clock};
    tutor::Tutor t{console};

    // The pages of a worksheet of every area with `perType` problems of each type.
    std::vector<tutor::WorksheetPage> worksheetOfAllAreas(int perType) {
        const auto problems = tutor::generateWorksheetProblems(t, tutor::worksheetAllAreas, perType);
        const auto heading =
            tutor::worksheetHeading(t, tutor::worksheetAllAreas, perType, static_cast<int>(problems.size()));
        return tutor::layoutWorksheet(heading, problems, [&](int k) { return t.categories.categoryName(k); });
    }
};

class CupsPrinting : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(cups.failure(), ""); }
    void TearDown() override { ::unsetenv("LPDEST"); }

    // Every page of every PDF of the queue has text on it: no blank sheet.
    void expectNoBlankPage(const std::string& queue) {
        for (const auto& pdf : cups.pdfs(queue))
            for (int p = 1; p <= CupsScheduler::pageCount(pdf); ++p)
                EXPECT_TRUE(hasText(CupsScheduler::pageText(pdf, p))) << pdf << " page " << p;
    }

    CupsScheduler cups;
};

TEST_F(CupsPrinting, AMissedProblemPrintedFiveTimesGivesFiveOneSheetJobs) {
    PrintingTutor p;
    for (int i = 0; i < 5; ++i) {
        tutor::generateProblemSet(p.t, 6);  // COIN
        tutor::printProblem(p.t, 6, 2);
    }
    ASSERT_TRUE(cups.waitForJobs(5));
    const auto pdfs = cups.pdfs("Letter");
    ASSERT_EQ(pdfs.size(), 5u);
    for (const auto& pdf : pdfs) EXPECT_EQ(CupsScheduler::pageCount(pdf), 1) << pdf;
    expectNoBlankPage("Letter");
    // The scheduler took each job as it was made: no form feed at its start or anywhere.
    for (int job = 1; job <= 5; ++job) {
        const std::string bytes = cups.jobBytes(job);
        EXPECT_GT(bytes.size(), 100u) << job;
        EXPECT_EQ(bytes.find('\f'), std::string::npos) << job;
    }
}

TEST_F(CupsPrinting, AWorksheetFilePrintedWithTheCommandInItsFirstLineComesOutWhole) {
    PrintingTutor p;
    const auto pages = p.worksheetOfAllAreas(3);
    ASSERT_GT(pages.size(), 10u);
    {
        tutor::WorksheetFile file(p.console, "W.TXT");
        file.finish(pages);
    }
    // The file as a teacher has it in a folder, printed with exactly the command it names
    // (to each queue in turn), with the spooler's default options otherwise.
    const std::string folder = cups.dir().file("sheets");
    std::filesystem::create_directory(folder);
    const std::string text = p.disk.files.at("W.TXT");
    {
        std::FILE* f = std::fopen((folder + "/W.TXT").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    const std::string lead = "To print this worksheet whole: ";
    ASSERT_EQ(text.rfind(lead, 0), 0u);
    const std::string command = text.substr(lead.size(), text.find("\r\n") - lead.size());
    ASSERT_EQ(command.rfind("lp ", 0), 0u) << command;
    for (const char* queue : {"Letter", "A4"}) {
        const auto r = termtest::run(
            {"sh", "-c", "cd " + shellQuote(folder) + " && LPDEST=" + std::string(queue) + " " + command});
        ASSERT_EQ(r.status, 0) << r.output;
    }
    ASSERT_TRUE(cups.waitForJobs(2, 120s));
    for (const char* queue : {"Letter", "A4"}) {
        SCOPED_TRACE(queue);
        ASSERT_EQ(cups.pdfs(queue).size(), 1u);
        // One sheet a page: none ran over onto a sheet of its own, none is empty.
        EXPECT_EQ(CupsScheduler::pageCount(cups.pdfs(queue)[0]), static_cast<int>(pages.size()));
        expectNoBlankPage(queue);
    }
}

TEST_F(CupsPrinting, AWorksheetHasAPageForEachOfItsPagesOnLetterAndA4) {
    PrintingTutor p;
    const auto pages = p.worksheetOfAllAreas(5);
    ASSERT_GT(pages.size(), 20u);
    size_t fullPages = 0;
    for (const auto& page : pages) fullPages += page.size() == 66 ? 1 : 0;
    for (const char* queue : {"Letter", "A4"}) {
        ::setenv("LPDEST", queue, 1);
        tutor::printWorksheet(p.console, pages);
    }
    ASSERT_TRUE(cups.waitForJobs(2, 120s));
    for (const char* queue : {"Letter", "A4"}) {
        SCOPED_TRACE(queue);
        ASSERT_EQ(cups.pdfs(queue).size(), 1u);
        EXPECT_EQ(CupsScheduler::pageCount(cups.pdfs(queue)[0]), static_cast<int>(pages.size()));
        expectNoBlankPage(queue);
    }
    RecordProperty("full pages", static_cast<int>(fullPages));
}

TEST_F(CupsPrinting, TheReportWithExamplesAndTheDocumentationComeOutOnTheirOwnPages) {
    PrintingTutor p;
    p.keys.key("1");  // with examples
    tutor::printScoreReport(p.t);
    const std::vector<std::string> lines = launcher::docLines();
    p.keys.enter();  // the printer-ready check
    launcher::printDocumentation(p.console, lines);
    ASSERT_TRUE(cups.waitForJobs(2, 120s));
    const auto pdfs = cups.pdfs("Letter");
    ASSERT_EQ(pdfs.size(), 2u);
    // A form feed between pages, none at a job's end (the last page ends with the job). The
    // paper has as many pages as the jobs say: none ran over, and no sheet is empty.
    const std::string report = cups.jobBytes(1), doc = cups.jobBytes(2);
    const auto formFeeds = [](const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\f')); };
    EXPECT_NE(report.back(), '\f');
    EXPECT_NE(doc.back(), '\f');
    EXPECT_GE(formFeeds(report) + 1, 3);
    EXPECT_EQ(CupsScheduler::pageCount(pdfs[0]), formFeeds(report) + 1);
    EXPECT_EQ(CupsScheduler::pageCount(pdfs[1]), formFeeds(doc) + 1);
    EXPECT_GE(formFeeds(doc) + 1, static_cast<int>((lines.size() + 65) / 66));
    expectNoBlankPage("Letter");
}

// The score report and a worksheet under the longest names the entry takes and under one
// read from a score file come out on as many sheets as under a short name, with the name
// on the line of its heading, cut where the line ends.
TEST_F(CupsPrinting, TheLongestNamesKeepTheReportAndTheWorksheetToTheirPages) {
    const std::string typed = "Fran\x87oise-\x82l\x82onore " + std::string(30, 'M');  // 20 + 30 letters
    const std::string fromFile = std::string(300, 'Q') + " " + std::string(200, 'R');
    const std::vector<std::string> names = {"MARY JONES", typed, fromFile};
    for (const std::string& name : names) {
        PrintingTutor p;
        p.t.settings.fullName = name;
        p.keys.enter();  // no examples
        tutor::printScoreReport(p.t);
        tutor::printWorksheet(p.console, p.worksheetOfAllAreas(1));
    }
    ASSERT_TRUE(cups.waitForJobs(2 * names.size(), 120s));
    const auto pdfs = cups.pdfs("Letter");
    ASSERT_EQ(pdfs.size(), 2 * names.size());
    const std::vector<std::string> shownInUtf8 = {"MARY JONES", "Françoise-éléonore " + std::string(30, 'M'),
                                                  std::string(75, 'Q'), std::string(74, 'Q')};
    for (size_t n = 0; n < names.size(); ++n) {
        SCOPED_TRACE(n);
        for (size_t job = 0; job < 2; ++job) {
            const std::string& pdf = pdfs[2 * n + job];
            EXPECT_EQ(CupsScheduler::pageCount(pdf), CupsScheduler::pageCount(pdfs[job])) << pdf;
            // The report's "For NAME" (moved left as far as the name needs), the sheet's " For NAME".
            const std::string shown = n < 2 ? shownInUtf8[n] : shownInUtf8[2 + job];
            const std::string bytes = cups.jobBytes(static_cast<int>(2 * n + job + 1));
            EXPECT_NE(bytes.find("For " + shown + "\r\n"), std::string::npos) << bytes.substr(0, 800);
        }
    }
    expectNoBlankPage("Letter");
}

// Stand-ins for lp that call the real one, or do not.
class StuckSpoolers : public CupsPrinting {
protected:
    std::string spooler(const std::string& script) {
        dir.write("lp", "#!/bin/sh\necho $$ > " + shellQuote(dir.file("pid")) + "\n" + script, true);
        return dir.file("lp");
    }
    // Whether anything of the stand-in's process group still runs once the killed ones
    // had a moment to go.
    bool spoolerLeft() const {
        const int group = std::atoi(readFile(dir.file("pid")).c_str());
        return !termtest::waitUntil([&] { return !termtest::processGroupRuns(group); }, std::chrono::seconds(2));
    }
    int printFails(PrintingTutor& p) {
        common::printText(p.console.printer(), "A WHOLE JOB", common::Ending::LineEnd);
        try {
            p.console.endPrintJob();
        } catch (const common::ProgramError& e) {
            return e.number();
        }
        return 0;
    }
    termtest::TempDir dir;
};

TEST_F(StuckSpoolers, OneThatHangsOrAnswersLateIsStoppedAndNoJobPrintsLater) {
    for (const char* script : {"exec sleep 60\n", "sleep 3\nexec /usr/bin/lp \"$@\"\n"}) {
        SCOPED_TRACE(script);
        PrintingTutor p(spooler(script), 1s);
        EXPECT_EQ(printFails(p), common::err::printerTimeout);
        EXPECT_FALSE(spoolerLeft());
        // Past the time the late one would have queued its job: none came.
        EXPECT_FALSE(termtest::waitUntil([&] { return cups.jobCount() > 0; }, 3s));
    }
}

TEST_F(StuckSpoolers, OneThatQueuedTheJobButEndsLateHasPrintedItOnce) {
    PrintingTutor p(spooler("/usr/bin/lp \"$@\"\nexec sleep 60\n"), 3s);
    EXPECT_EQ(printFails(p), 0);
    EXPECT_FALSE(spoolerLeft());
    ASSERT_TRUE(cups.waitForJobs(1));
    EXPECT_EQ(cups.jobCount(), 1u);
    ASSERT_EQ(cups.pdfs("Letter").size(), 1u);
    EXPECT_EQ(CupsScheduler::pageCount(cups.pdfs("Letter")[0]), 1);
    EXPECT_EQ(cups.jobBytes(1), "A WHOLE JOB\r\n");
}

}  // namespace
