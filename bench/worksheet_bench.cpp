// Time to make a worksheet of all ten areas with five problems of each type (150 problems)
// under the starting settings: the generations and the pages, and with them the printing
// to a printer that keeps what it gets.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "common/errors.hpp"
#include "tutor/screens/worksheet_dialogue.hpp"

namespace {

struct Bench {
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, paper, disk, clock};
    tutor::Tutor t{console};
    std::uint32_t start = common::RandomSource::startState;
    Bench() {
        tutor::fillTables(t);
        t.settings.fullName = "MARY JONES";
        // About one MIXTURE generation in ten divides by zero and ends the worksheet with
        // error 11; time a random state from which the whole worksheet is made, every time.
        for (;;) {
            start = t.random.state();
            try {
                pages();
                break;
            } catch (const common::ProgramError&) {
                t.random.setState(start);
                t.random.next();
            }
        }
    }
    std::vector<tutor::WorksheetPage> pages() {
        t.random.setState(start);
        auto problems = tutor::generateWorksheetProblems(t, tutor::worksheetAllAreas, tutor::worksheetMaxPerType);
        auto heading = tutor::worksheetHeading(t, tutor::worksheetAllAreas, tutor::worksheetMaxPerType,
                                               static_cast<int>(problems.size()));
        return tutor::layoutWorksheet(heading, problems, [this](int k) { return t.categories.categoryName(k); });
    }
};

void WorksheetAllTenAreas(benchmark::State& state) {
    Bench b;
    size_t lines = 0;
    for (auto _ : state) {
        auto pages = b.pages();
        lines = 0;
        for (const auto& page : pages) lines += page.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(WorksheetAllTenAreas)->Unit(benchmark::kMillisecond);

void WorksheetAllTenAreasPrinted(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        tutor::printWorksheet(b.console, b.pages());
        b.paper.jobs.clear();
    }
}
BENCHMARK(WorksheetAllTenAreasPrinted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
