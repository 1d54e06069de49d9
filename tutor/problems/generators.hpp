// The ten category generators and the dispatch that fills the problem set.
//
// A generator runs right after drawOperands and builds every type of its category, in
// type order: for each type t it writes printLines[t], statement[c][t], answer[c][t] and
// solution[t][1..3], and nothing else. It may change operand values for its own later use.
#pragma once

#include <array>

#include "common/values.hpp"
#include "tutor/problems/operands.hpp"
#include "tutor/problems/problem_set.hpp"

namespace tutor {

// The number of problem types each category's generator builds, for categories 1 to 10.
inline constexpr std::array<int, categoryCount + 1> generatedTypeCount = {0, 5, 3, 5, 2, 2, 3, 2, 3, 3, 2};

void generateNumberProblems(Operands& op, ProblemSet& set);      // category 1
void generateAgeProblems(Operands& op, ProblemSet& set);         // category 2
void generateGeometryProblems(Operands& op, ProblemSet& set);    // category 3
void generateMotionProblems(Operands& op, ProblemSet& set);      // category 4
void generateMixtureProblems(Operands& op, ProblemSet& set);     // category 5
void generateCoinProblems(Operands& op, ProblemSet& set);        // category 6
void generateInvestmentProblems(Operands& op, ProblemSet& set);  // category 7
void generatePercentProblems(Operands& op, ProblemSet& set);     // category 8
void generateWorkProblems(Operands& op, ProblemSet& set);        // category 9
void generateLeverProblems(Operands& op, ProblemSet& set);       // category 10

// Draws fresh operands and runs the generator of `category` (1 to 10); for any other
// category only the operands are drawn.
void generateProblemSet(int category, const NumberSettings& settings, common::RandomSource& random,
                        Operands& operands, ProblemSet& set);

}  // namespace tutor
