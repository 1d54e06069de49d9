// Hand-set operands for generator tests: values as given, texts made as drawOperands makes them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/errors.hpp"
#include "common/values.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/operands.hpp"
#include "tutor/problems/problem_set.hpp"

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

// A problem set whose every cell holds "old" (and printLines -1), to see which cells a
// generation writes.
inline ProblemSet oldProblemSet() {
    ProblemSet set;
    for (auto& row : set.statement) row.fill("old");
    for (auto& row : set.answer) row.fill("old");
    for (auto& row : set.solution) row.fill("old");
    set.printLines.fill(-1);
    return set;
}

// The problem set after the category's generator ran on the operands (which it may change)
// over an "old" set.
inline ProblemSet generatedBy(int category, Operands& op) {
    ProblemSet set = oldProblemSet();
    generateAllTypes(category, op, set);
    return set;
}
inline ProblemSet generatedBy(int category, const OperandValues& values) {
    Operands op = makeOperands(values);
    return generatedBy(category, op);
}

// The error number the category's generator raised on the operands (0 for none); `set`
// keeps what the generation wrote before it stopped.
inline int errorFrom(int category, Operands& op, ProblemSet& set) {
    try {
        generateAllTypes(category, op, set);
    } catch (const common::ProgramError& e) {
        return e.number();
    }
    return 0;
}
inline int errorFrom(int category, const OperandValues& values, ProblemSet& set) {
    Operands op = makeOperands(values);
    return errorFrom(category, op, set);
}

// Everything a generator writes for one problem type.
struct ExpectedProblem {
    int type;
    std::string statement, solution1, solution2, solution3, answer;
    int printLines;
};

inline void expectProblem(const ProblemSet& set, int category, const ExpectedProblem& e) {
    SCOPED_TRACE("type " + std::to_string(e.type));
    EXPECT_EQ(set.statement[category][e.type], e.statement);
    EXPECT_EQ(set.solution[e.type][1], e.solution1);
    EXPECT_EQ(set.solution[e.type][2], e.solution2);
    EXPECT_EQ(set.solution[e.type][3], e.solution3);
    EXPECT_EQ(set.answer[category][e.type], e.answer);
    EXPECT_EQ(set.printLines[e.type], e.printLines);
}

// printLines of every type equals the screen rows of its statement and solution lines.
inline void expectPrintLinesMatchText(const ProblemSet& set, int category, int typeCount) {
    for (int t = 1; t <= typeCount; ++t) {
        int rows = screenLines(set.statement[category][t]);
        for (int line = 1; line <= 3; ++line) rows += screenLines(set.solution[t][line]);
        EXPECT_EQ(set.printLines[t], rows) << "type " << t;
    }
}

// Cells of other categories, and of types above the category's count, keep "old".
inline void expectOnlyOwnCellsWritten(const ProblemSet& set, int category, int typeCount) {
    for (int c = 1; c <= categoryCount; ++c) {
        for (int t = 1; t <= maxTypes; ++t) {
            if (c == category && t <= typeCount) continue;
            EXPECT_EQ(set.statement[c][t], "old") << c << "," << t;
            EXPECT_EQ(set.answer[c][t], "old") << c << "," << t;
        }
    }
    for (int t = typeCount + 1; t <= maxTypes; ++t) {
        EXPECT_EQ(set.printLines[t], -1) << t;
        for (int line = 1; line <= 3; ++line) EXPECT_EQ(set.solution[t][line], "old") << t << "," << line;
    }
}

}  // namespace tutor::testing
