// Problem sets generated per second, the same program in both editions (the terminal's and
// the browser's WebAssembly), so that the two rates compare like for like. Each run
// generates ROUNDS rounds (a round is one problem set of each of the ten areas) under each
// of the identity check's 24 number settings (tests/identity/setting_mix.hpp), timed by
// the monotonic clock around the generation alone; RUNS runs in a row, then the best and
// the median rate.
//   generation_rate [ROUNDS [RUNS]]   (default 100 rounds, 5 runs: 24,000 sets a run)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"
#include "setting_mix.hpp"

namespace {

// One run: the problem sets made and the seconds they took.
struct Run {
    long sets = 0;
    long failures = 0;
    double seconds = 0;
};

Run generate(long rounds) {
    Run run;
    tutor::Operands operands;
    tutor::ProblemSet set;
    const auto start = std::chrono::steady_clock::now();
    identity::forEachSetting([&](const tutor::NumberSettings& settings, std::uint32_t state) {
        common::RandomSource random;
        random.setState(state);
        for (long round = 0; round < rounds; ++round)
            for (int area = 1; area <= tutor::categoryCount; ++area) {
                try {
                    tutor::generateProblemSet(area, settings, random, operands, set);
                } catch (const common::ProgramError&) {
                    ++run.failures;
                }
                ++run.sets;
            }
    });
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100;
    const long runs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 5;
    if (rounds < 1 || runs < 1) {
        std::fprintf(stderr, "usage: generation_rate [ROUNDS [RUNS]]\n");
        return 2;
    }
    std::vector<double> rates;
    for (long i = 0; i < runs; ++i) {
        const Run run = generate(rounds);
        rates.push_back(static_cast<double>(run.sets) / run.seconds);
        std::printf("run %ld: %ld problem sets (%ld failed) in %.3f s: %.0f per second\n", i + 1, run.sets,
                    run.failures, run.seconds, rates.back());
    }
    std::sort(rates.begin(), rates.end());
    std::printf("problem sets per second: best %.0f, median %.0f\n", rates.back(), rates[rates.size() / 2]);
    return 0;
}
