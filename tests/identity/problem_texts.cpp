// Generates problem sets across the number settings and prints what they hold, so that two
// builds (the terminal edition and the browser's WebAssembly) can be compared text for
// text: each setting's first round in full, then a running digest of every text after
// each 50 rounds, and the count of problem sets at the end.
//   problem_texts ROUNDS   (a round is one problem set of each of the ten areas)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"
#include "setting_mix.hpp"

namespace {

struct Digest {
    std::uint64_t value = 14695981039346656037ull;  // FNV-1a
    void add(const std::string& text) {
        for (unsigned char c : text) value = (value ^ c) * 1099511628211ull;
        value = (value ^ 0xFF) * 1099511628211ull;  // keeps "ab","c" apart from "a","bc"
    }
};

// Every text a generation leaves: the operands' texts, the area's statements and answers,
// the solution lines and printer line counts, or the error it raised.
void collect(int category, const tutor::Operands& op, const tutor::ProblemSet& set, std::string& out) {
    for (const std::string_view t : {op.textA, op.textB, op.textC, op.textD, op.textE, op.textF, op.textG, op.textI,
                                     op.textQ, op.textM1, op.textM2})
        out.append(t).append("|");
    out += "\n";
    for (int type = 1; type <= tutor::generatedTypeCount[static_cast<size_t>(category)]; ++type) {
        out += "S" + std::to_string(type) + ": " + set.statement[category][type] + "\n";
        out += "A" + std::to_string(type) + ": " + set.answer[category][type] + "\n";
        for (int line = 1; line <= 3; ++line) out += "L" + std::to_string(line) + ": " + set.solution[type][line] + "\n";
        out += "P" + std::to_string(type) + ": " + std::to_string(set.printLines[type]) + "\n";
    }
}

// The text with every byte outside printable ASCII as \xHH, so that both builds print the
// same bytes (node's standard output would read code page 437 bytes as UTF-8).
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n' || (c >= 32 && c < 127 && c != '\\')) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: problem_texts ROUNDS\n");
        return 2;
    }
    const long rounds = std::strtol(argv[1], nullptr, 10);
    long sets = 0;
    identity::forEachSetting([&](const tutor::NumberSettings& settings, std::uint32_t state) {
        common::RandomSource random;
        random.setState(state);
        tutor::Operands op;
        tutor::ProblemSet set;
        Digest digest;
        std::printf("== digits %g, signs %g, power %g, random state %u\n", settings.numberSeed, settings.signMode,
                    settings.powerOfTen, state);
        for (long round = 0; round < rounds; ++round) {
            for (int category = 1; category <= tutor::categoryCount; ++category) {
                std::string out;
                try {
                    tutor::generateProblemSet(category, settings, random, op, set);
                    collect(category, op, set, out);
                } catch (const common::ProgramError& e) {
                    out = "error " + std::to_string(e.number()) + "\n";
                }
                ++sets;
                digest.add(out);
                if (round == 0) std::printf("-- area %d\n%s", category, printable(out).c_str());
            }
            if ((round + 1) % 50 == 0)
                std::printf("after round %ld: %016llx\n", round + 1, static_cast<unsigned long long>(digest.value));
        }
        std::printf("random state at the end: %u\n", random.state());
    });
    std::printf("problem sets: %ld\n", sets);
    return 0;
}
