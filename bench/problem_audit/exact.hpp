// Exact decimal and rational arithmetic for the audit: number texts read without any binary
// rounding, answers worked out as fractions, rounded only where a statement asks.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace audit {

using Exact = mpq_class;

// The exact value of a number text as a person reads it: « -.0515999», « 1234.5»,
// « 1.234568E+07» (D for a double-precision exponent). Empty when it holds no number.
std::optional<Exact> exactOf(std::string_view text);

// v rounded to a multiple of `step`, halves up (toward the larger value), as people round.
Exact roundedTo(const Exact& v, const Exact& step);

// Whether v is a whole number.
inline bool isWhole(const Exact& v) { return v.get_den() == 1; }

// Whether v is a whole number of hundredths (whole cents of a dollar amount).
bool isWholeCents(const Exact& v);

// The exact square root of v when v is the square of a fraction.
std::optional<Exact> exactSquareRoot(const Exact& v);

// The digits after the point in a number text (0 when there is no point).
int placesOf(std::string_view text);

// One tenth, one hundredth, one.
Exact step(int places);

}  // namespace audit
