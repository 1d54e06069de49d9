// SoftWide against the x87 long double it stands in for: every operation, on a table of
// edge cases and on millions of random operands, must give the same bits.
#include "common/soft_wide.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

namespace {

using common::SoftWide;
using Limits = std::numeric_limits<long double>;

// The 80 bits of an x87 value (the padding bytes are left out).
std::string bitsOf(long double x) {
    unsigned char b[sizeof x];
    std::memcpy(b, &x, sizeof x);
    return std::string(reinterpret_cast<char*>(b), 10);
}

std::string describe(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", x, x);
    return text;
}

// The same value, or both a NaN (NaN payloads are not compared: no formula keeps one).
::testing::AssertionResult same(SoftWide got, long double want) {
    if (std::isnan(want)) {
        if (got.isNaN()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "want NaN, got " << describe(static_cast<long double>(got));
    }
    auto g = static_cast<long double>(got);
    if (bitsOf(g) == bitsOf(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "want " << describe(want) << ", got " << describe(g);
}

// Counts the operations on random operand pairs that disagree with long double and reports
// each with its operands, so a loop can stop after the first few.
struct PairFailures {
    int count = 0;
    void check(const ::testing::AssertionResult& r, const char* what, long double a, long double b) {
        if (r) return;
        ++count;
        ADD_FAILURE() << what << " of " << describe(a) << " and " << describe(b) << ": " << r.message();
    }
};

template <typename F>
::testing::AssertionResult sameBinary(F got, F want) {
    if (std::isnan(want) ? std::isnan(got) : std::memcmp(&got, &want, sizeof got) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "want " << describe(want) << ", got " << describe(got);
}

std::vector<long double> edgeValues() {
    std::vector<long double> v = {0.0L,
                                  1.0L,
                                  0.1L,
                                  0.5L,
                                  1.5L,
                                  2.5L,
                                  3.0L,
                                  10.0L,
                                  100.0L,
                                  1e7L,
                                  16777216.0L,
                                  16777217.0L,
                                  9007199254740993.0L,
                                  0x1p63L,
                                  0x1.fffffffffffffffep63L,
                                  Limits::max(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  Limits::min() / 3,
                                  Limits::infinity(),
                                  Limits::quiet_NaN(),
                                  static_cast<long double>(FLT_MAX),
                                  static_cast<long double>(FLT_MAX) * (1 + 0x1p-25L),
                                  static_cast<long double>(FLT_MIN),
                                  static_cast<long double>(FLT_TRUE_MIN) / 2,
                                  static_cast<long double>(FLT_TRUE_MIN) * 0.75L,
                                  static_cast<long double>(DBL_MAX),
                                  static_cast<long double>(DBL_TRUE_MIN) / 2,
                                  static_cast<long double>(DBL_TRUE_MIN) * 1.5L,
                                  1 + 0x1p-24L,           // a float tie, to even
                                  1 + 0x1p-24L + 0x1p-60L,  // just above the tie
                                  1 + 0x1p-53L,
                                  1 + 0x3p-53L,
                                  1 + 0x1p-63L,
                                  0.3L,
                                  2.0L / 3.0L};
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    return v;
}


// A random x87 value: a random significand with an exponent from the given range, or a
// short whole number or one or two decimals, as the formulas meet them.
struct RandomValues {
    std::mt19937_64 rng{20260317};
    long double operator()(int lowExponent, int highExponent) {
        std::uint64_t r = rng();
        long double x;
        switch (r % 4) {
        case 0: x = static_cast<long double>(static_cast<long long>(rng() % 2000001) - 1000000); break;
        case 1: x = static_cast<long double>(static_cast<long long>(rng() % 200001) - 100000) / 100; break;
        default: {
            std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
            if (rng() % 4 == 0) significand &= ~std::uint64_t{0} << (rng() % 64);  // short ones too
            int e = lowExponent + static_cast<int>(rng() % static_cast<std::uint64_t>(highExponent - lowExponent + 1));
            x = std::ldexp(static_cast<long double>(significand), e - 63);
            if (rng() % 2) x = -x;
        }
        }
        return x;
    }
};

TEST(SoftWide, ConversionsOfEdgeCases) {
    for (long double x : edgeValues()) {
        SCOPED_TRACE(describe(x));
        SoftWide s(x);
        EXPECT_TRUE(same(s, x));
        EXPECT_TRUE(sameBinary(static_cast<float>(s), static_cast<float>(x)));
        EXPECT_TRUE(sameBinary(static_cast<double>(s), static_cast<double>(x)));
        auto d = static_cast<double>(x);
        EXPECT_TRUE(same(SoftWide(d), static_cast<long double>(d)));
        auto f = static_cast<float>(x);
        EXPECT_TRUE(same(SoftWide(f), static_cast<long double>(f)));
        EXPECT_TRUE(same(s.floor(), std::floor(x)));
        EXPECT_TRUE(same(s.magnitude(), std::fabs(x)));
        EXPECT_TRUE(same(-s, -x));
        EXPECT_EQ(s.isFinite(), std::isfinite(x));
        if (std::fabs(x) < 0x1p62L) {
            EXPECT_EQ(s.nearestWhole(), std::llrint(x));
            EXPECT_EQ(static_cast<long long>(s), static_cast<long long>(x));
            if (std::fabs(x) < 0x1p31L) {
                EXPECT_EQ(static_cast<int>(s), static_cast<int>(x));
            }
        }
    }
}

TEST(SoftWide, ArithmeticAndComparisonsOfEdgeCases) {
    auto values = edgeValues();
    for (long double a : values) {
        for (long double b : values) {
            SCOPED_TRACE(describe(a) + " and " + describe(b));
            SoftWide x(a), y(b);
            EXPECT_TRUE(same(x + y, a + b));
            EXPECT_TRUE(same(x - y, a - b));
            EXPECT_TRUE(same(x * y, a * b));
            EXPECT_TRUE(same(x / y, a / b));
            EXPECT_EQ(x == y, a == b);
            EXPECT_EQ(x != y, a != b);
            EXPECT_EQ(x < y, a < b);
            EXPECT_EQ(x <= y, a <= b);
            EXPECT_EQ(x > y, a > b);
            EXPECT_EQ(x >= y, a >= b);
        }
    }
}

TEST(SoftWide, WholeNumbersAndMixedOperands) {
    const long long wholes[] = {0, 1, -1, 7, 100, 327680, 16777215, (1LL << 53) + 1,
                                std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    for (long long n : wholes) {
        EXPECT_TRUE(same(SoftWide(n), static_cast<long double>(n))) << n;
        EXPECT_TRUE(same(SoftWide(static_cast<unsigned long long>(n)),
                         static_cast<long double>(static_cast<unsigned long long>(n))))
            << n;
    }
    // The shapes the formulas are written in: a literal on either side, float operands.
    float f = 0.7f;
    EXPECT_TRUE(same(2 * SoftWide(f) + 0.1L, 2 * static_cast<long double>(f) + 0.1L));
    EXPECT_TRUE(same(1 - SoftWide(f) / 100, 1 - static_cast<long double>(f) / 100));
    EXPECT_TRUE(same(f - SoftWide(3) * f, f - 3.0L * f));
    SoftWide acc = 1;
    long double want = 1;
    for (int i = 0; i < 40; ++i) {
        acc *= SoftWide(10);
        want *= 10;
    }
    EXPECT_TRUE(same(acc, want));
    EXPECT_TRUE(same(1 / acc, 1 / want));
}

// Random operands of three kinds: near each other (cancellations, carries, ties), across
// the whole range, and at the bottom of the range (denormal results).
TEST(SoftWide, MillionsOfRandomOperationsMatch) {
    RandomValues random;
    struct Range {
        int low, high;
    };
    const Range ranges[] = {{-4, 24}, {-16440, 16383}, {-16445, -16300}, {-160, 140}};
    PairFailures failures;
    for (const Range& range : ranges) {
        for (int i = 0; i < 250000 && failures.count < 10; ++i) {
            long double a = random(range.low, range.high), b = random(range.low, range.high);
            if (i % 3 == 0) b = a * (1 + std::ldexp(static_cast<long double>(random.rng() % 1024), -60));
            SoftWide x(a), y(b);
            auto check = [&](::testing::AssertionResult r, const char* what) { failures.check(r, what, a, b); };
            check(same(x + y, a + b), "+");
            check(same(x - y, a - b), "-");
            check(same(x * y, a * b), "*");
            check(same(x / y, a / b), "/");
            check(same(x.floor(), std::floor(a)), "floor");
            check(sameBinary(static_cast<float>(x), static_cast<float>(a)), "float");
            check(sameBinary(static_cast<double>(x), static_cast<double>(a)), "double");
            if ((x < y) != (a < b) || (x == y) != (a == b)) check(::testing::AssertionFailure(), "compare");
            if (std::fabs(a) < 0x1p62L && x.nearestWhole() != std::llrint(a))
                check(::testing::AssertionFailure(), "nearest whole");
            if (std::fabs(a) < 0x1p62L && static_cast<long long>(x) != static_cast<long long>(a))
                check(::testing::AssertionFailure(), "whole part");
        }
    }
    EXPECT_EQ(failures.count, 0);
}

// The shortcuts of +, - and * (sums of doubles checked by their error term, sums of like
// signs, products whose significant bits fit in 64, products with a normal result) and the
// rounding that takes over past them: operands
// of 53 and 54 bits, product widths of 64 and 65 bits, magnitudes at 2^±1000 and beyond.
TEST(SoftWide, ShortcutsAndTheirBoundaries) {
    std::mt19937_64 rng{20261225};
    auto shortValue = [&](int bits, int exponent) {
        std::uint64_t significand = (rng() | (std::uint64_t{1} << 63)) & (~std::uint64_t{0} << (64 - bits));
        long double x = std::ldexp(static_cast<long double>(significand), exponent - 63);
        return rng() % 2 ? -x : x;
    };
    const int widths[] = {1, 8, 24, 31, 32, 33, 40, 52, 53, 54, 63, 64};
    const int exponents[] = {0, 5, -7, 52, 60, 999, 1000, 1001, -999, -1000, -1001, -16382, 16383, -16300};
    PairFailures failures;
    for (int i = 0; i < 400000 && failures.count < 10; ++i) {
        int wa = widths[rng() % std::size(widths)], wb = widths[rng() % std::size(widths)];
        int ea = exponents[rng() % std::size(exponents)];
        // Near a's exponent mostly (carries, cancellations, the 63 and 64 places where sums
        // of like signs stop lining up the smaller in 64 bits), anywhere otherwise.
        int eb = rng() % 4 ? ea + static_cast<int>(rng() % 141) - 70 : exponents[rng() % std::size(exponents)];
        if (eb > 16383 || eb < -16382) eb = ea;
        long double a = shortValue(wa, ea), b = shortValue(wb, eb);
        if (i % 5 == 0) b = -a + shortValue(wb, ea - 1 - static_cast<int>(rng() % 60));  // cancellation
        SoftWide x(a), y(b);
        auto check = [&](::testing::AssertionResult r, const char* what) { failures.check(r, what, a, b); };
        check(same(x + y, a + b), "+");
        check(same(x - y, a - b), "-");
        check(same(x * y, a * b), "*");
        check(sameBinary(static_cast<float>(x * y), static_cast<float>(a * b)), "float");
        check(sameBinary(static_cast<double>(x + y), static_cast<double>(a + b)), "double");
    }
    EXPECT_EQ(failures.count, 0);
    // Exact: x + y is y's own bits; the sum of doubles is not exact but the x87's is.
    EXPECT_TRUE(same(SoftWide(0x1p53L) + SoftWide(1.0L), 0x1p53L + 1));
    EXPECT_TRUE(same(SoftWide(0x1p-1000L) - SoftWide(0x1p-1000L), 0.0L));
    EXPECT_TRUE(same(SoftWide(0xFFFFFFFFp0L) * SoftWide(0xFFFFFFFFp0L), 0xFFFFFFFFp0L * 0xFFFFFFFFp0L));  // 64 bits
    EXPECT_TRUE(same(SoftWide(0x1FFFFFFFFp0L) * SoftWide(0xFFFFFFFFp0L), 0x1FFFFFFFFp0L * 0xFFFFFFFFp0L));  // 65
    EXPECT_TRUE(same(SoftWide(0x1p8000L) * SoftWide(0x1p8383L), 0x1p16383L));  // the top power
    EXPECT_TRUE(same(SoftWide(0x1p8001L) * SoftWide(0x1p8383L), Limits::infinity()));
    EXPECT_TRUE(same(SoftWide(0x1p-8000L) * SoftWide(0x1p-8383L), 0x1p-8000L * 0x1p-8383L));  // a denormal
}

#if defined(__SIZEOF_FLOAT128__)
// The binary128 long double of WebAssembly, read from its bits, against the x87 conversion
// of the same value: ties and carries at the 64th bit, denormals, the range's ends.
TEST(SoftWide, FromBinary128Bits) {
    auto check = [](__float128 q) {
        std::uint64_t halves[2];
        std::memcpy(halves, &q, sizeof halves);  // little-endian: low half first
        return same(SoftWide::fromBinary128(halves[1], halves[0]), static_cast<long double>(q));
    };
    const __float128 one = 1;
    const __float128 cases[] = {0, 1, one / 10, -one / 10, 1 + one / (__float128{1} * (1ULL << 63)) / 2,  // a tie, to even
                                1 + 3 * (one / (__float128{1} * (1ULL << 63)) / 2),  // a tie, up
                                2 - one / (__float128{1} * (1ULL << 63)) / 4,  // carries to 2
                                static_cast<__float128>(Limits::max()) * (1 + one / 1e20),
                                static_cast<__float128>(Limits::min()) / 3, static_cast<__float128>(Limits::denorm_min()),
                                static_cast<__float128>(Limits::infinity()), -static_cast<__float128>(Limits::infinity())};
    for (__float128 q : cases) EXPECT_TRUE(check(q)) << static_cast<long double>(q);
    std::uint64_t halves[2] = {0, 0x7FFF800000000000};  // a NaN
    __float128 nan;
    std::memcpy(&nan, halves, sizeof nan);
    EXPECT_TRUE(check(nan));
    std::mt19937_64 rng{128};
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        std::uint64_t high = rng(), low = rng();
        if (i % 2) low &= ~std::uint64_t{0} << 48;  // the round bit's neighbours
        if (i % 4 == 1) low = (low & ~((std::uint64_t{1} << 49) - 1)) | (std::uint64_t{1} << 48);  // ties
        std::uint64_t bits[2] = {low, high};
        __float128 q;
        std::memcpy(&q, bits, sizeof q);
        if (!check(q)) ++failures, ADD_FAILURE() << std::hex << high << " " << low;
    }
    EXPECT_EQ(failures, 0);
}
#endif

}  // namespace

#endif
