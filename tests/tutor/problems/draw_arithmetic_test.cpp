// The draw's whole-number forms against the x87 formulas they stand for: every random
// state where the state is the only input, and wide tables of bases, powers and factors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/errors.hpp"
#include "common/soft_wide.hpp"
#include "common/values.hpp"
#include "tutor/problems/draw_arithmetic.hpp"
#include "tutor/problems/operands.hpp"

namespace tutor {
namespace {

namespace da = draw_arithmetic;
using X87 = long double;
// The tests below compare with long double results bit for bit, so they mean something only where
// long double has a 64-bit significand. Elsewhere the build stops here instead of testing against
// another rounding.
static_assert(LDBL_MANT_DIG == 64, "the reference is the x87 extended type");

constexpr std::uint32_t stateCount = 16777216;  // 2^24
// Exact for every state: a whole number below 2^24 fits a float's significand, and dividing by a
// power of two changes only the exponent. The result is at least 0 and below 1.
float fractionOf(std::uint32_t state) { return static_cast<float>(state) / 16777216.0f; }

// Comparing bits instead of values also tells -0 from 0.
std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Splits x into a 64-bit significand and an exponent, where the value is significand × 2^(exponent
// - 63). The sign is not carried, so callers pass it separately.
da::Wide64 partsOf(X87 x) {
    common::SoftWide s(x);
    return {s.significand(), s.exponent()};
}

TEST(DrawArithmetic, SignBoundsGiveTheSignOfEveryState) {
    // The sign is positive while 2u + 0.1 lies in [1, 2), that is for u from .45 up to .95. This
    // is one unbroken run of states, 7549748 through 15938355, so two bounds can replace the
    // formula. They must come out the same whether worked out in long double or in SoftWide.
    const da::SignBounds bounds = da::signBounds<X87>();
    const da::SignBounds soft = da::signBounds<common::SoftWide>();
    EXPECT_EQ(soft.low, bounds.low);
    EXPECT_EQ(soft.high, bounds.high);
    long mismatches = 0;
    for (std::uint32_t state = 0; state < stateCount; ++state) {
        X87 x = 2 * X87(fractionOf(state)) + 0.1L;
        bool positive = x >= 1 && x < 2;
        if (positive != bounds.positive(state)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    // Both ends of the state range lie outside the positive run, so neither bound may sit at an
    // end.
    EXPECT_GT(bounds.low, 0u);
    EXPECT_LT(bounds.high, stateCount);
}

TEST(DrawArithmetic, SmallWholeNumbersOfEveryState) {
    struct Case {
        int multiple;
        X87 offset;
    };
    // The three formulas give 0 to 100, 1 to 20 and 0 to 10. The offsets .5 and 1 are exact in
    // double, so the narrowing cast in the call below loses nothing.
    for (Case c : {Case{100, 0.5L}, Case{20, 1}, Case{10, 0.5L}}) {
        long mismatches = 0;
        for (std::uint32_t state = 0; state < stateCount; ++state) {
            float u = fractionOf(state);
            X87 expected = common::floorOf(c.multiple * X87(u) + c.offset);
            if (da::floorOfScaled(u, c.multiple, static_cast<double>(c.offset)) != expected) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << c.multiple;
    }
}

TEST(DrawArithmetic, BasesForSeedsThatFit) {
    // 2147483520 is the largest float below 2^31, the first seed refused further down. The
    // fraction 12.5 gives bases from 1 to 13.
    const float seeds[] = {0.5f, 1, 2, 10, 12.5f, 25, 999, 300000, 16777215, 16777216, 1e9f, 2147483520.0f};
    for (float seed : seeds) {
        ASSERT_TRUE(da::seedFits(seed)) << seed;
        long mismatches = 0;
        // Every seventh state keeps the run short; as 7 is odd, the low bits of the state still
        // take all their patterns.
        for (std::uint32_t state = 0; state < stateCount; state += 7) {
            float u = fractionOf(state);
            X87 expected = common::floorOf(X87(u) * X87(seed)) + 1;
            if (X87(da::base(u, seed)) != expected) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << seed;
    }
    for (float seed : {0.0f, -1.0f, 2147483648.0f, NAN, INFINITY}) EXPECT_FALSE(da::seedFits(seed)) << seed;
}

// store(whole × scale × sign) as the draw forms it, for the powers of ten the settings take.
TEST(DrawArithmetic, ScaledBasesRoundAsTheX87) {
    std::vector<std::uint32_t> wholes;
    for (std::uint32_t w = 1; w <= (1u << 17); ++w) wholes.push_back(w);  // every base the settings give
    // The counter is 64 bits wide because a 32-bit one could wrap past the limit and start again.
    // The steps miss the largest 32-bit value, so it is added after the loop.
    for (std::uint64_t w = (1u << 17); w < 0xFFFFFFFFu; w += 400009) wholes.push_back(static_cast<std::uint32_t>(w));
    wholes.push_back(0xFFFFFFFFu);
    for (int power : {-4, -3, -2, -1, 0, 1, 2, 5}) {
        const X87 scale = common::powerOf(X87(10), power);
        const da::Wide64 parts = partsOf(scale);
        long mismatches = 0, general = 0;
        for (std::uint32_t w : wholes) {
            for (bool negative : {false, true}) {
                // The reference rounds twice, first to 64 bits in the product and then to 24 in
                // the cast to float. The whole-number form has to do the same, since rounding the
                // full product straight to a float can give another last bit.
                X87 exact = X87(w) * scale * (negative ? -1 : 1);
                float value;
                if (!da::toFloat(da::timesWhole(parts, w), negative, value)) {
                    ++general;  // outside the normal floats: left to the general path
                    EXPECT_FALSE(std::isnormal(static_cast<float>(exact)) && std::isfinite(static_cast<float>(exact)));
                    continue;
                }
                if (bitsOf(value) != bitsOf(static_cast<float>(exact))) ++mismatches;
                da::Wide64 rounded = da::timesWhole(parts, w);
                // The null pointer only names the type to widen to. This checks the 64-bit result
                // before it is narrowed, where a wrong last bit could go unseen in the float.
                if (da::widen(rounded, negative, static_cast<X87*>(nullptr)) != X87(w) * scale * (negative ? -1 : 1))
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << "10^" << power;
        // The products here run from .0001 to about 4.3e14, well inside the normal floats, so none
        // may be left to the general path.
        EXPECT_EQ(general, 0) << "10^" << power;
    }
}

// Random significands and wholes, where the 96-bit product's rest lands on every rounding
// case, including halves (wholes with few bits set and significands with long runs).
TEST(DrawArithmetic, ProductsOfRandomSignificands) {
    // A fixed start gives the same numbers in every run. It must not be 0, because xorshift would
    // then return 0 for ever.
    std::uint64_t seed = 88172645463325252ull;
    auto next = [&] {  // xorshift64
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    long mismatches = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        // The top bit is set because a Wide64 is kept normalized. The masks below touch at most
        // the low 39 bits and so leave it alone.
        std::uint64_t significand = next() | (std::uint64_t{1} << 63);
        if (i % 4 == 1) significand &= ~((std::uint64_t{1} << (next() % 40)) - 1);  // trailing zeros
        if (i % 4 == 2) significand |= (std::uint64_t{1} << (next() % 40)) - 1;     // trailing ones
        auto whole = static_cast<std::uint32_t>(next());
        // Shifting by 0 to 31 places brings in wholes of every length. It can leave 0, which has
        // no normalized form and is replaced by 1.
        if (i % 3 == 0) whole >>= next() % 32;
        if (whole == 0) whole = 1;
        int exponent = static_cast<int>(next() % 200) - 100;
        da::Wide64 x{significand, exponent};
        // Both steps are exact, so the product on the next line is the only rounding in the
        // reference.
        X87 wide = std::ldexp(static_cast<X87>(significand), exponent - 63);
        X87 expected = wide * X87(whole);
        da::Wide64 product = da::timesWhole(x, whole);
        if (std::ldexp(static_cast<X87>(product.significand), product.exponent - 63) != expected ||
            (product.significand >> 63) == 0)
            ++mismatches;
        float f;
        // The exponent of x goes up to 99 and the whole can add 32, which passes the largest
        // float. Products that toFloat refuses are skipped here.
        if (da::toFloat(product, false, f) && bitsOf(f) != bitsOf(static_cast<float>(expected))) ++mismatches;

        // A whole number from 1 to 2^24 times a power of two from 2^-30 to 2^9 is an exact, normal
        // float, so timesFloat may not refuse it.
        float factor = std::ldexp(static_cast<float>(next() % 16777216 + 1), static_cast<int>(next() % 40) - 30);
        da::Wide64 byFloat;
        ASSERT_TRUE(da::timesFloat(x, factor, byFloat));
        if (std::ldexp(static_cast<X87>(byFloat.significand), byFloat.exponent - 63) != wide * X87(factor))
            ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    da::Wide64 out;
    EXPECT_FALSE(da::timesFloat({std::uint64_t{1} << 63, 0}, 1e-40f, out));  // a subnormal factor
    EXPECT_FALSE(da::timesFloat({std::uint64_t{1} << 63, 0}, INFINITY, out));
}

// The whole draw three ways: every formula in Wide as written (the x87 draw in the
// terminal's build), by the whole-number forms, and as drawOperands draws (its table of
// stored values and the signs' bounds): the same operands, texts and random state after
// each call, with settings the forms and the table take and settings left to the general path.
TEST(DrawArithmetic, DrawsTheSameOperandsAsTheX87Draw) {
    const NumberSettings settings[] = {
        {.numberSeed = 10, .signMode = 0, .powerOfTen = 0},   {.numberSeed = 25, .signMode = 1, .powerOfTen = 0},
        {.numberSeed = 20, .signMode = 1, .powerOfTen = -1},  {.numberSeed = 100, .signMode = 0, .powerOfTen = -1},
        {.numberSeed = 500, .signMode = 0, .powerOfTen = -2}, {.numberSeed = 999, .signMode = 1, .powerOfTen = -2},
        {.numberSeed = 12.5f, .signMode = 1, .powerOfTen = 1}, {.numberSeed = 300, .signMode = 0, .powerOfTen = 1},
        {.numberSeed = 3000, .signMode = 1, .powerOfTen = -3}, {.numberSeed = 5e9f, .signMode = 0, .powerOfTen = -8},
        {.numberSeed = 40, .signMode = 1, .powerOfTen = 37},  // past the floats: error 6 on the way
        {.numberSeed = 30000, .signMode = 0, .powerOfTen = -2}, {.numberSeed = 65536, .signMode = 1, .powerOfTen = -1},
        {.numberSeed = 65537, .signMode = 1, .powerOfTen = -1},  // beyond the table
    };
    using Draw = void (*)(Operands&, const NumberSettings&, common::RandomSource&);
    for (const Draw other : {Draw{drawOperandsByWholeNumbers}, Draw{drawOperands}}) {
        for (const NumberSettings& s : settings) {
            common::RandomSource a, b;
            // Both sources start from the same state, so draw i of one side answers to draw i of
            // the other.
            a.setState(4242);
            b.setState(4242);
            Operands x, y;
            int errors = 0;
            for (int i = 0; i < 3000; ++i) {
                int errorX = 0, errorY = 0;
                try {
                    drawOperandsByFormulas(x, s, a);
                } catch (const common::ProgramError& e) {
                    errorX = e.number();
                }
                try {
                    other(y, s, b);
                } catch (const common::ProgramError& e) {
                    errorY = e.number();
                }
                ASSERT_EQ(errorX, errorY) << s.numberSeed << " " << s.powerOfTen << " draw " << i;
                // The states must agree after a failed draw too; otherwise one side has used more
                // random numbers and every later draw would differ.
                ASSERT_EQ(a.state(), b.state()) << s.numberSeed << " " << s.powerOfTen << " draw " << i;
                // A draw that raised an error may have filled only some of its operands, so the
                // values are compared only when both sides finished.
                if (errorX != 0) {
                    ++errors;
                    continue;
                }
                const float xs[] = {x.A, x.B, x.C, x.D, x.E, x.F, x.G, x.I, x.Q, x.M1, x.M2, x.K1, x.K2, x.K3};
                const float ys[] = {y.A, y.B, y.C, y.D, y.E, y.F, y.G, y.I, y.Q, y.M1, y.M2, y.K1, y.K2, y.K3};
                for (size_t k = 0; k < std::size(xs); ++k)
                    ASSERT_EQ(bitsOf(xs[k]), bitsOf(ys[k])) << s.numberSeed << " " << s.powerOfTen << " draw " << i << " value " << k;
                for (auto text : {&Operands::textA, &Operands::textB, &Operands::textI, &Operands::textQ, &Operands::textM2})
                    ASSERT_EQ(std::string_view(x.*text), std::string_view(y.*text)) << s.numberSeed << " draw " << i;
            }
            // At 10^37 a base of 34 still fits a float and 35 does not, so with a seed of 40 some
            // of the 3000 draws have to fail. The other settings must never raise an error.
            if (s.powerOfTen == 37)
                EXPECT_GT(errors, 0);
            else
                EXPECT_EQ(errors, 0) << s.numberSeed << " " << s.powerOfTen;
        }
    }
}

}  // namespace
}  // namespace tutor
