// Worksheets for a class: problem types chosen one by one across areas, up to ten of each,
// in lettered versions (A, B, C ...) with a blank name line, or one student's own worksheet
// from that student's random source. Each comes with its own answer key.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/values.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/worksheet_layout.hpp"

namespace tutor {

inline constexpr int classWorksheetMaxPerType = 10;
inline constexpr int classWorksheetMaxVersions = 26;

// How many problems of each type: [category 1..10][type 1..its type count], 0 to 10.
struct TypeSelection {
    std::array<std::array<int, maxTypes + 1>, categoryCount + 1> count{};
    int total() const;
    int areasUsed() const;
};

// Further generations a lettered version may spend on each type to replace problems it
// already has; once they are spent a repeat is kept (the settings may have too few
// different problems of that type, and each further try would cost a whole generation).
inline constexpr int classWorksheetRepeatRedraws = 250;

// The chosen problems, numbered from 1: area by area and type by type; the problems of one
// area come from as many successive generations as its largest count, drawn from the
// source `sourceOf` gives for the area. For a lettered version (`lettered`) each of those
// generations starts from its own roundRandomState, made from the state the area's source
// had at the call, and a problem the list already has is replaced by one of a further
// generation of its area (at most classWorksheetRepeatRedraws for each type).
using AreaSources = std::function<common::RandomSource&(int area)>;
std::vector<WorksheetProblem> generateSelectedProblems(const NumberSettings& settings, const AreaSources& sourceOf,
                                                       const TypeSelection& selection, bool lettered = false);
// The same from one source for every area, in turn.
std::vector<WorksheetProblem> generateSelectedProblems(const NumberSettings& settings, common::RandomSource& random,
                                                       const TypeSelection& selection, bool lettered = false);

struct WorksheetVersion {
    std::string label;  // "A", "B" ... or the student's name
    WorksheetParts parts;
};

// Where lettered version `version` (1, 2 ...) of a class starts: a state made from the class
// number and the letter, none the same as an earlier version's of the class, so that they
// are not the problems every student meets first in the tutor (whose source starts at the
// same value every run), and another class number gives other versions.
std::uint32_t versionRandomState(long classNumber, int version);

// Where generation `round` (0, 1 ...) of `area` starts in the version that starts at
// `versionState`. Rounds that started where the one before ended fell into step with other
// versions where every draw is sent back often (tenths with seed 12 and both signs), and
// gave the same sheets; each round from its own state keeps the versions apart.
std::uint32_t roundRandomState(std::uint32_t versionState, int area, int round);

// `versions` lettered versions under the class's starting numbers, each from its own
// versionRandomState, without a problem twice where the settings allow.
std::vector<WorksheetVersion> makeWorksheetVersions(const ClassSettings& settings, const TypeSelection& selection,
                                                    int versions, const std::string& date);

// The worksheet of one student. With the class's own problems on, each area from the start
// the tutor gives that student's source of that area, so that the sheet holds the problems
// the student meets first in every area, in whatever order the areas are opened; with it
// off, from the tutor's common start.
WorksheetVersion makeStudentWorksheet(const ClassSettings& settings, const TypeSelection& selection,
                                      const std::string& studentName, const std::string& date);

// The version letter of version 1, 2, 3 ...: "A", "B", "C" ...
std::string versionLetter(int version);

}  // namespace tutor
