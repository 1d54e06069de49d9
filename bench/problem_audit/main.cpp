// problem_audit: generates problems under named number settings and checks every one of
// them from its meaning (problem_checks.hpp). Prints, per setting, area and type, how many
// of the generations are sound and why the others are not; exits with 1 when any is not.
//
//   problem_audit [--count N] [--setting NAME]... [--examples]
//
// --examples prints the first problem found for each reason.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/problem_audit/audit_settings.hpp"
#include "bench/problem_audit/problem_checks.hpp"
#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace {

using audit::Setting;
using audit::settings;

// Indexed directly by area number, so slot 0 stays empty and the order must match the categories
// that checkProblem switches on.
const char* const areaNames[] = {"",     "NUMBER",     "AGE",     "GEOMETRY", "MOTION", "MIXTURE",
                                 "COIN", "INVESTMENT", "PERCENT", "WORK",     "LEVER"};

// Results for one type of an area. A problem with two findings adds to two reasons, so the reason
// counts can add up to more than the unsound problems.
struct Tally {
    long sound = 0;
    std::map<std::string, long> reasons;
};

bool showExamples = false;

// The problem's texts on one line each, line breaks shown as " | ".
void printExample(const std::string& why, const audit::Problem& p) {
    auto flat = [](std::string s) {
        // The search resumes where the replacement was put; that text holds no '\r', so the loop
        // ends.
        for (size_t at = s.find('\r'); at != std::string::npos; at = s.find('\r', at)) s.replace(at, 1, " | ");
        return s;
    };
    std::printf("    example of \"%s\":\n      %s\n      answer%s\n", why.c_str(), flat(p.statement).c_str(),
                p.answer.c_str());
    for (const std::string& line : p.solution) std::printf("      %s\n", flat(line).c_str());
}

// Audits `count` generations of every area under one setting; returns the unsound count.
long auditSetting(const Setting& s, long count) {
    long unsound = 0;
    std::printf("Setting %s: seed %g, power of ten %g, %s; %ld generations per area\n", s.name,
                s.numbers.numberSeed, s.numbers.powerOfTen,
                s.numbers.signMode == 1 ? "positive and negative" : "positive only", count);
    for (int area = 1; area <= tutor::categoryCount; ++area) {
        const int types = tutor::generatedTypeCount[static_cast<size_t>(area)];
        // One slot more than there are types, so that types counting from 1 index it directly.
        std::vector<Tally> tally(static_cast<size_t>(types) + 1);
        // A new source for each area keeps its problems independent of the areas and settings that
        // ran before it.
        common::RandomSource random;
        tutor::Operands operands;
        tutor::ProblemSet set;
        for (long g = 0; g < count; ++g) {
            std::string error;
            try {
                tutor::generateProblemSet(area, s.numbers, random, operands, set);
            } catch (const common::ProgramError& e) {
                error = "generation ended in error " + std::to_string(e.number());
            }
            for (int t = 1; t <= types; ++t) {
                Tally& one = tally[static_cast<size_t>(t)];
                // After an error the set may still hold texts of an earlier generation, so nothing
                // is checked and the error counts against each type: in an area with five types,
                // one failed generation adds five unsound problems.
                if (!error.empty()) {
                    ++one.reasons[error];
                    continue;
                }
                audit::Problem p;
                p.category = area;
                p.type = t;
                p.statement = set.statement[static_cast<size_t>(area)][static_cast<size_t>(t)];
                p.answer = set.answer[static_cast<size_t>(area)][static_cast<size_t>(t)];
                // The solutions are indexed by type and line without the area, and lines count
                // from 1 in the set but from 0 in the Problem.
                for (size_t line = 0; line < 3; ++line) p.solution[line] = set.solution[static_cast<size_t>(t)][line + 1];
                std::vector<std::string> findings = audit::checkProblem(p);
                if (findings.empty()) ++one.sound;
                for (const std::string& f : findings)
                    if (++one.reasons[f] == 1 && showExamples) printExample(f, p);
            }
        }
        for (int t = 1; t <= types; ++t) {
            const Tally& one = tally[static_cast<size_t>(t)];
            // Subtracting the sound ones counts a problem once however many findings it has: 990
            // sound of 1000 gives 10, even if the reasons listed add up to 12.
            unsound += count - one.sound;
            std::printf("  %-10s type %d: %ld of %ld sound", areaNames[area], t, one.sound, count);
            const char* sep = "; ";
            for (const auto& [why, n] : one.reasons) {
                std::printf("%s%s %ld", sep, why.c_str(), n);
                sep = ", ";
            }
            std::printf("\n");
        }
    }
    return unsound;
}

}  // namespace

int main(int argc, char** argv) {
    long count = 1000;
    std::vector<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but comes last fails the `i + 1 < argc` test and ends in
        // the usage message.
        if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            count = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--examples") == 0) {
            showExamples = true;
        } else if (std::strcmp(argv[i], "--setting") == 0 && i + 1 < argc) {
            chosen.emplace_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: problem_audit [--count N] [--setting start|tenths|hundredths|signs]... [--examples]\n");
            return 2;
        }
    }
    long unsound = 0;
    bool any = false;
    // Settings run in table order, whatever the order of the arguments, and a name given twice
    // runs once. With no names given, all of them run.
    for (const Setting& s : settings) {
        bool wanted = chosen.empty();
        for (const std::string& c : chosen) wanted = wanted || c == s.name;
        if (!wanted) continue;
        any = true;
        unsound += auditSetting(s, count);
    }
    // Without this test, a run that matched no setting would have zero unsound problems and report
    // SOUND.
    if (!any) {
        std::fprintf(stderr, "problem_audit: no such setting\n");
        return 2;
    }
    std::printf("%s: %ld unsound problems\n", unsound == 0 ? "SOUND" : "UNSOUND", unsound);
    return unsound == 0 ? 0 : 1;
}
