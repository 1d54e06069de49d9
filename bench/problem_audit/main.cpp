// problem_audit: generates problems under the audit's number settings and checks every one
// of them from what it says (problem_checks.hpp), then the lettered versions of class
// worksheets (versions_check.hpp). Prints, per setting, area and type, how many of the
// generations are sound and why the others are not, and a summary per setting; exits with
// 1 when any problem or version is unsound.
//
//   problem_audit [--count N] [--setting NAME]... [--types C.T,...] [--threads N] [--examples]
//                 [--no-versions] [--list] [--show N]
//
// Each area of each setting is audited on its own, on --threads threads (default 8); the
// report follows the order of the list (--list). --types judges only the types named
// (« 1.4,3.5»: category.type); --examples prints the first problem found for each reason;
// --show N prints the first N problems of each type judged (statement, key, solution lines)
// with what the audit found in them.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "bench/problem_audit/audit_settings.hpp"
#include "bench/problem_audit/problem_checks.hpp"
#include "bench/problem_audit/versions_check.hpp"
#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace {

using audit::NamedSetting;

// Main sets these while it reads the arguments, before runParallel starts a thread; after that
// they are only read, so the threads need no lock for them.
bool showExamples = false;
long showCount = 0;
bool checkVersionsToo = true;

// Different problems of a type are counted up to this many.
constexpr size_t differentCap = 1000;
constexpr int versionsPerClass = 26;
constexpr int versionClasses = 2;
// Also the number of different statements a type must have shown before main's predicate admits it
// to the versions check. Keep it at or below differentCap: counting stops there, so a larger value
// would admit no type.
constexpr int versionPerType = 10;

// What was found for one type of one area. The maps count findings, not problems: a problem with
// two findings adds to two entries, so the reasons can add up to more than the unsound problems.
struct Tally {
    long sound = 0;
    std::map<std::string, long> reasons;  // unsound findings
    std::map<std::string, long> apart;    // findings reported apart
    // Hashes of the statements, not their text, which keeps the set small; two statements with the
    // same hash count as one.
    std::unordered_set<std::size_t> different;
};

// The summary's kinds of finding: what a reason starts with.
const char* kindOf(const std::string& why) {
    // A finding takes the first entry it starts with, so « hint wrong: hint 2» falls under «
    // hint», while « key rounds to 0» matches neither key entry and goes to « other». A new
    // finding text in checkProblem needs an entry here to get its own place in the summary.
    static const char* const kinds[] = {"key wrong",     "key rounded, not asked", "noise",
                                        "not whole",     "cents",                  "line cut",
                                        "crosses the frame", "number text",        "generation ended",
                                        "not positive",  "too large",              "blend price",
                                        "name missing",  "no single answer",       "unreadable",
                                        "hint"};
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    for (const char* k : kinds)
        if (why.rfind(k, 0) == 0) return k;
    return "other";
}

// The texts break their lines with a carriage return, which would garble a report line. The search
// goes on from the replacement, which holds no carriage return itself, so the loop ends.
std::string flat(std::string s) {
    for (size_t at = s.find('\r'); at != std::string::npos; at = s.find('\r', at)) s.replace(at, 1, " | ");
    return s;
}

// Goes through a fixed buffer: one call adds at most 4095 characters and the rest is dropped. The
// arguments reach snprintf unchanged, so strings must be passed as c_str().
void appendf(std::string& out, const char* format, auto... args) {
    char buffer[4096];
    std::snprintf(buffer, sizeof buffer, format, args...);
    out += buffer;
}

// The processor time of the calling thread: what a run costs, however busy the machine.
double threadSeconds() {
    // This clock belongs to the calling thread, so two readings can be subtracted only when the
    // same thread took both, as auditArea and the versions job do.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What the audit of one area under one setting found.
struct AreaResult {
    // Collected here rather than printed, so that areas audited at the same time do not mix their
    // lines; main prints them in order after all threads have ended.
    std::string text;                 // the lines per type, and examples
    std::map<std::string, long> kinds;  // unsound findings by kind
    // unsound and apart count problems and may overlap: a problem with a wrong key and an apart
    // finding is in both.
    long problems = 0, unsound = 0, apart = 0;
    // Indexed by type, with slot 0 unused. Stays empty for an area that was not audited, so check
    // the size before indexing.
    std::vector<size_t> different;    // different statements per type, up to differentCap
    double seconds = 0;
};

// Which types are judged: all, or those named by --types (category * 10 + type).
std::vector<int> chosenTypes;
// An empty list means every type. The code area * 10 + type, such as 35 for « 3.5» or 102 for «
// 10.2», tells types apart as long as an area has at most nine.
bool typeChosen(int area, int type) {
    return chosenTypes.empty() || std::find(chosenTypes.begin(), chosenTypes.end(), area * 10 + type) != chosenTypes.end();
}
bool areaChosen(int area) {
    for (int t = 1; t <= tutor::generatedTypeCount[static_cast<size_t>(area)]; ++t)
        if (typeChosen(area, t)) return true;
    return false;
}

// Audits `count` generations of one area under one setting, one generation after another
// from the random source's starting state, as in the tutor.
AreaResult auditArea(const NamedSetting& s, int area, long count) {
    const double started = threadSeconds();
    AreaResult r;
    std::string& out = r.text;
    const int powerOfTen = static_cast<int>(s.numbers.powerOfTen);
    const int types = tutor::generatedTypeCount[static_cast<size_t>(area)];
    // One slot more than there are types, so that the type number, which starts at 1, is the
    // index.
    std::vector<Tally> tally(static_cast<size_t>(types) + 1);
    // These three live outside the loop, so each generation starts from what the one before left
    // in them. Being local to the call, they make an area's run independent of which thread takes
    // it and of the other areas chosen.
    common::RandomSource random;
    tutor::Operands operands;
    tutor::ProblemSet set;
    for (long g = 0; g < count; ++g) {
        std::string error;
        try {
            tutor::generateProblemSet(area, s.numbers, random, operands, set);
        } catch (const common::ProgramError& e) {
            // Only ProgramError becomes a finding; another exception would leave the thread's
            // function and end the whole program.
            error = "generation ended in error " + std::to_string(e.number());
        }
        for (int t = 1; t <= types; ++t) {
            if (!typeChosen(area, t)) continue;
            Tally& one = tally[static_cast<size_t>(t)];
            // A failed generation counts once against each judged type, and its set is not read,
            // as it may be only partly filled.
            if (!error.empty()) {
                ++one.reasons[error];
                continue;
            }
            audit::Problem p;
            p.category = area;
            p.type = t;
            p.statement = set.statement[static_cast<size_t>(area)][static_cast<size_t>(t)];
            p.answer = set.answer[static_cast<size_t>(area)][static_cast<size_t>(t)];
            for (size_t line = 0; line < 3; ++line) p.solution[line] = set.solution[static_cast<size_t>(t)][line + 1];
            // The size is tested before the insertion, so the set stops at exactly differentCap
            // entries.
            if (one.different.size() < differentCap) one.different.insert(std::hash<std::string>{}(p.statement));
            // A problem stays sound while all its findings are apart ones. One apart finding and
            // one « key wrong» give sound = false and apart = true, and each is counted in its own
            // map.
            bool sound = true, apart = false;
            const std::vector<std::string> findings = audit::checkProblem(p, powerOfTen);
            if (g < showCount) {
                appendf(out, "    %s %d.%d #%ld: %s\n      key%s\n", s.name.c_str(), area, t, g, flat(p.statement).c_str(),
                        p.answer.c_str());
                for (const std::string& line : p.solution) appendf(out, "      | %s\n", flat(line).c_str());
                for (const std::string& f : findings) appendf(out, "      finding: %s\n", f.c_str());
            }
            for (const std::string& f : findings) {
                const bool isApart = audit::isApart(f);
                auto& counts = isApart ? one.apart : one.reasons;
                apart = apart || isApart;
                sound = sound && isApart;
                // The count is raised first, so 1 marks the first time this type shows the
                // finding; the example is printed once per type, not once per area.
                if (++counts[f] == 1 && showExamples) {
                    appendf(out, "    example of \"%s\":\n      %s\n      answer%s\n", f.c_str(),
                            flat(p.statement).c_str(), p.answer.c_str());
                    for (const std::string& line : p.solution) appendf(out, "      | %s\n", flat(line).c_str());
                }
            }
            if (sound) ++one.sound;
            if (apart) ++r.apart;
        }
    }
    // Types that are not judged keep 0 here, which also keeps them out of the versions check.
    r.different.assign(static_cast<size_t>(types) + 1, 0);
    for (int t = 1; t <= types; ++t) {
        if (!typeChosen(area, t)) continue;
        const Tally& one = tally[static_cast<size_t>(t)];
        r.different[static_cast<size_t>(t)] = one.different.size();
        // Taken as the remainder, so generations that ended in an error are included.
        r.unsound += count - one.sound;
        r.problems += count;
        appendf(out, "  %-10s type %d: %ld of %ld sound", tutor::area(area).name, t, one.sound, count);
        // The first entry follows « ; » and later ones « , ». The separator carries over into the
        // apart findings, which are listed on the same line but not added to the kinds.
        const char* sep = "; ";
        for (const auto& [why, n] : one.reasons) {
            appendf(out, "%s%s %ld", sep, why.c_str(), n);
            sep = ", ";
            r.kinds[kindOf(why)] += n;
        }
        for (const auto& [why, n] : one.apart) {
            appendf(out, "%s%s %ld", sep, why.c_str(), n);
            sep = ", ";
        }
        appendf(out, "\n");
    }
    r.seconds = threadSeconds() - started;
    return r;
}

// Runs job(0) to job(n - 1) on up to `threads` threads.
template <class Job>
void runParallel(size_t n, unsigned threads, Job job) {
    // The threads draw their indices from this one counter, and the atomic increment gives each
    // index to a single thread. A slow job therefore holds up only its own thread while the others
    // take the rest.
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < std::min<size_t>(threads, n); ++k)
        pool.emplace_back([&] {
            // job runs on several threads at once, so each call may write only to what belongs to
            // its own index.
            for (size_t i = next++; i < n; i = next++) job(i);
        });
    // The threads hold references to next, n and job, so they must end before this function
    // returns. It also means that a caller may read all results afterwards.
    for (std::thread& t : pool) t.join();
}

}  // namespace

int usage() {
    std::fprintf(stderr,
                 "usage: problem_audit [--count N] [--setting NAME]... [--types C.T,...] [--threads N] [--examples] "
                 "[--no-versions] [--list] [--show N]\n");
    // 2 stands for a wrong call, apart from the 1 that reports unsound problems.
    return 2;
}

int main(int argc, char** argv) {
    long count = 1000;
    unsigned threads = 8;
    bool list = false;
    std::vector<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails this test and ends up at usage().
        if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            count = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            // Zero, a negative number or text that is not a number becomes one thread; without
            // any, no job would run.
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--show") == 0 && i + 1 < argc) {
            showCount = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--examples") == 0) {
            showExamples = true;
        } else if (std::strcmp(argv[i], "--no-versions") == 0) {
            checkVersionsToo = false;
        } else if (std::strcmp(argv[i], "--types") == 0 && i + 1 < argc) {
            // « 1.1,3.4»: category.type, comma-separated
            for (const char* at = argv[++i]; *at;) {
                char* end = nullptr;
                const long category = std::strtol(at, &end, 10);
                if (*end != '.') return usage();
                const long type = std::strtol(end + 1, &end, 10);
                // The category is tested first because it then indexes generatedTypeCount.
                if (category < 1 || category > tutor::categoryCount || type < 1 ||
                    type > tutor::generatedTypeCount[static_cast<size_t>(category)])
                    return usage();
                chosenTypes.push_back(static_cast<int>(category * 10 + type));
                // For « 1.4,3.5» the first round stores 14 and steps over the comma, the second
                // stores 35 and stops at the end of the string. A comma at the very end is
                // accepted too.
                at = *end == ',' ? end + 1 : end;
                if (*end != ',' && *end != 0) return usage();
            }
        } else if (std::strcmp(argv[i], "--list") == 0) {
            list = true;
        } else if (std::strcmp(argv[i], "--setting") == 0 && i + 1 < argc) {
            chosen.emplace_back(argv[++i]);
        } else {
            return usage();
        }
    }
    std::vector<NamedSetting> settings;
    // Walks the audit's own list, so the report keeps its order whatever the order of the
    // --setting options, and a name given twice is audited once.
    for (const NamedSetting& s : audit::auditSettings())
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), s.name) != chosen.end()) settings.push_back(s);
    if (list) {
        // Lists all settings, whatever --setting chose, and comes before the names are checked, so
        // that it also helps after a mistyped name.
        for (const NamedSetting& s : audit::auditSettings())
            std::printf("%-22s seed %g, sign mode %g, power of ten %g\n", s.name.c_str(),
                        static_cast<double>(s.numbers.numberSeed), static_cast<double>(s.numbers.signMode),
                        static_cast<double>(s.numbers.powerOfTen));
        return 0;
    }
    for (const std::string& c : chosen)
        if (std::none_of(settings.begin(), settings.end(), [&c](const NamedSetting& s) { return s.name == c; })) {
            std::fprintf(stderr, "problem_audit: no setting %s (--list names them)\n", c.c_str());
            return 2;
        }

    const size_t areas = tutor::categoryCount;
    // One slot per setting and area, sized before the threads start: each job writes only its own
    // element and the vector never moves.
    std::vector<AreaResult> results(settings.size() * areas);
    runParallel(results.size(), threads, [&](size_t i) {
        // Setting and area are packed into one index. With ten areas, i = 23 is settings[2] and
        // area 4; the reading side uses k * areas + area - 1.
        const int area = static_cast<int>(i % areas) + 1;
        if (areaChosen(area)) results[i] = auditArea(settings[i / areas], area, count);
    });
    std::vector<audit::VersionsFinding> versions(settings.size());
    std::vector<double> versionSeconds(settings.size());
    // Must follow the first runParallel, whose results the predicate below reads.
    if (checkVersionsToo)
        runParallel(settings.size(), threads, [&](size_t k) {
            const double started = threadSeconds();
            versions[k] = audit::checkVersions(settings[k].numbers, versionClasses, versionsPerClass, versionPerType,
                                               [&](int category, int type) {
                                                   // Admits a type only when its audit saw at least
                                                   // versionPerType different statements. With --count
                                                   // 5 no type can reach 10, so the predicate refuses
                                                   // them all.
                                                   const AreaResult& a = results[k * areas + static_cast<size_t>(category) - 1];
                                                   return a.different.size() > static_cast<size_t>(type) &&
                                                          a.different[static_cast<size_t>(type)] >= versionPerType;
                                               });
            versionSeconds[k] = threadSeconds() - started;
        });

    long unsound = 0;
    for (size_t k = 0; k < settings.size(); ++k) {
        const NamedSetting& s = settings[k];
        std::printf("Setting %s: seed %g, power of ten %g, %s; %ld generations per area\n", s.name.c_str(),
                    static_cast<double>(s.numbers.numberSeed), static_cast<double>(s.numbers.powerOfTen),
                    s.numbers.signMode == 1 ? "positive and negative" : "positive only", count);
        std::map<std::string, long> kinds;
        long problems = 0, bad = 0, apart = 0;
        double seconds = 0;
        for (size_t a = 0; a < areas; ++a) {
            const AreaResult& r = results[k * areas + a];
            std::fputs(r.text.c_str(), stdout);
            for (const auto& [kind, n] : r.kinds) kinds[kind] += n;
            problems += r.problems;
            bad += r.unsound;
            apart += r.apart;
            seconds += r.seconds;
        }
        unsound += bad;
        std::printf("  SUMMARY %s: %ld of %ld problems unsound", s.name.c_str(), bad, problems);
        for (const auto& [kind, n] : kinds) std::printf("; %s %ld", kind.c_str(), n);
        std::printf("; apart (cents the places cannot give, lines broken at a blank) %ld; generating and judging %.1f s of processor time\n",
                    apart, seconds);
        if (checkVersionsToo) {
            const audit::VersionsFinding& v = versions[k];
            std::printf("  VERSIONS %s: classes 1 to %d, %d versions each, every type x %d: %d different of %d "
                        "worksheets, %d problems repeated in their version%s; %.1f s\n",
                        s.name.c_str(), versionClasses, versionsPerClass, versionPerType, v.differentWorksheets,
                        v.worksheets, v.repeatedProblems, v.unreadable ? ", sheets not read" : "", versionSeconds[k]);
            // Unsound versions add one per setting, however many worksheets or problems are
            // affected, so the last line's total mixes problems and settings.
            if (!v.sound()) ++unsound;
        }
    }
    std::printf("%s: %ld unsound\n", unsound == 0 ? "SOUND" : "UNSOUND", unsound);
    return unsound == 0 ? 0 : 1;
}
