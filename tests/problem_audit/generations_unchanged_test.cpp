// Generations made before the problems were mended, replayed: every problem that was sound
// then is the same text now, and the random sequence is the same wherever no problem had to
// be drawn again; every problem that was not sound is sound now.
//
// The fixture (fixtures/generations_before.txt) holds, per setting, area and draw, the random
// state after the draw, the error that ended it (0 for none), and per type a hash of its texts
// followed by + when the audit found it sound and - when not: the marks are those of the strict
// audit (and of the numbered first line and the hint's change of workers, which it does not
// judge) on the texts the generators gave then.
//
// When a text is meant to change, bench/problem_audit/rewrite_generations writes the fixture
// anew from the generators as they are then (see doc/problem-audit.md); the marks stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "bench/problem_audit/generations_fixture.hpp"

namespace {

using audit::Draw;

std::vector<Draw> fixture() {
    std::ifstream in(AUDIT_FIXTURE_DIR "/generations_before.txt");
    return audit::readFixture(in);
}

TEST(GenerationsUnchanged, SoundProblemsKeepTheirTextsAndTheRandomSequence) {
    const std::vector<Draw> draws = fixture();
    ASSERT_EQ(draws.size(), 10000u);
    long same = 0, mended = 0;
    audit::replayFixture(draws, [&](const Draw& d, std::uint32_t stateBefore, const tutor::ProblemSet& set,
                                    std::uint32_t stateAfter, int error) {
        const std::string key = d.setting + " " + std::to_string(d.category);
        ASSERT_EQ(error, 0) << key << " after state " << stateBefore;
        for (size_t i = 0; i < d.hash.size(); ++i) {
            const int type = static_cast<int>(i) + 1;
            SCOPED_TRACE(key + " type " + std::to_string(type) + " after state " + std::to_string(stateBefore));
            if (d.pinned[i] && d.error == 0) {
                EXPECT_EQ(audit::textHash(set, d.category, type), d.hash[i]);
                ++same;
            } else {
                const auto power = static_cast<int>(audit::fixtureSettings().at(d.setting).powerOfTen);
                EXPECT_EQ(audit::unsoundFindings(set, d.category, type, power), std::vector<std::string>{})
                    << set.statement[static_cast<size_t>(d.category)][i + 1] << " /"
                    << set.answer[static_cast<size_t>(d.category)][i + 1];
                ++mended;
            }
        }
        if (d.allPinned()) {
            EXPECT_EQ(stateAfter, d.stateAfter) << key;
        }
    });
    // The fixture has both kinds in every setting: sound problems to keep, unsound to mend.
    EXPECT_GT(same, 18000);
    EXPECT_GT(mended, 1000);
}

}  // namespace
