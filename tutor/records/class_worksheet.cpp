/*
 * Turns a table of counts per problem type into laid-out sheets, either lettered versions for a
 * class or one sheet for a named student. Both makers prepare random sources, let
 * generateSelectedProblems run the area generators and gather the problems asked for, and hand the
 * list to layOut for the heading and the pages. What sets one sheet's problems apart from
 * another's is the state its sources start from, so setState has to come before the first
 * generation.
 */
#include "tutor/records/class_worksheet.hpp"

#include <algorithm>
#include <set>

#include "tutor/problems/generators.hpp"
#include "tutor/records/scores.hpp"
#include "tutor/records/worksheet.hpp"

namespace tutor {

namespace {

const std::string blankNameLine = " Name: ______________________________     Class: __________";

// With one area in use, the first type with a count above 0 identifies it, and its category name
// leads the line. The last return is reached only when the counts lie outside the searched
// indexes.
std::string areaLine(const TypeSelection& selection, int problemCount) {
    const std::string count = common::numberText(static_cast<float>(problemCount)) + " problems";
    if (selection.areasUsed() != 1) return " MIXED AREAS -" + count;
    for (int k = 1; k <= categoryCount; ++k)
        for (int type = 1; type <= maxTypes; ++type)
            if (selection.count[static_cast<size_t>(k)][static_cast<size_t>(type)] > 0)
                return CategoryTable{}.categoryName(k) + " -" + count;
    return count;
}

// Takes the heading by value and fills the fields common to both kinds of sheet; the caller has
// already set the name, version and date fields that differ.
WorksheetParts layOut(const ClassSettings& settings, const TypeSelection& selection,
                      const std::vector<WorksheetProblem>& problems, WorksheetHeading heading) {
    heading.title = "MERIDOX";
    heading.settingLines = worksheetSettingLines(settings.start);
    heading.areaLine = areaLine(selection, static_cast<int>(problems.size()));
    const CategoryTable names;
    return layoutWorksheetParts(heading, problems, [&names](int k) { return names.categoryName(k); });
}

}  // namespace

// Index 0 of both arrays is added in as well, so those unused entries must stay 0.
int TypeSelection::total() const {
    int n = 0;
    for (const auto& area : count)
        for (int c : area) n += c;
    return n;
}

int TypeSelection::areasUsed() const {
    int n = 0;
    for (const auto& area : count)
        if (std::any_of(area.begin(), area.end(), [](int c) { return c > 0; })) ++n;
    return n;
}

// Meant for 1 to classWorksheetMaxVersions: 1 gives "A" and 26 gives "Z", and a higher number runs
// past the letters.
std::string versionLetter(int version) { return std::string(1, static_cast<char>('A' + version - 1)); }

std::vector<WorksheetProblem> generateSelectedProblems(const NumberSettings& settings, common::RandomSource& random,
                                                       const TypeSelection& selection, bool lettered) {
    // The explicit reference return type matters: every area must advance the caller's own source,
    // not a copy of it.
    return generateSelectedProblems(settings, [&random](int) -> common::RandomSource& { return random; }, selection,
                                    lettered);
}

std::vector<WorksheetProblem> generateSelectedProblems(const NumberSettings& settings, const AreaSources& sourceOf,
                                                       const TypeSelection& selection, bool lettered) {
    std::array<std::uint32_t, categoryCount + 1> startOf{};
    // Read before anything is generated, because areas may share one source and the first area's
    // draws would move it. sourceOf must give the same source again when asked a second time
    // below.
    for (int k = 1; k <= categoryCount; ++k) startOf[static_cast<size_t>(k)] = sourceOf(k).state();
    std::vector<WorksheetProblem> problems;
    Operands operands;
    ProblemSet set;
    for (int k = 1; k <= categoryCount; ++k) {
        const auto& counts = selection.count[static_cast<size_t>(k)];
        const int types = generatedTypeCount[static_cast<size_t>(k)];
        // A generation yields one problem of every type in the area, so the largest count decides
        // how many are needed. Counts of 3 and 1 take three rounds: the first supplies both types,
        // the other two only the first type.
        const int rounds = *std::max_element(counts.begin() + 1, counts.begin() + 1 + types);
        // [type][round]: each round is one generation of the area.
        std::vector<std::vector<WorksheetProblem>> byType(static_cast<size_t>(types) + 1);
        auto already = [&byType](int type, const std::string& statement) {
            const auto& ofType = byType[static_cast<size_t>(type)];
            return std::any_of(ofType.begin(), ofType.end(),
                               [&statement](const WorksheetProblem& p) { return p.statement == statement; });
        };
        common::RandomSource& random = sourceOf(k);
        std::vector<int> redraws(static_cast<size_t>(types) + 1, 0);  // spent on repeats, per type
        for (int r = 0; r < rounds; ++r) {
            // Restarting here also keeps the redraws of one round from shifting the problems of
            // the next.
            if (lettered) random.setState(roundRandomState(startOf[static_cast<size_t>(k)], k, r));
            generateProblemSet(k, settings, random, operands, set);
            for (int type = 1; type <= types; ++type) {
                if (counts[static_cast<size_t>(type)] <= r) continue;
                const auto c = static_cast<size_t>(k), t = static_cast<size_t>(type);
                // A problem the sheet has already is drawn again, as long as the settings
                // give others: a setting with few different problems keeps the repeat.
                while (lettered && redraws[t] < classWorksheetRepeatRedraws && already(type, set.statement[c][t])) {
                    ++redraws[t];
                    // This overwrites the whole set, so types later in this round are taken from
                    // the newer generation; earlier ones are already copied into byType. The
                    // redraw allowance covers all rounds of a type together, not each repeat.
                    generateProblemSet(k, settings, random, operands, set);
                }
                WorksheetProblem p;
                p.category = k;
                p.type = type;
                p.statement = set.statement[c][t];
                p.answer = set.answer[c][t];
                // Solutions are held by type alone, without an area index, so they must be copied
                // before the next generation. Their lines count from 1 there and from 0 here.
                for (size_t line = 0; line < 3; ++line) p.solution[line] = set.solution[t][line + 1];
                byType[t].push_back(std::move(p));
            }
        }
        // Numbers are given only now, since the rounds produce the types interleaved while the
        // sheet lists them type by type.
        for (auto& ofType : byType)
            for (auto& p : ofType) {
                p.number = static_cast<int>(problems.size()) + 1;
                problems.push_back(std::move(p));
            }
    }
    return problems;
}

// Replays every version from 1 up, so that a letter's state does not depend on how many versions
// are being made. For version 3 the states of A and B are found first, and C gets a mark added to
// its name for as long as it matches either. A version below 1 gives 0.
std::uint32_t versionRandomState(long classNumber, int version) {
    std::set<std::uint32_t> earlier;
    std::uint32_t state = 0;
    for (int v = 1; v <= version; ++v) {
        // No student's name holds a line break, so no student's source starts here; one
        // mark more for each earlier version that already starts there.
        std::string name = "\rWORKSHEET VERSION " + versionLetter(v);
        for (state = studentRandomState(name, classNumber, 0); earlier.count(state) != 0;
             state = studentRandomState(name, classNumber, 0))
            name += '\'';
        earlier.insert(state);
    }
    return state;
}

std::uint32_t roundRandomState(std::uint32_t versionState, int area, int round) {
    // The version's state takes the place of the class number. Areas drawing on one source all
    // have the same versionState, so the area argument is what separates their starts.
    return studentRandomState("\rROUND " + std::to_string(round), versionState, area);
}

std::vector<WorksheetVersion> makeWorksheetVersions(const ClassSettings& settings, const TypeSelection& selection,
                                                    int versions, const std::string& date) {
    std::vector<WorksheetVersion> out;
    for (int v = 1; v <= versions; ++v) {
        WorksheetHeading heading;
        heading.nameLine = blankNameLine;
        heading.version = versionLetter(v);
        heading.date = date;
        common::RandomSource random;
        random.setState(versionRandomState(settings.classNumber, v));
        const auto problems = generateSelectedProblems(settings.start, random, selection, true);
        out.push_back({heading.version, layOut(settings, selection, problems, heading)});
    }
    return out;
}

WorksheetVersion makeStudentWorksheet(const ClassSettings& settings, const TypeSelection& selection,
                                      const std::string& studentName, const std::string& date) {
    common::RandomSource shared;
    std::array<common::RandomSource, categoryCount + 1> ofArea;
    // Set up even when ownProblems is off; the lambda below then passes over these and gives the
    // shared source for every area, each continuing where the one before stopped.
    for (int k = 1; k <= categoryCount; ++k)
        ofArea[static_cast<size_t>(k)].setState(studentRandomState(studentName, settings.classNumber, k));
    WorksheetHeading heading;
    heading.fullName = studentName;
    heading.date = date;
    // Left unlettered, so the sources run on from round to round and repeats stay in, with no
    // redraws to move the sheet away from the plain sequence of generations.
    const auto problems = generateSelectedProblems(
        settings.start,
        [&](int k) -> common::RandomSource& { return settings.ownProblems ? ofArea[static_cast<size_t>(k)] : shared; },
        selection);
    return {studentName, layOut(settings, selection, problems, heading)};
}

}  // namespace tutor
