// Problem sets generated per second, for each area and for all of them in a row, under the
// starting number settings and under signed tenths.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace {

struct Setting {
    const char* name;
    tutor::NumberSettings numbers;
};

const Setting settings[] = {
    {"start", {.numberSeed = 10, .signMode = 0, .powerOfTen = 0}},
    {"signed_tenths", {.numberSeed = 20, .signMode = 1, .powerOfTen = -1}},
};

// Generates `areas` (first to last) once per iteration. A generation may fail for some
// operands (a division by zero, error 11); such failures are counted, not timed apart.
void generateAreas(benchmark::State& state, const tutor::NumberSettings& numbers, int first, int last) {
    common::RandomSource random;
    tutor::Operands operands;
    tutor::ProblemSet set;
    long failures = 0;
    for (auto _ : state) {
        for (int area = first; area <= last; ++area) {
            try {
                tutor::generateProblemSet(area, numbers, random, operands, set);
            } catch (const common::ProgramError&) {
                ++failures;
            }
        }
        benchmark::DoNotOptimize(set);
    }
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
    state.counters["failed"] = benchmark::Counter(static_cast<double>(failures));
}

void registerAll() {
    for (const Setting& s : settings) {
        for (int area = 1; area <= tutor::categoryCount; ++area) {
            std::string name = std::string("ProblemSet/") + s.name + "/" + tutor::area(area).name;
            benchmark::RegisterBenchmark(name.c_str(), [numbers = s.numbers, area](benchmark::State& state) {
                generateAreas(state, numbers, area, area);
            });
        }
        std::string name = std::string("ProblemSet/") + s.name + "/all_ten";
        benchmark::RegisterBenchmark(name.c_str(), [numbers = s.numbers](benchmark::State& state) {
            generateAreas(state, numbers, 1, tutor::categoryCount);
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
