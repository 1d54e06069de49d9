// The dispatch to the areas' generators (areas.hpp) that fills the problem set.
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

// Every type of the category (1 to categoryCount) from the same operands, in type order,
// whether or not each is sound; nothing is drawn.
void generateAllTypes(int category, Operands& op, ProblemSet& set);

// The category's generator (areas.hpp) for the type; false for a category outside the table.
bool buildProblem(int category, int type, Operands& op, ProblemSet& set);

// Fresh draws allowed for one problem whose operands gave no sound problem, before the
// settings are taken as unable to give it (error 5); see problem_set.cpp for the figure.
inline constexpr long maxProblemRedraws = 100'000;

// Draws fresh operands and builds every type of `category` (1 to categoryCount) from them;
// a type they give no sound problem for is built from operands drawn afresh from the same
// random source, as often as it takes (at most maxProblemRedraws times, then error 5). For any
// other category only the operands are drawn. `operands` keeps the first draw.
void generateProblemSet(int category, const NumberSettings& settings, common::RandomSource& random,
                        Operands& operands, ProblemSet& set);

}  // namespace tutor
