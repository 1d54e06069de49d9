#include "common/soft_wide.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace common {

namespace {

using Whole128 = unsigned __int128;

constexpr int maxExponent = 16383;   // of the largest finite value
constexpr int minExponent = -16382;  // of the smallest normal value; below it the grid is
                                     // 2^(minExponent - 63), as for x87 denormals

int leadingZeros(Whole128 m) {
    auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0) return __builtin_clzll(high);
    return 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
}

// Shifts by a variable count, spelled in 64-bit halves: the 128-bit shifts of some targets
// (WebAssembly) are library calls.
Whole128 shiftLeft(Whole128 x, int n) {  // 0 <= n < 128
    if (n == 0) return x;
    auto hi = static_cast<std::uint64_t>(x >> 64), lo = static_cast<std::uint64_t>(x);
    if (n >= 64) return Whole128{lo << (n - 64)} << 64;
    return (Whole128{(hi << n) | (lo >> (64 - n))} << 64) | (lo << n);
}
Whole128 shiftRight(Whole128 x, int n) {  // 0 <= n < 128
    if (n == 0) return x;
    auto hi = static_cast<std::uint64_t>(x >> 64), lo = static_cast<std::uint64_t>(x);
    if (n >= 64) return hi >> (n - 64);
    return (Whole128{hi >> n} << 64) | ((lo >> n) | (hi << (64 - n)));
}

// m without its lowest `drop` bits, rounded to nearest, ties to even.
Whole128 shiftRound(Whole128 m, int drop) {
    if (drop <= 0) return m;
    if (drop > 128) return 0;  // below a quarter of the last kept unit: rounds to 0
    Whole128 kept = drop == 128 ? 0 : shiftRight(m, drop);
    bool roundBit = (shiftRight(m, drop - 1) & 1) != 0;
    Whole128 below = drop == 1 ? 0 : shiftLeft(m, 129 - drop);  // the bits under the round bit
    bool sticky = below != 0;
    if (roundBit && (sticky || (kept & 1) != 0)) ++kept;
    return kept;
}

}  // namespace

struct SoftWideRounding {
    // The value m × 2^e (m nonzero, exact), rounded to the format.
    static SoftWide round(bool negative, Whole128 m, int e) {
        int zeros = leadingZeros(m);
        m = shiftLeft(m, zeros);
        e -= zeros;
        int top = e + 127;  // power of two of the top bit
        if (top >= minExponent) {
            // A normal result, the common case: the high half is the significand and the
            // low half decides the rounding.
            auto kept = static_cast<std::uint64_t>(m >> 64), rest = static_cast<std::uint64_t>(m);
            constexpr std::uint64_t half = std::uint64_t{1} << 63;
            if (rest > half || (rest == half && (kept & 1) != 0)) {
                if (++kept == 0) {  // carried out of the top bit
                    kept = half;
                    ++top;
                }
            }
            if (top > maxExponent) return SoftWide::special(SoftWide::Kind::Infinite, negative);
            SoftWide r;
            r.negative_ = negative;
            r.kind_ = SoftWide::Kind::Finite;
            r.exponent_ = top;
            r.significand_ = kept;
            return r;
        }
        int drop = 64;
        if (top < minExponent) drop += minExponent - top;
        Whole128 kept = shiftRound(m, drop);
        SoftWide r;
        r.negative_ = negative;
        if (kept == 0) return r;  // underflow to a signed zero
        int lowPower = e + drop;
        int width = 128 - leadingZeros(kept);  // at most 65, after a carry
        r.exponent_ = lowPower + width - 1;
        r.significand_ = static_cast<std::uint64_t>(shiftLeft(kept, 128 - width) >> 64);
        r.kind_ = SoftWide::Kind::Finite;
        if (r.exponent_ > maxExponent) return SoftWide::special(SoftWide::Kind::Infinite, negative);
        return r;
    }

    // The nearest value of a binary type with `digits` significand bits whose normal
    // values reach down to 2^minNormal.
    template <typename F>
    static F toBinary(const SoftWide& x, int digits, int minNormal) {
        switch (x.kind_) {
        case SoftWide::Kind::Zero: return x.negative_ ? -F(0) : F(0);
        case SoftWide::Kind::Infinite:
            return x.negative_ ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        case SoftWide::Kind::NaN: return std::numeric_limits<F>::quiet_NaN();
        case SoftWide::Kind::Finite: break;
        }
        int lowPower = x.exponent_ - (digits - 1);
        if (lowPower < minNormal - (digits - 1)) lowPower = minNormal - (digits - 1);
        int drop = lowPower - (x.exponent_ - 63);
        Whole128 kept = shiftRound(x.significand_, drop);
        // kept is at most 2^digits, exact in F; scaling by a power of two is exact or
        // overflows to an infinity.
        F magnitude = std::ldexp(static_cast<F>(static_cast<std::uint64_t>(kept)), lowPower);
        return x.negative_ ? -magnitude : magnitude;
    }
};

void SoftWide::fromUnusualDouble(int field, std::uint64_t fraction) {
    const bool negative = negative_;
    if (field == 0x7FF) {
        *this = special(fraction != 0 ? Kind::NaN : Kind::Infinite, negative);
    } else if (fraction == 0) {
        *this = special(Kind::Zero, negative);
    } else {
        *this = SoftWideRounding::round(negative, fraction, -1074);
    }
}

SoftWide SoftWide::fromBinary128(std::uint64_t high, std::uint64_t low) {
    // Its exponent range is the x87's, so a normal value stays normal and only its
    // 113-bit significand is rounded.
    SoftWide r;
    r.negative_ = (high >> 63) != 0;
    auto field = static_cast<int>((high >> 48) & 0x7FFF);
    std::uint64_t fractionHigh = high & ((std::uint64_t{1} << 48) - 1);  // the top 48 of 112 bits
    if (field == 0x7FFF) {
        r.kind_ = (fractionHigh | low) != 0 ? Kind::NaN : Kind::Infinite;
    } else if (field == 0) {
        if ((fractionHigh | low) != 0)
            r = SoftWideRounding::round(r.negative_, (Whole128{fractionHigh} << 64) | low, -16382 - 112);
    } else {
        // 1.fraction: the hidden bit, 48 + 15 fraction bits, then 49 bits to round off.
        std::uint64_t kept = (std::uint64_t{1} << 63) | (fractionHigh << 15) | (low >> 49);
        std::uint64_t rest = low & ((std::uint64_t{1} << 49) - 1), half = std::uint64_t{1} << 48;
        int exponent = field - 16383;
        if (rest > half || (rest == half && (kept & 1) != 0)) {
            if (++kept == 0) {  // carried out of the top bit
                kept = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        if (exponent > maxExponent) {
            r.kind_ = Kind::Infinite;
        } else {
            r.kind_ = Kind::Finite;
            r.significand_ = kept;
            r.exponent_ = exponent;
        }
    }
    return r;
}

SoftWide::SoftWide(long double x) {
    if constexpr (LDBL_MANT_DIG == 113 && sizeof(long double) == 16) {
        // IEEE binary128 (WebAssembly's long double): from its fields, without the
        // soft-float calls of its comparisons.
        std::uint64_t halves[2];
        std::memcpy(halves, &x, sizeof halves);
        constexpr bool littleEndian = std::endian::native == std::endian::little;
        *this = fromBinary128(halves[littleEndian ? 1 : 0], halves[littleEndian ? 0 : 1]);
        return;
    }
    bool negative = std::signbit(x);
    if (std::isnan(x)) {
        *this = special(Kind::NaN, negative);
    } else if (std::isinf(x)) {
        *this = special(Kind::Infinite, negative);
    } else if (x == 0) {
        negative_ = negative;
    } else {
        static_assert(LDBL_MANT_DIG <= 127, "a long double significand must fit in 127 bits");
        int e;
        long double fraction = std::frexp(std::fabs(x), &e);  // in [0.5, 1)
        auto m = static_cast<Whole128>(std::ldexp(fraction, LDBL_MANT_DIG));  // whole, exact
        *this = SoftWideRounding::round(negative, m, e - LDBL_MANT_DIG);
    }
}

float SoftWide::toFloat() const { return SoftWideRounding::toBinary<float>(*this, 24, -126); }
double SoftWide::toDouble() const { return SoftWideRounding::toBinary<double>(*this, 53, -1022); }
SoftWide::operator long double() const {
    return SoftWideRounding::toBinary<long double>(*this, LDBL_MANT_DIG, LDBL_MIN_EXP - 1);
}

SoftWide SoftWide::add(SoftWide a, SoftWide b, bool subtract) {
    if (subtract) b.negative_ = !b.negative_;
    if (a.kind_ == Kind::NaN) return a;
    if (b.kind_ == Kind::NaN) return b;
    if (a.kind_ == Kind::Infinite) {
        if (b.kind_ == Kind::Infinite && a.negative_ != b.negative_) return special(Kind::NaN, true);
        return a;
    }
    if (b.kind_ == Kind::Infinite) return b;
    if (a.kind_ == Kind::Zero) {
        if (b.kind_ == Kind::Zero) b.negative_ = a.negative_ && b.negative_;
        return b;
    }
    if (b.kind_ == Kind::Zero) return a;

    if (a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
        SoftWide t = a;
        a = b;
        b = t;
    }
    // Both significands 62 places up, so that the smaller one, shifted to line up, keeps
    // at least 62 bits; any bits it loses below that are kept as one sticky bit in the
    // lowest place, which rounds as the lost bits would.
    Whole128 big = Whole128{a.significand_} << 62;
    Whole128 small = Whole128{b.significand_} << 62;
    long long shift = static_cast<long long>(a.exponent_) - b.exponent_;
    if (shift >= 128) {
        small = 1;
    } else if (shift > 0) {
        Whole128 lined = shiftRight(small, static_cast<int>(shift));
        if (shiftLeft(lined, static_cast<int>(shift)) != small) lined |= 1;
        small = lined;
    }
    Whole128 sum = a.negative_ == b.negative_ ? big + small : big - small;
    if (sum == 0) return SoftWide{};  // exact cancellation gives +0
    return SoftWideRounding::round(a.negative_, sum, a.exponent_ - 125);
}

SoftWide SoftWide::multiply(SoftWide a, SoftWide b) {
    bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN) return a;
    if (b.kind_ == Kind::NaN) return b;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return SoftWide::special(Kind::NaN, true);
        return SoftWide::special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return SoftWide::special(Kind::Zero, negative);
    Whole128 product = Whole128{a.significand_} * b.significand_;
    return SoftWideRounding::round(negative, product, a.exponent_ + b.exponent_ - 126);
}

SoftWide operator/(SoftWide a, SoftWide b) {
    using Kind = SoftWide::Kind;
    bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN) return a;
    if (b.kind_ == Kind::NaN) return b;
    if (a.kind_ == Kind::Infinite) {
        if (b.kind_ == Kind::Infinite) return SoftWide::special(Kind::NaN, true);
        return SoftWide::special(Kind::Infinite, negative);
    }
    if (b.kind_ == Kind::Infinite) return SoftWide::special(Kind::Zero, negative);
    if (b.kind_ == Kind::Zero) {
        if (a.kind_ == Kind::Zero) return SoftWide::special(Kind::NaN, true);
        return SoftWide::special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero) return SoftWide::special(Kind::Zero, negative);
    // 66 quotient bits (at least), then whether anything remains as a sticky lowest bit.
    Whole128 numerator = Whole128{a.significand_} << 64;
    Whole128 quotient = numerator / b.significand_;
    Whole128 remainder = numerator % b.significand_;
    for (int i = 0; i < 2; ++i) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= b.significand_) {
            remainder -= b.significand_;
            quotient |= 1;
        }
    }
    if (remainder != 0) quotient |= 1;
    return SoftWideRounding::round(negative, quotient, a.exponent_ - b.exponent_ - 66);
}

SoftWide SoftWide::floor() const {
    if (kind_ != Kind::Finite || exponent_ >= 63) return *this;
    if (exponent_ < 0) return negative_ ? SoftWide(-1) : SoftWide{};
    int fractionBits = 63 - exponent_;
    std::uint64_t mask = (std::uint64_t{1} << fractionBits) - 1;
    if ((significand_ & mask) == 0) return *this;
    SoftWide r = *this;
    r.significand_ = significand_ & ~mask;
    if (!negative_) return r;
    // One more in magnitude; a carry out of the top bit moves up one power.
    std::uint64_t raised = r.significand_ + (std::uint64_t{1} << fractionBits);
    if (raised < r.significand_) {
        r.significand_ = std::uint64_t{1} << 63;
        ++r.exponent_;
    } else {
        r.significand_ = raised;
    }
    return r;
}

long long SoftWide::nearestWhole() const {
    if (kind_ != Kind::Finite || exponent_ < -1) return 0;
    auto magnitude = static_cast<long long>(shiftRound(significand_, 63 - exponent_));
    return negative_ ? -magnitude : magnitude;
}

}  // namespace common

namespace common {

long long SoftWide::truncated() const {
    if (kind_ == Kind::Zero) return 0;
    if (kind_ != Kind::Finite || exponent_ > 62) return std::numeric_limits<long long>::min();  // -2^63 too
    if (exponent_ < 0) return 0;
    auto magnitude = static_cast<long long>(significand_ >> (63 - exponent_));
    return negative_ ? -magnitude : magnitude;
}

}  // namespace common
