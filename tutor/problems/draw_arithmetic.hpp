// The operand draw's most frequent formulas by whole-number operations, for builds whose
// Wide is the software type (the browser's): the draw evaluates them millions of times,
// and their operands (a random fraction of 24 bits, a float seed, a whole base, a power
// of ten) need none of the general rounding. Each function gives bit for bit what its
// formula gives with a 64-bit significand; the tests compare them with the x87.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/soft_wide.hpp"

namespace tutor::draw_arithmetic {

// The sign draw: r = floor(2u + 0.1), u = state / 2^24 the random fraction just drawn, and
// the sign is +1 when r is 1. 2u + 0.1 rounded is non-decreasing in the state, so r is 1
// exactly for the states from `low` (the first with 2u + 0.1 >= 1) to below `high` (the
// first with 2u + 0.1 >= 2). Each bound is found by bisection with the formula itself.
struct SignBounds {
    std::uint32_t low;
    std::uint32_t high;
    bool positive(std::uint32_t state) const { return state >= low && state < high; }
};

template <class Wide>
SignBounds signBounds() {
    auto value = [](std::uint32_t state) {
        return 2 * Wide(static_cast<float>(state) / 16777216.0f) + static_cast<Wide>(0.1L);
    };
    auto firstAtLeast = [&](int bound) {  // the first state whose value is at least bound, or 2^24
        std::uint32_t first = 0, past = 16777216;
        while (first < past) {
            std::uint32_t middle = first + (past - first) / 2;
            if (value(middle) >= bound)
                past = middle;
            else
                first = middle + 1;
        }
        return first;
    };
    return {firstAtLeast(1), firstAtLeast(2)};
}

// floor(u × seed) + 1 for a seed from above 0 to below 2^31: the product of two floats has
// at most 48 significant bits, so it is exact in double as with 64 bits, and so are the
// floor and the sum below 2^53. The base is a whole number from 1 to 2^31.
inline bool seedFits(float seed) { return seed > 0 && seed < 2147483648.0f; }
inline std::uint32_t base(float fraction, float seed) {
    return static_cast<std::uint32_t>(std::floor(static_cast<double>(fraction) * static_cast<double>(seed)) + 1);
}

// floor(multiple × u + offset) for a random fraction u = state / 2^24 and a whole multiple
// below 2^20 and an offset of 0.5 or a whole number below 2^20: the sum has at most 45
// significant bits, exact in double as with 64 bits.
inline double floorOfScaled(float fraction, double multiple, double offset) {
    return std::floor(multiple * static_cast<double>(fraction) + offset);
}

// A positive value with a 64-bit significand: significand × 2^(exponent - 63), the top bit set.
struct Wide64 {
    std::uint64_t significand;
    int exponent;
};

// whole × x rounded to 64 bits, to nearest, ties to even, for a whole number from 1 to
// 2^32 - 1: the product of at most 96 bits in a 64-bit upper part and a 32-bit rest.
inline Wide64 timesWhole(Wide64 x, std::uint32_t whole) {
    constexpr std::uint64_t low32 = 0xFFFFFFFF;
    std::uint64_t lowProduct = whole * (x.significand & low32);
    std::uint64_t upper = whole * (x.significand >> 32) + (lowProduct >> 32);  // below 2^64, at least 2^31
    std::uint64_t rest = lowProduct & low32;
    int zeros = __builtin_clzll(upper);  // 0 to 32
    std::uint64_t top = zeros == 0 ? upper : (upper << zeros) | (rest >> (32 - zeros));
    rest = (rest << zeros) & low32;
    int exponent = x.exponent + 32 - zeros;
    constexpr std::uint64_t half = std::uint64_t{1} << 31;
    if (rest > half || (rest == half && (top & 1) != 0)) {
        if (++top == 0) {  // carried out of the top bit
            top = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return {top, exponent};
}

// The value (negated when `negative`) rounded to a float, to nearest, ties to even, as a
// stored operand is; false when the float would not be normal (the general path then
// decides, error 6 included).
inline bool toFloat(Wide64 x, bool negative, float& out) {
    std::uint64_t kept = x.significand >> 40, rest = x.significand & ((std::uint64_t{1} << 40) - 1);
    constexpr std::uint64_t half = std::uint64_t{1} << 39;
    int exponent = x.exponent;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    if (kept == std::uint64_t{1} << 24) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent < -126 || exponent > 127) return false;
    auto bits = (std::uint32_t{negative} << 31) | (static_cast<std::uint32_t>(exponent + 127) << 23) |
                (static_cast<std::uint32_t>(kept) & 0x7FFFFF);
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

// The value (negated when `negative`) in a Wide of either kind.
inline common::SoftWide widen(Wide64 x, bool negative, common::SoftWide*) {
    return common::SoftWide::fromParts(negative, x.significand, x.exponent);
}
inline long double widen(Wide64 x, bool negative, long double*) {
    long double value = std::ldexp(static_cast<long double>(x.significand), x.exponent - 63);
    return negative ? -value : value;
}

// x × a normal float f (the float's 24-bit significand as a whole number, then its power of
// two), rounded to 64 bits; false when f is not normal.
inline bool timesFloat(Wide64 x, float f, Wide64& out) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    auto field = static_cast<int>((bits >> 23) & 0xFF);
    if (field == 0 || field == 0xFF) return false;
    out = timesWhole(x, (bits & 0x7FFFFF) | 0x800000);
    out.exponent += field - 127 - 23;
    return true;
}

}  // namespace tutor::draw_arithmetic
