// Generations made before the problems were mended, replayed: every problem that was sound
// then is the same text now, and the random sequence is the same wherever no problem had to
// be drawn again; every problem that was not sound is sound now.
//
// The fixture (fixtures/generations_before.txt) holds, per setting, area and draw, the random
// state after the draw, the error that ended it (0 for none), and per type a hash of its texts
// followed by + when the audit found it sound and - when not: the marks are those of the strict
// audit (and of the numbered first line and the hint's change of workers, which it does not
// judge) on the texts the generators gave then.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/problem_audit/problem_checks.hpp"
#include "tutor/problems/generators.hpp"

namespace {

uint32_t addText(uint32_t h, const std::string& s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    h *= 16777619u;  // the end of the text
    return h;
}

uint32_t textHash(const tutor::ProblemSet& set, int category, int type) {
    const auto c = static_cast<size_t>(category), t = static_cast<size_t>(type);
    uint32_t h = 2166136261u;
    h = addText(h, set.statement[c][t]);
    h = addText(h, set.answer[c][t]);
    for (size_t line = 1; line <= 3; ++line) h = addText(h, set.solution[t][line]);
    return addText(h, std::to_string(set.printLines[t]));
}

struct Draw {
    std::string setting;
    int category = 0;
    uint32_t stateAfter = 0;
    int error = 0;
    std::vector<uint32_t> hash;
    std::vector<bool> sound;
};

std::vector<Draw> readFixture() {
    std::ifstream in(AUDIT_FIXTURE_DIR "/generations_before.txt");
    std::vector<Draw> draws;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream is(line);
        Draw d;
        int index;
        is >> d.setting >> d.category >> index >> d.stateAfter >> d.error;
        std::string type;
        while (is >> type) {
            d.hash.push_back(static_cast<uint32_t>(std::stoul(type.substr(0, 8), nullptr, 16)));
            d.sound.push_back(type[8] == '+');
        }
        draws.push_back(std::move(d));
    }
    return draws;
}

// Findings reported apart (cents a setting's places cannot give, a row that ends at a blank)
// leave a problem sound.
std::vector<std::string> unsound(const std::vector<std::string>& findings) {
    std::vector<std::string> kept;
    for (const std::string& f : findings)
        if (!audit::isApart(f)) kept.push_back(f);
    return kept;
}

const std::map<std::string, tutor::NumberSettings> settings = {
    {"start", {.numberSeed = 10, .signMode = 0, .powerOfTen = 0}},
    {"tenths", {.numberSeed = 20, .signMode = 0, .powerOfTen = -1}},
    {"hundredths", {.numberSeed = 200, .signMode = 0, .powerOfTen = -2}},
    {"signs", {.numberSeed = 10, .signMode = 1, .powerOfTen = 0}},
};

TEST(GenerationsUnchanged, SoundProblemsKeepTheirTextsAndTheRandomSequence) {
    const std::vector<Draw> draws = readFixture();
    ASSERT_EQ(draws.size(), 10000u);
    long same = 0, mended = 0;
    std::string previousKey;
    uint32_t stateBefore = common::RandomSource::startState;
    for (const Draw& d : draws) {
        std::string key = d.setting + " " + std::to_string(d.category);
        if (key != previousKey) stateBefore = common::RandomSource::startState;  // each run starts afresh
        previousKey = key;
        common::RandomSource random;
        random.setState(stateBefore);
        tutor::Operands operands;
        tutor::ProblemSet set;
        tutor::generateProblemSet(d.category, settings.at(d.setting), random, operands, set);

        bool allSound = d.error == 0;
        for (size_t i = 0; i < d.hash.size(); ++i) {
            const int type = static_cast<int>(i) + 1;
            SCOPED_TRACE(key + " type " + std::to_string(type) + " after state " + std::to_string(stateBefore));
            if (d.sound[i] && d.error == 0) {
                EXPECT_EQ(textHash(set, d.category, type), d.hash[i]);
                ++same;
            } else {
                allSound = false;
                audit::Problem p{d.category, type, set.statement[static_cast<size_t>(d.category)][i + 1],
                                 set.answer[static_cast<size_t>(d.category)][i + 1],
                                 {set.solution[i + 1][1], set.solution[i + 1][2], set.solution[i + 1][3]}};
                const auto& numbers = settings.at(d.setting);
                EXPECT_EQ(unsound(audit::checkProblem(p, static_cast<int>(numbers.powerOfTen))),
                          std::vector<std::string>{})
                    << p.statement << " /" << p.answer;
                ++mended;
            }
        }
        if (allSound) {
            EXPECT_EQ(random.state(), d.stateAfter) << key;
        }
        stateBefore = d.stateAfter;
    }
    // The fixture has both kinds in every setting: sound problems to keep, unsound to mend.
    EXPECT_GT(same, 18000);
    EXPECT_GT(mended, 1000);
}

}  // namespace
