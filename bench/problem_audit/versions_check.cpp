/*
 * Worksheet versions are made for each class, their printed pages are cut back into problem texts,
 * and those lists are compared. Problems carry no type on the page, so position alone links a text
 * to its type: the type list built beside the selection must run in the order the sheet prints.
 * Judging works on plain lists and needs no generator.
 */
#include "bench/problem_audit/versions_check.hpp"

#include <set>

#include "tutor/problems/generators.hpp"
#include "tutor/records/class_worksheet.hpp"

namespace audit {

namespace {

// The number a printed line starts with when it is a problem's first line: « 12 .)».
bool startsProblem(const std::string& line, size_t& textStart) {
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    // At the line's end the compare sees an empty rest and fails without throwing. For « 12 .)
    // Add», i stops at 3 and the text starts at 6, its blank kept.
    if (i == digits || line.compare(i, 3, " .)") != 0) return false;
    textStart = i + 3;
    return true;
}

}  // namespace

std::vector<std::string> problemsOfSheet(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> problems;
    // Declared outside the page loop, so a problem that runs over a page break goes on collecting
    // lines.
    bool inProblem = false;
    for (const auto& page : pages)
        for (const std::string& line : page) {
            size_t textStart = 0;
            if (startsProblem(line, textStart)) {
                problems.push_back(line.substr(textStart));
                inProblem = true;
            } else if (line.empty()) {
                // After a blank line, unnumbered lines are dropped until the next number.
                inProblem = false;
            } else if (inProblem) {
                problems.back() += "\r" + line;
            }
        }
    return problems;
}

VersionsFinding judgeVersions(const std::vector<std::vector<std::string>>& versions, const std::vector<int>& typeOf,
                              const EnoughDifferent& enoughDifferent) {
    VersionsFinding f;
    std::set<std::vector<std::string>> different;
    for (const auto& problems : versions) {
        ++f.worksheets;
        // Inserted before the length test, so unreadable versions still count towards the
        // different worksheets.
        different.insert(problems);
        if (problems.size() != typeOf.size()) {
            ++f.unreadable;
            continue;
        }
        std::set<std::string> seen;
        // The insert must come first, so every text is remembered whatever its type; three equal
        // texts count as two repeats.
        for (size_t i = 0; i < problems.size(); ++i)
            if (!seen.insert(problems[i]).second && enoughDifferent(typeOf[i] / 10, typeOf[i] % 10)) ++f.repeatedProblems;
    }
    f.differentWorksheets = static_cast<int>(different.size());
    return f;
}

VersionsFinding checkVersions(const tutor::NumberSettings& numbers, int classes, int versions, int perType,
                              const EnoughDifferent& enoughDifferent) {
    tutor::TypeSelection selection;
    std::vector<int> typeOf;
    for (int k = 1; k <= tutor::categoryCount; ++k)
        for (int t = 1; t <= tutor::generatedTypeCount[static_cast<size_t>(k)]; ++t) {
            selection.count[static_cast<size_t>(k)][static_cast<size_t>(t)] = perType;
            // Category 2, type 3 becomes 23, which / 10 and % 10 split again; this holds only for
            // types up to 9.
            for (int i = 0; i < perType; ++i) typeOf.push_back(k * 10 + t);
        }
    std::vector<std::vector<std::string>> all;
    for (int classNumber = 1; classNumber <= classes; ++classNumber) {
        tutor::ClassSettings settings;
        settings.start = numbers;
        settings.classNumber = classNumber;
        for (const tutor::WorksheetVersion& v : tutor::makeWorksheetVersions(settings, selection, versions, "1/1/2027"))
            all.push_back(problemsOfSheet(v.parts.sheet));
    }
    return judgeVersions(all, typeOf, enoughDifferent);
}

}  // namespace audit
