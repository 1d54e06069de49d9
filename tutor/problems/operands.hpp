// The random operands from which every problem of one generation is built.
#pragma once

#include <string>

#include "common/values.hpp"

namespace tutor {

// The three number settings that shape the operands.
struct NumberSettings {
    float numberSeed = 10;  // the "Digits": base draws are whole numbers 1 to numberSeed
    float signMode = 0;     // 1: positive and negative operands; anything else: positive only
    float powerOfTen = 0;   // -2 hundredths, -1 tenths, 0 ones, 1 tens
    bool operator==(const NumberSettings&) const = default;
};

// One complete set of operands, overwritten whole by each drawOperands.
// Generators may change values (and remake texts) for their own later use.
struct Operands {
    float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, I = 0;
    float Q = 0, M1 = 0, M2 = 0;
    float K1 = 0, K2 = 0, K3 = 0;  // name indexes 1 to 11; no texts
    // Number texts made when each operand was drawn.
    std::string textA, textB, textC, textD, textE, textF, textG, textI, textQ, textM1, textM2;
};

// Go-backs (a failed B < A, F != B or I >= A) allowed in one drawOperands before the
// settings are taken as impossible; see operands.cpp for how the figure was chosen.
inline constexpr long maxOperandGoBacks = 2'000'000;

// Draws a fresh set of operands under the settings; raises error 5 when the settings can
// never meet the relations between the operands.
void drawOperands(Operands& operands, const NumberSettings& settings, common::RandomSource& random);
// The same with the draw's whole-number forms, which drawOperands uses where Wide is the
// software type; here for the tests, which compare it with the x87 draw.
void drawOperandsByWholeNumbers(Operands& operands, const NumberSettings& settings, common::RandomSource& random);

}  // namespace tutor
