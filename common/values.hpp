// Value rules: how numbers become text and back, rounding, powers, and the random source.
//
// Numbers are stored as float. Formulas are evaluated in long double (64-bit significand),
// one operation at a time in the order written, and rounded once to float when stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

using Number = float;         // every stored number
using Wide = long double;     // every formula

// The number text of a stored value: a leading blank or "-", no zero before the point,
// 7 significant digits, exponent form "E+07" past them.
std::string numberText(float value);
// The same for a double-precision value, 16 digits and "D+16" exponents.
std::string numberTextDouble(double value);

// Reads a number from the start of a text; 0 when no digit is read.
double readNumber(std::string_view text);

// Largest whole number not above x.
Wide floorOf(Wide x);
// x to the whole power y, as the long double nearest the exact power for x = 10.
Wide powerOf(Wide x, int y);
// powerOf for a power held in a stored number (whole-number conversion applied).
Wide powerOf(Wide x, float y);

// Nearest whole number, a half going to the even neighbour.
long long toWhole(Wide x);

// Rounds a formula's value to a stored float. Raises error 6 when it is not finite
// (beyond single precision, or not a number).
float store(Wide value);
// a / b, raising error 11 when b is 0.
Wide divide(Wide a, Wide b);

// The random source: a 24-bit linear congruential state, 327680 at program start.
class RandomSource {
public:
    static constexpr std::uint32_t startState = 327680;
    float next();
    std::uint32_t state() const { return state_; }
    void setState(std::uint32_t s) { state_ = s & 0xFFFFFFu; }

private:
    std::uint32_t state_ = startState;
};

}  // namespace common
