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

// Builds problem type `type` of the category from the operands (which it may change), writing
// that type's cells. Returns false when these operands give no problem a student can trust:
// a question without one answer, a quantity of the story that is not above zero, a person
// without a name. The cells may then hold part of a problem, never to be shown.
bool buildNumberProblem(int type, Operands& op, ProblemSet& set);      // category 1
bool buildAgeProblem(int type, Operands& op, ProblemSet& set);         // category 2
bool buildGeometryProblem(int type, Operands& op, ProblemSet& set);    // category 3
bool buildMotionProblem(int type, Operands& op, ProblemSet& set);      // category 4
bool buildMixtureProblem(int type, Operands& op, ProblemSet& set);     // category 5
bool buildCoinProblem(int type, Operands& op, ProblemSet& set);        // category 6
bool buildInvestmentProblem(int type, Operands& op, ProblemSet& set);  // category 7
bool buildPercentProblem(int type, Operands& op, ProblemSet& set);     // category 8
bool buildWorkProblem(int type, Operands& op, ProblemSet& set);        // category 9
bool buildLeverProblem(int type, Operands& op, ProblemSet& set);       // category 10

// buildXProblem of `category` (1 to 10); false for any other category.
bool buildProblem(int category, int type, Operands& op, ProblemSet& set);

// Every type of the category from the same operands, in type order, whether or not each
// is sound; nothing is drawn.
void generateNumberProblems(Operands& op, ProblemSet& set);
void generateAgeProblems(Operands& op, ProblemSet& set);
void generateGeometryProblems(Operands& op, ProblemSet& set);
void generateMotionProblems(Operands& op, ProblemSet& set);
void generateMixtureProblems(Operands& op, ProblemSet& set);
void generateCoinProblems(Operands& op, ProblemSet& set);
void generateInvestmentProblems(Operands& op, ProblemSet& set);
void generatePercentProblems(Operands& op, ProblemSet& set);
void generateWorkProblems(Operands& op, ProblemSet& set);
void generateLeverProblems(Operands& op, ProblemSet& set);

// Fresh draws allowed for one problem whose operands gave no sound problem, before the
// settings are taken as unable to give it (error 5); see problem_set.cpp for the figure.
inline constexpr long maxProblemRedraws = 100'000;

// Draws fresh operands and builds every type of `category` (1 to 10) from them; a type they
// give no sound problem for is built from operands drawn afresh from the same random
// source, as often as it takes (at most maxProblemRedraws times, then error 5). For any
// other category only the operands are drawn. `operands` keeps the first draw.
void generateProblemSet(int category, const NumberSettings& settings, common::RandomSource& random,
                        Operands& operands, ProblemSet& set);

}  // namespace tutor
