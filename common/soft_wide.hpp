// A binary floating-point number with a 64-bit significand and a 15-bit exponent range that
// rounds every operation to nearest, ties to even, exactly as the x86-64 long double does
// (the x87 format with its default precision). Where long double is another type (128 bits
// in WebAssembly, for instance), formulas are evaluated in this one instead, so that every
// platform gets the same results to the last bit.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace common {

class SoftWide {
public:
    constexpr SoftWide() = default;  // +0
    SoftWide(float x) : SoftWide(static_cast<double>(x)) {}
    // Inline: every stored operand enters a formula through it.
    SoftWide(double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        negative_ = (bits >> 63) != 0;
        auto field = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field != 0 && field != 0x7FF) {  // normal: exact, the hidden bit on top
            kind_ = Kind::Finite;
            significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
            exponent_ = field - 1023;
        } else {
            fromUnusualDouble(field, fraction);
        }
    }
    SoftWide(long double x);
    // The nearest value to an IEEE binary128 number given by its high and low 64 bits.
    static SoftWide fromBinary128(std::uint64_t high, std::uint64_t low);
    // The finite nonzero value significand × 2^(exponent - 63), the significand's top bit
    // set and the exponent from -16382 to 16383.
    static SoftWide fromParts(bool negative, std::uint64_t significand, int exponent) {
        SoftWide r;
        r.negative_ = negative;
        r.kind_ = Kind::Finite;
        r.significand_ = significand;
        r.exponent_ = exponent;
        return r;
    }
    template <std::integral I>
    SoftWide(I x) {
        if (x == 0) return;
        bool negative = false;
        auto magnitude = static_cast<std::uint64_t>(x);
        if constexpr (std::is_signed_v<I>) {
            negative = x < 0;
            if (negative) magnitude = ~magnitude + 1;  // also right for the lowest value
        }
        *this = fromWhole(negative, magnitude);
    }

    // The nearest value of each type, ties to even; beyond its range an infinity.
    // Inline for normal results, which a stored value almost always is.
    explicit operator float() const {
        if (kind_ == Kind::Finite && exponent_ >= -126 && exponent_ <= 127) {
            std::uint64_t bits = roundedTop(24);
            int exponent = exponent_ + static_cast<int>(bits >> 24);  // a carry to 2^24
            if (exponent <= 127) {
                auto field = (std::uint32_t{negative_} << 31) | (static_cast<std::uint32_t>(exponent + 127) << 23) |
                             (static_cast<std::uint32_t>(bits) & 0x7FFFFF);  // 2^24 leaves 0 here
                float f;
                std::memcpy(&f, &field, sizeof f);
                return f;
            }
        }
        return toFloat();
    }
    explicit operator double() const {
        if (kind_ == Kind::Finite && exponent_ >= -1022 && exponent_ <= 1023) {
            std::uint64_t bits = roundedTop(53);
            int exponent = exponent_ + static_cast<int>(bits >> 53);
            if (exponent <= 1023) {
                std::uint64_t field = (std::uint64_t{negative_} << 63) | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                      (bits & ((std::uint64_t{1} << 52) - 1));
                double d;
                std::memcpy(&d, &field, sizeof d);
                return d;
            }
        }
        return toDouble();
    }
    explicit operator long double() const;
    // Toward zero, as a conversion of long double does; a value outside the type's range
    // (undefined there) gives the lowest value, as on x86-64.
    template <std::integral I>
    explicit operator I() const {
        long long whole = truncated();
        if (whole < static_cast<long long>(std::numeric_limits<I>::min()) ||
            (whole > 0 && static_cast<unsigned long long>(whole) > static_cast<unsigned long long>(std::numeric_limits<I>::max())))
            return std::numeric_limits<I>::min();
        return static_cast<I>(whole);
    }

    // Inline first tries the exact cases, which need no rounding: most operands of the
    // formulas are floats, whole numbers and their short sums and products.
    friend SoftWide operator+(SoftWide a, SoftWide b) {
        SoftWide r;
        if (exactSum(a, b, false, r) || sumOfLikeSigns(a, b, false, r)) return r;
        return add(a, b, false);
    }
    friend SoftWide operator-(SoftWide a, SoftWide b) {
        SoftWide r;
        if (exactSum(a, b, true, r) || sumOfLikeSigns(a, b, true, r)) return r;
        return add(a, b, true);
    }
    friend SoftWide operator*(SoftWide a, SoftWide b) {
        SoftWide r;
        if (exactProduct(a, b, r) || normalProduct(a, b, r)) return r;
        return multiply(a, b);
    }
    friend SoftWide operator/(SoftWide a, SoftWide b);
    SoftWide operator-() const {
        SoftWide r = *this;
        r.negative_ = !negative_;
        return r;
    }
    SoftWide& operator+=(SoftWide b) { return *this = *this + b; }
    SoftWide& operator-=(SoftWide b) { return *this = *this - b; }
    SoftWide& operator*=(SoftWide b) { return *this = *this * b; }
    SoftWide& operator/=(SoftWide b) { return *this = *this / b; }

    // Comparisons as in IEEE arithmetic: a NaN is unordered, +0 equals -0.
    friend bool operator==(SoftWide a, SoftWide b) { return compare(a, b) == 0; }
    friend bool operator!=(SoftWide a, SoftWide b) { return compare(a, b) != 0; }
    friend bool operator<(SoftWide a, SoftWide b) { return compare(a, b) == -1; }
    friend bool operator>(SoftWide a, SoftWide b) { return compare(a, b) == 1; }
    friend bool operator<=(SoftWide a, SoftWide b) {
        int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(SoftWide a, SoftWide b) {
        int c = compare(a, b);
        return c == 1 || c == 0;
    }

    bool isNaN() const { return kind_ == Kind::NaN; }
    bool isFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Finite; }
    bool signBit() const { return negative_; }
    SoftWide magnitude() const {
        SoftWide r = *this;
        r.negative_ = false;
        return r;
    }
    // Largest whole number not above the value.
    SoftWide floor() const;
    // The nearest whole number, ties to even, for magnitudes below 2^63.
    long long nearestWhole() const;
    // The whole part, toward zero; the lowest long long outside its range or for a NaN.
    long long truncated() const;

    // The parts of a finite nonzero value: value = significand × 2^(exponent - 63), the
    // significand's top bit set.
    std::uint64_t significand() const { return significand_; }
    int exponent() const { return exponent_; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    // Exact: 64 bits hold any magnitude.
    static SoftWide fromWhole(bool negative, std::uint64_t magnitude) {
        int zeros = __builtin_clzll(magnitude);  // magnitude is not 0
        SoftWide r;
        r.negative_ = negative;
        r.kind_ = Kind::Finite;
        r.significand_ = magnitude << zeros;
        r.exponent_ = 63 - zeros;
        return r;
    }
    // The value as a double when it is one whose sums cannot overflow or lose bits to
    // the double's subnormal range (a finite nonzero value of at most 53 significant bits
    // and a magnitude from 2^-1000 to 2^1001).
    static bool asDouble(const SoftWide& x, double& d) {
        if (x.kind_ != Kind::Finite || (x.significand_ & 0x7FF) != 0 || x.exponent_ < -1000 || x.exponent_ > 1000)
            return false;
        std::uint64_t bits = (std::uint64_t{x.negative_} << 63) | (static_cast<std::uint64_t>(x.exponent_ + 1023) << 52) |
                             ((x.significand_ >> 11) & ((std::uint64_t{1} << 52) - 1));
        std::memcpy(&d, &bits, sizeof d);
        return true;
    }
    // a + b (a - b) when both are such doubles and their sum is exact in double: then it is
    // also the x87 result, which rounds the exact sum. The error term of the double sum
    // (TwoSum, exact under round-to-nearest without overflow) tells whether it is exact.
    static bool exactSum(const SoftWide& a, const SoftWide& b, bool subtract, SoftWide& r) {
        double x, y;
        if (!asDouble(a, x) || !asDouble(b, y)) return false;
        if (subtract) y = -y;
        double s = x + y;
        double yPart = s - x;
        double error = (x - (s - yPart)) + (y - yPart);
        if (error != 0) return false;
        r = SoftWide(s);  // an exact cancellation gives +0, as on the x87
        return true;
    }
    // a + b (a - b) of finite values that add as magnitudes (the same sign after a
    // subtraction's change), the smaller no more than 63 places below the larger, with a
    // normal result: the larger's significand above, the smaller's lined up across 64-bit
    // halves (no bit lost), then rounded by the lower half.
    static bool sumOfLikeSigns(const SoftWide& x, const SoftWide& y, bool subtract, SoftWide& r) {
        if (x.kind_ != Kind::Finite || y.kind_ != Kind::Finite || (x.negative_ != y.negative_) != subtract) return false;
        bool xLarger = x.exponent_ > y.exponent_ || (x.exponent_ == y.exponent_ && x.significand_ >= y.significand_);
        const SoftWide& a = xLarger ? x : y;
        const SoftWide& b = xLarger ? y : x;
        int shift = a.exponent_ - b.exponent_;
        if (shift > 63 || a.exponent_ < -16382) return false;
        std::uint64_t high = a.significand_ + (b.significand_ >> shift);
        std::uint64_t low = shift == 0 ? 0 : b.significand_ << (64 - shift);
        int top = a.exponent_;
        constexpr std::uint64_t half = std::uint64_t{1} << 63;
        if (high < a.significand_) {  // carried out of the top bit: one place down, the last bit kept as sticky
            low = (low >> 1) | (high << 63) | (low & 1);
            high = (high >> 1) | half;
            ++top;
        }
        if (low > half || (low == half && (high & 1) != 0)) {
            if (++high == 0) {
                high = half;
                ++top;
            }
        }
        if (top > 16383) return false;  // an infinity
        r.negative_ = x.negative_;  // the sum's sign: x's, which y's magnitude does not change
        r.kind_ = Kind::Finite;
        r.significand_ = high;
        r.exponent_ = top;
        return true;
    }
    // a × b when the significant bits of both fit in 64 together: one 64-bit product,
    // exact, and a result in the normal range.
    static bool exactProduct(const SoftWide& a, const SoftWide& b, SoftWide& r) {
        if (a.kind_ != Kind::Finite || b.kind_ != Kind::Finite) return false;
        if (b.significand_ == std::uint64_t{1} << 63) return scaledByPowerOfTwo(a, b, r);  // a sign, a half
        if (a.significand_ == std::uint64_t{1} << 63) return scaledByPowerOfTwo(b, a, r);
        int lowA = __builtin_ctzll(a.significand_), lowB = __builtin_ctzll(b.significand_);
        if ((64 - lowA) + (64 - lowB) > 64) return false;
        std::uint64_t product = (a.significand_ >> lowA) * (b.significand_ >> lowB);
        int zeros = __builtin_clzll(product);
        int top = (63 - zeros) + lowA + lowB + a.exponent_ + b.exponent_ - 126;
        if (top > 16383 || top < -16382) return false;
        r.negative_ = a.negative_ != b.negative_;
        r.kind_ = Kind::Finite;
        r.significand_ = product << zeros;
        r.exponent_ = top;
        return true;
    }
    // a × b for a power of two b: a's significand, the exponents added, when in the normal range.
    static bool scaledByPowerOfTwo(const SoftWide& a, const SoftWide& b, SoftWide& r) {
        int top = a.exponent_ + b.exponent_;
        if (top > 16383 || top < -16382) return false;
        r.negative_ = a.negative_ != b.negative_;
        r.kind_ = Kind::Finite;
        r.significand_ = a.significand_;
        r.exponent_ = top;
        return true;
    }
    // a × b when both are finite and the result is normal: the 128-bit product of the
    // significands in 64-bit halves (32-bit pieces, no 128-bit library call), its top 64
    // bits rounded by the lower ones.
    static bool normalProduct(const SoftWide& a, const SoftWide& b, SoftWide& r) {
        if (a.kind_ != Kind::Finite || b.kind_ != Kind::Finite) return false;
        constexpr std::uint64_t low32 = 0xFFFFFFFF;
        std::uint64_t aHigh = a.significand_ >> 32, aLow = a.significand_ & low32;
        std::uint64_t bHigh = b.significand_ >> 32, bLow = b.significand_ & low32;
        std::uint64_t lowLow = aLow * bLow, highLow = aHigh * bLow, lowHigh = aLow * bHigh;
        std::uint64_t middle = (lowLow >> 32) + (highLow & low32) + (lowHigh & low32);
        std::uint64_t high = aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
        std::uint64_t low = (middle << 32) | (lowLow & low32);
        int top = a.exponent_ + b.exponent_ + 1;  // the product is in [2^126, 2^128)
        if ((high >> 63) == 0) {
            high = (high << 1) | (low >> 63);
            low <<= 1;
            --top;
        }
        if (top < -16382) return false;  // a denormal: rounded on its own grid
        constexpr std::uint64_t half = std::uint64_t{1} << 63;
        if (low > half || (low == half && (high & 1) != 0)) {
            if (++high == 0) {  // carried out of the top bit
                high = half;
                ++top;
            }
        }
        if (top > 16383) return false;  // an infinity
        r.negative_ = a.negative_ != b.negative_;
        r.kind_ = Kind::Finite;
        r.significand_ = high;
        r.exponent_ = top;
        return true;
    }
    static SoftWide multiply(SoftWide a, SoftWide b);
    // The significand's top `digits` bits (1 to 63), rounded to nearest, ties to even: a
    // whole number from 2^(digits-1) to 2^digits.
    std::uint64_t roundedTop(int digits) const {
        int drop = 64 - digits;
        std::uint64_t kept = significand_ >> drop, rest = significand_ & ((std::uint64_t{1} << drop) - 1);
        std::uint64_t half = std::uint64_t{1} << (drop - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
        return kept;
    }
    float toFloat() const;
    double toDouble() const;
    // A zero, subnormal, infinite or NaN double (field 0 or 0x7FF), the sign already set.
    void fromUnusualDouble(int field, std::uint64_t fraction);
    static SoftWide add(SoftWide a, SoftWide b, bool subtract);
    // -1, 0, 1, or 2 when unordered.
    static int compare(const SoftWide& a, const SoftWide& b) {  // inline: the draws compare often
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return 2;
        if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) return 0;
        if (a.kind_ == Kind::Zero) return b.negative_ ? 1 : -1;
        if (b.kind_ == Kind::Zero) return a.negative_ ? -1 : 1;
        if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
        int magnitude;
        if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
            magnitude = a.kind_ == b.kind_ ? 0 : (a.kind_ == Kind::Infinite ? 1 : -1);
        } else if (a.exponent_ != b.exponent_) {
            magnitude = a.exponent_ < b.exponent_ ? -1 : 1;
        } else {
            magnitude = a.significand_ == b.significand_ ? 0 : (a.significand_ < b.significand_ ? -1 : 1);
        }
        return a.negative_ ? -magnitude : magnitude;
    }
    static SoftWide special(Kind kind, bool negative) {
        SoftWide r;
        r.kind_ = kind;
        r.negative_ = negative;
        return r;
    }
    friend struct SoftWideRounding;

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
    Kind kind_ = Kind::Zero;
};

}  // namespace common
