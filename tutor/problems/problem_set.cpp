#include "tutor/problems/generators.hpp"

namespace tutor {

void generateProblemSet(int category, const NumberSettings& settings, common::RandomSource& random,
                        Operands& operands, ProblemSet& set) {
    drawOperands(operands, settings, random);
    switch (category) {
    case 1: generateNumberProblems(operands, set); break;
    case 2: generateAgeProblems(operands, set); break;
    case 3: generateGeometryProblems(operands, set); break;
    case 4: generateMotionProblems(operands, set); break;
    case 5: generateMixtureProblems(operands, set); break;
    case 6: generateCoinProblems(operands, set); break;
    case 7: generateInvestmentProblems(operands, set); break;
    case 8: generatePercentProblems(operands, set); break;
    case 9: generateWorkProblems(operands, set); break;
    case 10: generateLeverProblems(operands, set); break;
    default: break;  // operands only
    }
}

}  // namespace tutor
