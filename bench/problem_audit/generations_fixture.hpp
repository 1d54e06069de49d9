// The pinned generations (tests/problem_audit/fixtures/generations_before.txt): read, replayed
// and written again. Shared by the test that replays them and by rewrite_generations.
//
// One line a draw: setting, category, the draw's index in its run, the random state after the
// draw, the error that ended it (0 for none), and per type a hash of its texts (8 hex digits)
// with + when the texts are pinned and - when the problem was unsound when the fixture was
// made (the replay then checks it with the audit instead). Each run of one setting and
// category starts from the random source's starting state; each draw starts from the state
// after the line before it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace audit {

struct Draw {
    std::string setting;
    int category = 0;
    int index = 0;
    std::uint32_t stateAfter = 0;
    int error = 0;
    std::vector<std::uint32_t> hash;
    std::vector<bool> pinned;
    bool allPinned() const;
};

// The number settings of the fixture's setting names.
const std::map<std::string, tutor::NumberSettings>& fixtureSettings();

std::vector<Draw> readFixture(std::istream& in);
void writeFixture(std::ostream& out, const std::vector<Draw>& draws);

// FNV-1a (32 bits) over the type's statement, answer, three solution lines and print line
// count, with an end mark after each.
std::uint32_t textHash(const tutor::ProblemSet& set, int category, int type);

// The findings of the audit on a type of the set that make it unsound (those reported apart
// leave it sound).
std::vector<std::string> unsoundFindings(const tutor::ProblemSet& set, int category, int type, int powerOfTen);

// Replays every draw from the state the fixture gives it: `visit` gets the draw, the state it
// started from, what the generators make of it now, the state after and the error number
// that ended the generation (0 for none).
// The draws may be changed by `visit` (a non-const vector): the next draw then starts from the
// state after as `visit` left it.
template <class Draws, class Visit>
void replayFixture(Draws& draws, Visit visit) {
    std::string previousRun;
    std::uint32_t stateBefore = common::RandomSource::startState;
    for (auto& d : draws) {
        const std::string run = d.setting + " " + std::to_string(d.category);
        if (run != previousRun) stateBefore = common::RandomSource::startState;
        previousRun = run;
        common::RandomSource random;
        random.setState(stateBefore);
        tutor::Operands operands;
        tutor::ProblemSet set;
        int error = 0;
        try {
            tutor::generateProblemSet(d.category, fixtureSettings().at(d.setting), random, operands, set);
        } catch (const common::ProgramError& e) {
            error = e.number();
        }
        visit(d, stateBefore, set, random.state(), error);
        stateBefore = d.stateAfter;
    }
}

// The fixture for the generators as they are now, for when a text is meant to change: every
// pinned type gets the hash of today's texts, and a draw whose every type is pinned gets
// today's state after it (so the next draw starts there). Types not pinned, and the states of
// draws with one, stay as they are. Nothing is written for a problem the audit finds unsound.
struct Rewrite {
    std::vector<Draw> draws;
    long textsChanged = 0;
    long statesChanged = 0;
    // "start 8 12 type 3: line cut: hint 2": the problems that kept the fixture from being
    // rewritten; empty when it can be.
    std::vector<std::string> refused;
};
Rewrite rewriteFixture(const std::vector<Draw>& draws);

// For an audit made stricter: every pinned type the audit now finds unsound is marked as
// not pinned (the replay then checks it with the audit), texts, states and the other marks
// left as they are. Run it before the generators are mended, on the texts they give today.
// `remarked` lists what was marked.
struct Remark {
    std::vector<Draw> draws;
    std::vector<std::string> remarked;
};
Remark remarkUnsound(const std::vector<Draw>& draws);

}  // namespace audit
