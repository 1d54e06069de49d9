/*
 * Reads and writes the fixture's lines, and makes changed copies of its draws by replaying them
 * through the generators. Both rewriteFixture and remarkUnsound copy the draws and let
 * replayFixture walk the copy, so what the visitor stores in a draw is what ends up in the result.
 * The state after a draw is the link to the next draw of its run: rewriting may move it,
 * re-marking leaves it alone. Text hashes tell whether a problem is still the pinned one, and the
 * audit's findings tell whether it is sound.
 */
#include "bench/problem_audit/generations_fixture.hpp"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "bench/problem_audit/problem_checks.hpp"

namespace audit {

namespace {

std::uint32_t addText(std::uint32_t h, const std::string& s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    // Without this step "ab" then "c" would hash the same as "a" then "bc", and text moving from
    // one solution line to the next would go unnoticed.
    h *= 16777619u;  // the end of the text
    return h;
}

}  // namespace

// A draw that ended in an error never counts as all pinned, so rewriteFixture keeps its recorded
// state.
bool Draw::allPinned() const {
    return error == 0 && std::all_of(pinned.begin(), pinned.end(), [](bool p) { return p; });
}

// Built once and shared by reference. Changing a setting's numbers changes what every fixture line
// with that name generates.
const std::map<std::string, tutor::NumberSettings>& fixtureSettings() {
    static const std::map<std::string, tutor::NumberSettings> settings = {
        {"start", {.numberSeed = 10, .signMode = 0, .powerOfTen = 0}},
        {"tenths", {.numberSeed = 20, .signMode = 0, .powerOfTen = -1}},
        {"hundredths", {.numberSeed = 200, .signMode = 0, .powerOfTen = -2}},
        {"signs", {.numberSeed = 10, .signMode = 1, .powerOfTen = 0}},
    };
    return settings;
}

std::vector<Draw> readFixture(std::istream& in) {
    std::vector<Draw> draws;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream is(line);
        Draw d;
        is >> d.setting >> d.category >> d.index >> d.stateAfter >> d.error;
        std::string type;
        while (is >> type) {
            // Each type is one token such as 0012ab3f+, with the mark at index 8, so the hash must
            // keep its leading zeros.
            d.hash.push_back(static_cast<std::uint32_t>(std::stoul(type.substr(0, 8), nullptr, 16)));
            d.pinned.push_back(type[8] == '+');
        }
        draws.push_back(std::move(d));
    }
    return draws;
}

void writeFixture(std::ostream& out, const std::vector<Draw>& draws) {
    for (const Draw& d : draws) {
        out << d.setting << ' ' << d.category << ' ' << d.index << ' ' << d.stateAfter << ' ' << d.error;
        for (size_t i = 0; i < d.hash.size(); ++i) {
            // Eight hex digits, the mark and the closing null take 10 of the 12 characters.
            char text[12];
            std::snprintf(text, sizeof text, "%08x%c", static_cast<unsigned>(d.hash[i]), d.pinned[i] ? '+' : '-');
            out << ' ' << text;
        }
        out << '\n';
    }
}

// Solutions and print line counts have no category index, so the set must be hashed while it still
// holds the generation of this category. The order of the texts is part of the hash: changing it
// would invalidate every pinned value.
std::uint32_t textHash(const tutor::ProblemSet& set, int category, int type) {
    const auto c = static_cast<size_t>(category), t = static_cast<size_t>(type);
    std::uint32_t h = 2166136261u;
    h = addText(h, set.statement[c][t]);
    h = addText(h, set.answer[c][t]);
    for (size_t line = 1; line <= 3; ++line) h = addText(h, set.solution[t][line]);
    return addText(h, std::to_string(set.printLines[t]));
}

std::vector<std::string> unsoundFindings(const tutor::ProblemSet& set, int category, int type, int powerOfTen) {
    const auto c = static_cast<size_t>(category), t = static_cast<size_t>(type);
    const Problem p{category, type, set.statement[c][t], set.answer[c][t],
                    {set.solution[t][1], set.solution[t][2], set.solution[t][3]}};
    std::vector<std::string> kept;
    for (const std::string& f : checkProblem(p, powerOfTen))
        if (!isApart(f)) kept.push_back(f);
    return kept;
}

// Hashes are replaced as the replay goes, even in a draw that also gets a refusal, so the caller
// must see that `refused` is empty before writing the draws out.
Rewrite rewriteFixture(const std::vector<Draw>& draws) {
    Rewrite r;
    r.draws = draws;
    replayFixture(r.draws, [&r](Draw& d, std::uint32_t stateBefore, const tutor::ProblemSet& set,
                                std::uint32_t stateAfter, int error) {
        const std::string where = d.setting + " " + std::to_string(d.category) + " " + std::to_string(d.index);
        // The set may be incomplete after an error, so the draw is reported and its hashes and
        // state stay untouched.
        if (error != 0) {
            r.refused.push_back(where + " from state " + std::to_string(stateBefore) + ": error " +
                                std::to_string(error));
            return;
        }
        const int power = static_cast<int>(fixtureSettings().at(d.setting).powerOfTen);
        for (size_t i = 0; i < d.hash.size(); ++i) {
            const int type = static_cast<int>(i) + 1;
            // Soundness is asked of every type, pinned or not, so an unpinned type that is still
            // unsound also refuses the rewrite.
            for (const std::string& f : unsoundFindings(set, d.category, type, power))
                r.refused.push_back(where + " type " + std::to_string(type) + ": " + f);
            if (!d.pinned[i] || d.error != 0) continue;
            const std::uint32_t now = textHash(set, d.category, type);
            if (now != d.hash[i]) ++r.textsChanged;
            d.hash[i] = now;
        }
        if (d.allPinned() && d.stateAfter != stateAfter) {
            ++r.statesChanged;
            // replayFixture reads this field after the visit, so the next draw of the same run
            // already starts from the new state, and its texts may change as a result.
            d.stateAfter = stateAfter;
        }
    });
    return r;
}

Remark remarkUnsound(const std::vector<Draw>& draws) {
    Remark r;
    r.draws = draws;
    replayFixture(r.draws, [&r](Draw& d, std::uint32_t, const tutor::ProblemSet& set, std::uint32_t, int error) {
        if (error != 0 || d.error != 0) return;
        const int power = static_cast<int>(fixtureSettings().at(d.setting).powerOfTen);
        for (size_t i = 0; i < d.hash.size(); ++i) {
            const int type = static_cast<int>(i) + 1;
            // A finding counts against a pinned type while today's text still has the pinned hash;
            // once the text differs, the finding would concern another problem, and the mark
            // stays.
            if (!d.pinned[i] || textHash(set, d.category, type) != d.hash[i]) continue;
            const std::vector<std::string> findings = unsoundFindings(set, d.category, type, power);
            if (findings.empty()) continue;
            d.pinned[i] = false;
            // The list shows the first finding alone, though a type may have several.
            r.remarked.push_back(d.setting + " " + std::to_string(d.category) + " " + std::to_string(d.index) +
                                 " type " + std::to_string(type) + ": " + findings.front());
        }
    });
    return r;
}

}  // namespace audit
