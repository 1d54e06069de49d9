// The rewrite of the pinned generations: with every text as pinned it gives the fixture back
// byte for byte; a pinned hash or state after that differs from today's is written anew, and
// what is not pinned stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/problem_audit/generations_fixture.hpp"

namespace {

using audit::Draw;

std::string fixtureText() {
    std::ifstream in(AUDIT_FIXTURE_DIR "/generations_before.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Draw> draws(const std::string& text) {
    std::istringstream in(text);
    return audit::readFixture(in);
}

std::string written(const std::vector<Draw>& d) {
    std::ostringstream out;
    audit::writeFixture(out, d);
    return out.str();
}

TEST(RewriteGenerations, TodaysFixtureComesBackByteForByte) {
    const std::string text = fixtureText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(written(draws(text)), text);  // the format read and written alike
    const audit::Rewrite r = audit::rewriteFixture(draws(text));
    EXPECT_EQ(r.refused, std::vector<std::string>{});
    EXPECT_EQ(r.textsChanged, 0);
    EXPECT_EQ(r.statesChanged, 0);
    EXPECT_EQ(written(r.draws), text);
}

TEST(RewriteGenerations, PinnedHashesAndStatesAreWrittenAnewTheRestKept) {
    // A run (one setting and area) with a draw pinned whole, p, and a later one with a type
    // not pinned, u.
    const std::vector<Draw> all = draws(fixtureText());
    std::vector<Draw> original;
    size_t p = 0, u = 0;
    for (size_t begin = 0; begin < all.size() && u == 0;) {
        size_t end = begin;
        while (end < all.size() && all[end].setting == all[begin].setting && all[end].category == all[begin].category)
            ++end;
        std::vector<Draw> run(all.begin() + static_cast<long>(begin), all.begin() + static_cast<long>(end));
        const auto pinned = std::find_if(run.begin(), run.end(), [](const Draw& d) { return d.allPinned(); });
        const auto later = std::find_if(pinned, run.end(), [](const Draw& d) { return !d.allPinned(); });
        if (later != run.end()) {
            p = static_cast<size_t>(pinned - run.begin());
            u = static_cast<size_t>(later - run.begin());
            original = run;
        }
        begin = end;
    }
    ASSERT_FALSE(original.empty());

    std::vector<Draw> planted = original;
    planted[p].hash[0] ^= 1;     // a text that changed
    planted[p].stateAfter ^= 1;  // and the random sequence after it
    size_t notPinned = 0;
    while (planted[u].pinned[notPinned] && planted[u].error == 0) ++notPinned;
    planted[u].hash[notPinned] ^= 1;  // not pinned: kept as it stands

    const audit::Rewrite r = audit::rewriteFixture(planted);
    EXPECT_EQ(r.refused, std::vector<std::string>{});
    EXPECT_EQ(r.textsChanged, 1);
    EXPECT_EQ(r.statesChanged, 1);
    std::vector<Draw> expected = original;
    expected[u].hash[notPinned] ^= 1;
    EXPECT_EQ(written(r.draws), written(expected));
}

TEST(RewriteGenerations, MarkingUnsoundLeavesTodaysSoundFixtureAsItIs) {
    // Every pinned problem of today's fixture is sound today: nothing to mark, nothing changed.
    const std::string text = fixtureText();
    const audit::Remark r = audit::remarkUnsound(draws(text));
    EXPECT_EQ(r.remarked, std::vector<std::string>{});
    EXPECT_EQ(written(r.draws), text);
}

}  // namespace
