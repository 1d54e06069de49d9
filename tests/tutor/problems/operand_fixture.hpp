// Hand-set operands for generator tests: values as given, texts made as drawOperands makes them.
#pragma once

#include <algorithm>
#include <string>

#include "common/values.hpp"
#include "tutor/problems/operands.hpp"

namespace tutor::testing {

// Values of the operands; anything not named keeps these defaults (K1..K3 differ, M1 <= M2).
struct OperandValues {
    float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, I = 0;
    float Q = 0, M1 = 2, M2 = 2;
    float K1 = 1, K2 = 2, K3 = 3;
};

// Operands with the given values and their number texts.
inline Operands makeOperands(const OperandValues& v) {
    Operands op;
    op.A = v.A; op.B = v.B; op.C = v.C; op.D = v.D; op.E = v.E; op.F = v.F; op.G = v.G; op.I = v.I;
    op.Q = v.Q; op.M1 = v.M1; op.M2 = v.M2;
    op.K1 = v.K1; op.K2 = v.K2; op.K3 = v.K3;
    op.textA = common::numberText(op.A);
    op.textB = common::numberText(op.B);
    op.textC = common::numberText(op.C);
    op.textD = common::numberText(op.D);
    op.textE = common::numberText(op.E);
    op.textF = common::numberText(op.F);
    op.textG = common::numberText(op.G);
    op.textI = common::numberText(op.I);
    op.textQ = common::numberText(op.Q);
    op.textM1 = common::numberText(op.M1);
    op.textM2 = common::numberText(op.M2);
    return op;
}

// Rows a text takes on the screen: one more than its line breaks.
inline int screenLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\r')) + 1;
}

}  // namespace tutor::testing
