// A fingerprint of generated problems, for changes to the generators that must leave every
// text as it was: run it before and after and compare the lines.
//
//   generation_hash [--count N] [--setting NAME]...
//
// For each of four number settings and each area, N generations (default 25,000, so a
// million in all) from the starting random state; prints per setting and area a hash over
// every statement, answer, solution line and print line count, the errors met and the
// random state at the end. --setting takes the problem audit's settings instead (named as
// its --list names them, such as hundredths-signs-high), for the ends of the seed ranges.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/problem_audit/audit_settings.hpp"
#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace {

// FNV-1a over the bytes, with an end mark after each text.
std::uint64_t addText(std::uint64_t h, const std::string& s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211u;
    }
    return (h ^ 0xFFu) * 1099511628211u;
}

}  // namespace

int main(int argc, char** argv) {
    long count = 25'000;
    std::vector<audit::NamedSetting> chosen;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            count = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--setting") == 0 && i + 1 < argc) {
            const std::string name = argv[++i];
            const std::vector<audit::NamedSetting> all = audit::auditSettings();
            const auto found = std::find_if(all.begin(), all.end(), [&](const audit::NamedSetting& s) { return s.name == name; });
            if (found == all.end()) {
                std::fprintf(stderr, "generation_hash: no setting %s (problem_audit --list names them)\n", name.c_str());
                return 2;
            }
            chosen.push_back(*found);
        } else {
            std::fprintf(stderr, "usage: generation_hash [--count N] [--setting NAME]...\n");
            return 2;
        }
    }
    if (chosen.empty())
        for (const audit::Setting& s : audit::settings) chosen.push_back({s.name, s.numbers});
    for (const audit::NamedSetting& s : chosen) {
        for (int area = 1; area <= tutor::categoryCount; ++area) {
            const auto c = static_cast<size_t>(area);
            common::RandomSource random;
            tutor::Operands operands;
            tutor::ProblemSet set;
            std::uint64_t h = 14695981039346656037u;
            long errors = 0;
            for (long g = 0; g < count; ++g) {
                try {
                    tutor::generateProblemSet(area, s.numbers, random, operands, set);
                } catch (const common::ProgramError& e) {
                    ++errors;
                    h = addText(h, "error " + std::to_string(e.number()));
                    continue;
                }
                for (size_t t = 1; t <= static_cast<size_t>(tutor::generatedTypeCount[c]); ++t) {
                    h = addText(h, set.statement[c][t]);
                    h = addText(h, set.answer[c][t]);
                    for (size_t line = 1; line <= 3; ++line) h = addText(h, set.solution[t][line]);
                    h = addText(h, std::to_string(set.printLines[t]));
                }
            }
            std::printf("%-10s area %2d: %016llx  errors %ld  random %u\n", s.name.c_str(), area,
                        static_cast<unsigned long long>(h), errors, random.state());
        }
    }
    return 0;
}
