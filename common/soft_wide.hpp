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
    explicit operator float() const;
    explicit operator double() const;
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

    friend SoftWide operator+(SoftWide a, SoftWide b) { return add(a, b, false); }
    friend SoftWide operator-(SoftWide a, SoftWide b) { return add(a, b, true); }
    friend SoftWide operator*(SoftWide a, SoftWide b);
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

    static SoftWide fromWhole(bool negative, std::uint64_t magnitude);
    // A zero, subnormal, infinite or NaN double (field 0 or 0x7FF), the sign already set.
    void fromUnusualDouble(int field, std::uint64_t fraction);
    static SoftWide add(SoftWide a, SoftWide b, bool subtract);
    // -1, 0, 1, or 2 when unordered.
    static int compare(SoftWide a, SoftWide b);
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
