// Value rules: how numbers become text and back, rounding, powers, and the random source.
//
// Numbers are stored as float. Formulas are evaluated with a 64-bit significand, one
// operation at a time in the order written, and rounded once to float when stored: in
// long double where that is the x87 extended type (x86-64), elsewhere in SoftWide, which
// rounds exactly as it does.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/soft_wide.hpp"

namespace common {

using Number = float;  // every stored number
// Every formula.
using Wide = std::conditional_t<LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, long double, SoftWide>;

// |x|, for either kind of Wide.
inline long double absOf(long double x) { return std::fabs(x); }
inline SoftWide absOf(SoftWide x) { return x.magnitude(); }

// The number text of a stored value: a leading blank or "-", no zero before the point,
// 7 significant digits, exponent form "E+07" past them.
std::string numberText(float value);
// The same for a double-precision value, 16 digits and "D+16" exponents.
std::string numberTextDouble(double value);

// Reads a number from the start of a text; 0 when no digit is read.
double readNumber(std::string_view text);

// A decimal number that fills the whole text as C++ reads one ("2.5", "-1e3", no leading
// blank or "+"), with "." as the point whatever the locale; nothing when it is not one or
// is beyond double precision.
std::optional<double> decimalOf(std::string_view text);
// The shortest decimal text that reads back as the same float.
std::string shortestDecimal(float value);

namespace detail {
// decimalOf and shortestDecimal by the C library, where the C++ library has no
// floating-point from_chars and to_chars; its decimal point is "." in every locale there.
std::optional<double> decimalByLibrary(std::string_view text);
std::string shortestByLibrary(float value);
long double floorWide(long double x);
[[noreturn]] void raiseNotStored();
}  // namespace detail

// Largest whole number not above x.
// Inline because the operand draws call it in tight loops. Most values met are exact in
// double and below 2^52, where truncation through a 64-bit integer gives the floor without
// a call or a change of the x87 rounding mode.
inline long double floorOf(long double x) {
    double d = static_cast<double>(x);
    if (static_cast<Wide>(d) == x && std::fabs(d) < 4503599627370496.0) {  // 2^52; not NaN
        double t = static_cast<double>(static_cast<long long>(d));
        if (t == d) return x;  // whole already (a zero keeps its sign)
        return t > d ? t - 1 : t;
    }
    return detail::floorWide(x);
}
inline SoftWide floorOf(SoftWide x) { return x.floor(); }
// x to the whole power y, as the long double nearest the exact power for x = 10.
Wide powerOf(Wide x, int y);
// powerOf for a power held in a stored number (whole-number conversion applied).
Wide powerOf(Wide x, float y);

// Nearest whole number, a half going to the even neighbour.
long long toWhole(Wide x);

// Rounds a formula's value to a stored float. Raises error 6 when it is not finite
// (beyond single precision, or not a number).
inline float store(Wide value) {
    float f = static_cast<float>(value);
    if (!std::isfinite(f)) detail::raiseNotStored();
    return f;
}
// a / b, raising error 11 when b is 0.
Wide divide(Wide a, Wide b);

// The random source: a 24-bit linear congruential state, 327680 at program start.
class RandomSource {
public:
    static constexpr std::uint32_t startState = 327680;
    float next() {
        state_ = static_cast<std::uint32_t>((std::uint64_t{state_} * 16598013u + 12820163u) & 0xFFFFFFu);
        return static_cast<float>(state_) / 16777216.0f;
    }
    std::uint32_t state() const { return state_; }
    void setState(std::uint32_t s) { state_ = s & 0xFFFFFFu; }

private:
    std::uint32_t state_ = startState;
};

}  // namespace common
