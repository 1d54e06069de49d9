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
    int failures = 0;
    for (const Range& range : ranges) {
        for (int i = 0; i < 250000 && failures < 10; ++i) {
            long double a = random(range.low, range.high), b = random(range.low, range.high);
            if (i % 3 == 0) b = a * (1 + std::ldexp(static_cast<long double>(random.rng() % 1024), -60));
            SoftWide x(a), y(b);
            auto check = [&](::testing::AssertionResult r, const char* what) {
                if (!r) {
                    ++failures;
                    ADD_FAILURE() << what << " of " << describe(a) << " and " << describe(b) << ": " << r.message();
                }
            };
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
    EXPECT_EQ(failures, 0);
}

}  // namespace

#endif
