#include "tutor/records/class_worksheet.hpp"

#include <algorithm>

#include "tutor/problems/generators.hpp"
#include "tutor/records/worksheet.hpp"
#include "tutor/state.hpp"

namespace tutor {

namespace {

const std::string blankNameLine = " Name: ______________________________     Class: __________";

std::string areaLine(const TypeSelection& selection, int problemCount) {
    const std::string count = common::numberText(static_cast<float>(problemCount)) + " problems";
    if (selection.areasUsed() != 1) return " MIXED AREAS -" + count;
    for (int k = 1; k <= categoryCount; ++k)
        for (int type = 1; type <= maxTypes; ++type)
            if (selection.count[static_cast<size_t>(k)][static_cast<size_t>(type)] > 0)
                return CategoryTable{}.categoryName(k) + " -" + count;
    return count;
}

WorksheetParts layOut(const ClassSettings& settings, const TypeSelection& selection,
                      const std::vector<WorksheetProblem>& problems, WorksheetHeading heading) {
    heading.title = "MERIDOX";
    heading.settingLines = worksheetSettingLines(settings.start);
    heading.areaLine = areaLine(selection, static_cast<int>(problems.size()));
    const CategoryTable names;
    return layoutWorksheetParts(heading, problems, [&names](int k) { return names.categoryName(k); });
}

}  // namespace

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

std::string versionLetter(int version) { return std::string(1, static_cast<char>('A' + version - 1)); }

std::vector<WorksheetProblem> generateSelectedProblems(const NumberSettings& settings, common::RandomSource& random,
                                                       const TypeSelection& selection) {
    return generateSelectedProblems(settings, [&random](int) -> common::RandomSource& { return random; }, selection);
}

std::vector<WorksheetProblem> generateSelectedProblems(const NumberSettings& settings, const AreaSources& sourceOf,
                                                       const TypeSelection& selection) {
    std::vector<WorksheetProblem> problems;
    Operands operands;
    ProblemSet set;
    for (int k = 1; k <= categoryCount; ++k) {
        const auto& counts = selection.count[static_cast<size_t>(k)];
        const int types = generatedTypeCount[static_cast<size_t>(k)];
        const int rounds = *std::max_element(counts.begin() + 1, counts.begin() + 1 + types);
        // [type][round]: each round is one generation of the area.
        std::vector<std::vector<WorksheetProblem>> byType(static_cast<size_t>(types) + 1);
        for (int r = 0; r < rounds; ++r) {
            generateProblemSet(k, settings, sourceOf(k), operands, set);
            for (int type = 1; type <= types; ++type) {
                if (counts[static_cast<size_t>(type)] <= r) continue;
                WorksheetProblem p;
                p.category = k;
                p.type = type;
                p.statement = set.statement[static_cast<size_t>(k)][static_cast<size_t>(type)];
                p.answer = set.answer[static_cast<size_t>(k)][static_cast<size_t>(type)];
                for (size_t line = 0; line < 3; ++line) p.solution[line] = set.solution[static_cast<size_t>(type)][line + 1];
                byType[static_cast<size_t>(type)].push_back(std::move(p));
            }
        }
        for (auto& ofType : byType)
            for (auto& p : ofType) {
                p.number = static_cast<int>(problems.size()) + 1;
                problems.push_back(std::move(p));
            }
    }
    return problems;
}

std::uint32_t versionsRandomState(long classNumber) {
    // No student's name holds a line break, so no student's source starts here.
    return studentRandomState("\rWORKSHEET VERSIONS", classNumber, 0);
}

std::vector<WorksheetVersion> makeWorksheetVersions(const ClassSettings& settings, const TypeSelection& selection,
                                                    int versions, const std::string& date) {
    common::RandomSource random;
    random.setState(versionsRandomState(settings.classNumber));
    std::vector<WorksheetVersion> out;
    for (int v = 1; v <= versions; ++v) {
        WorksheetHeading heading;
        heading.nameLine = blankNameLine;
        heading.version = versionLetter(v);
        heading.date = date;
        const auto problems = generateSelectedProblems(settings.start, random, selection);
        out.push_back({heading.version, layOut(settings, selection, problems, heading)});
    }
    return out;
}

WorksheetVersion makeStudentWorksheet(const ClassSettings& settings, const TypeSelection& selection,
                                      const std::string& studentName, const std::string& date) {
    common::RandomSource shared;
    std::array<common::RandomSource, categoryCount + 1> ofArea;
    for (int k = 1; k <= categoryCount; ++k)
        ofArea[static_cast<size_t>(k)].setState(studentRandomState(studentName, settings.classNumber, k));
    WorksheetHeading heading;
    heading.fullName = studentName;
    heading.date = date;
    const auto problems = generateSelectedProblems(
        settings.start,
        [&](int k) -> common::RandomSource& { return settings.ownProblems ? ofArea[static_cast<size_t>(k)] : shared; },
        selection);
    return {studentName, layOut(settings, selection, problems, heading)};
}

}  // namespace tutor
