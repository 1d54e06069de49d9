#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "tutor/problems/operands.hpp"

namespace tutor {
namespace {

bool isWhole(float v) { return std::floor(v) == v; }

// The texts drawOperands stores are the number texts of the stored values; K1..K3 have none.
void expectTextsMatchValues(const Operands& op) {
    EXPECT_EQ(op.textA, common::numberText(op.A));
    EXPECT_EQ(op.textB, common::numberText(op.B));
    EXPECT_EQ(op.textC, common::numberText(op.C));
    EXPECT_EQ(op.textD, common::numberText(op.D));
    EXPECT_EQ(op.textE, common::numberText(op.E));
    EXPECT_EQ(op.textF, common::numberText(op.F));
    EXPECT_EQ(op.textG, common::numberText(op.G));
    EXPECT_EQ(op.textI, common::numberText(op.I));
    EXPECT_EQ(op.textQ, common::numberText(op.Q));
    EXPECT_EQ(op.textM1, common::numberText(op.M1));
    EXPECT_EQ(op.textM2, common::numberText(op.M2));
}

// The relations every generator relies on, whatever the settings.
void expectRelations(const Operands& op) {
    EXPECT_LT(op.B, op.A);
    EXPECT_NE(op.F, op.B);
    EXPECT_GE(op.I, op.A);
    EXPECT_TRUE(isWhole(op.Q) && op.Q >= 0 && op.Q <= 100) << op.Q;
    EXPECT_TRUE(isWhole(op.M1) && op.M1 >= 2 && op.M1 <= 21) << op.M1;
    EXPECT_TRUE(isWhole(op.M2) && op.M2 >= 2 && op.M2 <= 21) << op.M2;
    EXPECT_LE(op.M1, op.M2);
    for (float k : {op.K1, op.K2, op.K3}) EXPECT_TRUE(isWhole(k) && k >= 1 && k <= 11) << k;
    EXPECT_NE(op.K1, op.K2);
    EXPECT_NE(op.K1, op.K3);
    EXPECT_NE(op.K2, op.K3);
}

struct Drawn {
    float A, B, C, D, E, F, G, I, Q, M1, M2, K1, K2, K3;
    std::uint32_t stateAfter;  // the random state once the call is done: how many values it took
};

void expectDrawn(const Operands& op, const Drawn& d) {
    EXPECT_EQ(op.A, d.A);
    EXPECT_EQ(op.B, d.B);
    EXPECT_EQ(op.C, d.C);
    EXPECT_EQ(op.D, d.D);
    EXPECT_EQ(op.E, d.E);
    EXPECT_EQ(op.F, d.F);
    EXPECT_EQ(op.G, d.G);
    EXPECT_EQ(op.I, d.I);
    EXPECT_EQ(op.Q, d.Q);
    EXPECT_EQ(op.M1, d.M1);
    EXPECT_EQ(op.M2, d.M2);
    EXPECT_EQ(op.K1, d.K1);
    EXPECT_EQ(op.K2, d.K2);
    EXPECT_EQ(op.K3, d.K3);
}

// The first generations of a run, traced outside the program from the values
// of the random source. The comment after each call names the go-backs it takes, in order:
// B>=A (back to A), F=B (back to B), I<A (back to A), M1>M2 (both drawn again), K2=K1 and
// K3=K1|K2 (names drawn again); "I<A x5" is that go-back five times. A sign drawn too
// often or too rarely on any of these paths shifts every later value.
TEST(DrawOperands, FirstGenerationsOfARun) {
    struct Run {
        NumberSettings settings;
        std::vector<Drawn> calls;
    };
    const Run runs[] = {
        {{.numberSeed = 10, .signMode = 0, .powerOfTen = 0},
         {
             {9, 6, 6, 3, 4, 8, 1, 48, 81, 10, 19, 9, 5, 11, 16138896},   // M1>M2
             {10, 6, 10, 10, 3, 7, 10, 18, 53, 4, 21, 8, 1, 7, 9649983},  // I<A F=B B>=A
             {3, 2, 8, 3, 1, 3, 4, 8, 95, 5, 14, 5, 4, 7, 10622979},      // M1>M2 M1>M2 K2=K1
             {4, 2, 6, 1, 5, 10, 3, 16, 38, 7, 20, 7, 2, 8, 11651530},    // K2=K1 K3=K1|K2
         }},
        {{.numberSeed = 10, .signMode = 1, .powerOfTen = 0},
         {
             {8, -3, 9, 10, 3, 10, -6, 30, 68, 2, 13, 2, 4, 1, 765866},       // I<A B>=A B>=A K2=K1
             {0, -4, 2, 3, 6, -10, 6, 8, 78, 11, 17, 7, 9, 1, 314713},        // I<A B>=A B>=A I<A B>=A
             {0, -4, -1, 7, 9, -2, 5, 8, 70, 3, 17, 5, 6, 3, 3483408},        // M1>M2 K3=K1|K2
             {9, 4, 1, 5, -2, 7, -2, 12, 99, 8, 12, 10, 6, 5, 6818618},       // B>=A I<A B>=A M1>M2
             {7, -5, 8, -10, 1, 8, -5, 15, 99, 10, 16, 4, 5, 10, 15853983},   // I<A B>=A B>=A F=B B>=A B>=A B>=A M1>M2 K3=K1|K2
             {5, -9, 10, 5, -10, 7, -1, 18, 51, 7, 14, 9, 6, 3, 3150344},     // B>=A I<A F=B B>=A M1>M2
             {4, -2, -1, 9, -8, -9, 5, 10, 34, 13, 21, 3, 10, 2, 1918186},    // I<A M1>M2 M1>M2
             {0, -10, 6, 3, 8, 1, 5, 50, 70, 20, 21, 7, 6, 2, 1495748},       // B>=A B>=A I<A x5 B>=A B>=A I<A B>=A M1>M2 K3=K1|K2
         }},
    };
    for (const Run& run : runs) {
        common::RandomSource random;
        Operands op;
        int call = 0;
        for (const Drawn& d : run.calls) {
            SCOPED_TRACE("signMode " + std::to_string(run.settings.signMode) + ", call " + std::to_string(++call));
            drawOperands(op, run.settings, random);
            expectDrawn(op, d);
            EXPECT_EQ(random.state(), d.stateAfter);
            expectTextsMatchValues(op);
        }
    }
}

TEST(DrawOperands, StartingSettingsGiveSmallWholeNumbers) {
    common::RandomSource random;
    Operands op;
    std::set<float> seenQ;
    for (int call = 0; call < 3000; ++call) {
        drawOperands(op, NumberSettings{}, random);
        expectRelations(op);
        EXPECT_TRUE(isWhole(op.A) && op.A >= 2 && op.A <= 11) << op.A;
        for (float v : {op.B, op.C, op.D, op.E, op.F, op.G}) EXPECT_TRUE(isWhole(v) && v >= 1 && v <= 10) << v;
        float times = op.I / op.B;  // I is 1 to 10 times B
        EXPECT_TRUE(isWhole(times) && times >= 1 && times <= 10) << op.I << " / " << op.B;
        seenQ.insert(op.Q);
        if (HasFailure()) return;
    }
    // Both ends of Q come up.
    EXPECT_TRUE(seenQ.count(0) && seenQ.count(100));
}

TEST(DrawOperands, TensEndInOneAndMultiplesOfTen) {
    common::RandomSource random;
    Operands op;
    for (int call = 0; call < 1000; ++call) {
        drawOperands(op, {.numberSeed = 10, .signMode = 0, .powerOfTen = 1}, random);
        expectRelations(op);
        EXPECT_TRUE(isWhole(op.A) && std::fmod(op.A, 10.0f) == 1 && op.A >= 11 && op.A <= 101) << op.A;
        for (float v : {op.B, op.C, op.D, op.E, op.F, op.G})
            EXPECT_TRUE(std::fmod(v, 10.0f) == 0 && v >= 10 && v <= 100) << v;
        if (HasFailure()) return;
    }
}

TEST(DrawOperands, SignsGiveNegativeOperandsAndKeepTheRelations) {
    common::RandomSource random;
    Operands op;
    bool negativeA = false, negativeB = false, negativeG = false;
    for (int call = 0; call < 3000; ++call) {
        drawOperands(op, {.numberSeed = 10, .signMode = 1, .powerOfTen = 0}, random);
        expectRelations(op);
        EXPECT_TRUE(isWhole(op.A) && op.A >= -9 && op.A <= 11) << op.A;
        for (float v : {op.B, op.C, op.D, op.E, op.F, op.G})
            EXPECT_TRUE(isWhole(v) && std::fabs(v) >= 1 && std::fabs(v) <= 10) << v;
        negativeA |= op.A <= 0;
        negativeB |= op.B < 0;
        negativeG |= op.G < 0;
        if (HasFailure()) return;
    }
    EXPECT_TRUE(negativeA && negativeB && negativeG);
}

// Tenths and hundredths are whole numbers scaled once: their texts show no more decimals
// than the power of ten gives, with no zero before the point.
TEST(DrawOperands, TenthsAndHundredthsShowTheirDecimals) {
    struct Case {
        NumberSettings settings;
        size_t maxDecimals;
    };
    const Case cases[] = {
        {{.numberSeed = 10, .signMode = 1, .powerOfTen = -1}, 1},
        {{.numberSeed = 40, .signMode = 0, .powerOfTen = -1}, 1},
        {{.numberSeed = 1000, .signMode = 0, .powerOfTen = -2}, 2},
        {{.numberSeed = 1000, .signMode = 1, .powerOfTen = -2}, 2},
    };
    for (const Case& c : cases) {
        common::RandomSource random;
        Operands op;
        for (int call = 0; call < 300; ++call) {
            drawOperands(op, c.settings, random);
            expectRelations(op);
            for (const std::string_view text : {op.textA, op.textB, op.textC, op.textD, op.textE, op.textF,
                                                op.textG}) {
                size_t point = text.find('.');
                size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
                EXPECT_LE(decimals, c.maxDecimals) << text;
                EXPECT_FALSE(text.size() > 2 && text[1] == '0') << text;  // no zero before the point
                EXPECT_EQ(text.find('E'), std::string_view::npos) << text;
            }
            if (HasFailure()) return;
        }
    }
    // 0.1 × 3, stored once, shows as " .3".
    common::RandomSource random;
    Operands op;
    bool sawPointThree = false;
    for (int call = 0; call < 300 && !sawPointThree; ++call) {
        drawOperands(op, {.numberSeed = 10, .signMode = 1, .powerOfTen = -1}, random);
        for (float v : {op.B, op.C, op.D, op.E}) sawPointThree |= common::numberText(v) == " .3";
    }
    EXPECT_TRUE(sawPointThree);
}

// Settings that meet the relations only rarely still give operands.
TEST(DrawOperands, RareSettingsStillSucceed) {
    const NumberSettings cases[] = {
        {.numberSeed = 11, .signMode = 0, .powerOfTen = -1},   // tenths: I >= A needs B and the factor near 11
        {.numberSeed = 7, .signMode = 1, .powerOfTen = -1},
        {.numberSeed = 105, .signMode = 0, .powerOfTen = -2},  // hundredths: about 1 try in 10,000
        {.numberSeed = 2, .signMode = 0, .powerOfTen = 0},     // F != B half of the time
        {.numberSeed = 0, .signMode = 1, .powerOfTen = 0},     // every base 1; only the signs differ
        {.numberSeed = -5, .signMode = 0, .powerOfTen = 0},    // bases of 0 and below
    };
    for (const NumberSettings& s : cases) {
        SCOPED_TRACE("seed " + std::to_string(s.numberSeed) + ", power " + std::to_string(s.powerOfTen));
        common::RandomSource random;
        Operands op;
        for (int call = 0; call < 20; ++call) {
            ASSERT_NO_THROW(drawOperands(op, s, random));
            expectRelations(op);
        }
    }
}

// The longest run of go-backs measured for a whole-number seed: hundredths, positive only,
// seed 101, from this state, goes back 1,516,979 times before the relations hold.
TEST(DrawOperands, LongestMeasuredRunStaysWithinTheBound) {
    common::RandomSource random;
    random.setState(14522243);
    Operands op;
    ASSERT_NO_THROW(drawOperands(op, {.numberSeed = 101, .signMode = 0, .powerOfTen = -2}, random));
    expectRelations(op);
}

int errorOf(const NumberSettings& settings, common::RandomSource& random) {
    Operands op;
    try {
        drawOperands(op, settings, random);
    } catch (const common::ProgramError& e) {
        return e.number();
    }
    return 0;
}

// Settings that can never meet the relations raise error 5 instead of drawing forever.
TEST(DrawOperands, ImpossibleSettingsRaiseIllegalFunctionCall) {
    const NumberSettings cases[] = {
        {.numberSeed = 1, .signMode = 0, .powerOfTen = 0},     // every base 1: F = B always
        {.numberSeed = 0, .signMode = 0, .powerOfTen = 0},
        {.numberSeed = -1, .signMode = 0, .powerOfTen = 0},    // bases 0: F = B = 0
        {.numberSeed = 10, .signMode = 0, .powerOfTen = -2},   // I at most .01, A above 1
        {.numberSeed = 10, .signMode = 1, .powerOfTen = -2},
        {.numberSeed = 10, .signMode = 0, .powerOfTen = -1},   // I at most 1, A above 1
    };
    // How soon the error comes is a count of go-backs (the next test), not a time.
    for (const NumberSettings& s : cases) {
        common::RandomSource random;
        EXPECT_EQ(errorOf(s, random), common::err::illegalFunctionCall)
            << "seed " << s.numberSeed << ", power " << s.powerOfTen << ", signs " << s.signMode;
    }
}

// With a seed of 1 and positive numbers every go-back is the one of F = B and takes five
// values (B to F); the error comes at the first go-back past the bound.
TEST(DrawOperands, BoundIsCountedInGoBacks) {
    common::RandomSource random;
    ASSERT_EQ(errorOf({.numberSeed = 1, .signMode = 0, .powerOfTen = 0}, random), common::err::illegalFunctionCall);
    common::RandomSource expected;
    for (long k = 0; k < 1 + 5 * (maxOperandGoBacks + 1); ++k) expected.next();
    EXPECT_EQ(random.state(), expected.state());
}

TEST(DrawOperands, OperandsTooLargeForSinglePrecisionRaiseOverflow) {
    common::RandomSource random;
    EXPECT_EQ(errorOf({.numberSeed = 1e38f, .signMode = 0, .powerOfTen = 1}, random), common::err::overflow);
}

}  // namespace
}  // namespace tutor
