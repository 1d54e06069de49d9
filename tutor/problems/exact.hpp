// Exact arithmetic on the numbers a problem shows: a number text read as the decimal it
// writes, sums, products and quotients kept as fractions of whole numbers. The generators
// work out every number they derive from the texts the student reads, so that a derived
// number is written exactly, and a key is the exact answer to the question as printed.
#pragma once

#include <string_view>

#include "tutor/problems/texts.hpp"

namespace tutor {

class Exact {
public:
    Exact() = default;  // zero
    // A whole number.
    Exact(long long whole) noexcept : numerator_(whole) {}  // NOLINT: numbers mix with wholes
    // The decimal a number text writes (« 12.5», «-.05», « 3»); not valid for any other text.
    static Exact of(std::string_view text) noexcept;

    // False after a step whose result does not fit (or a division by zero, or a text that
    // is no number); every step from such a value is not valid either.
    bool valid() const noexcept { return valid_; }

    friend Exact operator+(const Exact& a, const Exact& b) noexcept;
    friend Exact operator-(const Exact& a, const Exact& b) noexcept;
    friend Exact operator*(const Exact& a, const Exact& b) noexcept;
    friend Exact operator/(const Exact& a, const Exact& b) noexcept;
    friend bool operator==(const Exact& a, const Exact& b) noexcept;
    friend bool operator<(const Exact& a, const Exact& b) noexcept;
    friend bool operator>(const Exact& a, const Exact& b) noexcept { return b < a; }
    friend bool operator<=(const Exact& a, const Exact& b) noexcept { return !(b < a); }
    friend bool operator>=(const Exact& a, const Exact& b) noexcept { return !(a < b); }

    bool isWhole() const noexcept { return valid_ && denominator_ == 1; }
    // The value to `places` places, halves up (toward the larger number).
    Exact rounded(int places) const noexcept;
    // The number text of the value (as numberText writes one: « .5», «-12.25», « 0»), when it
    // has at most `maxPlaces` places and at most seven significant digits, and does not look
    // like binary noise (seven digits with a point, the fifth and sixth 00 or 99); false
    // otherwise.
    bool text(NumberText& out, int maxPlaces = 7) const noexcept;

private:
    __int128 numerator_ = 0;
    __int128 denominator_ = 1;  // above zero, no common factor with the numerator
    bool valid_ = true;
    static Exact make(__int128 numerator, __int128 denominator, bool valid) noexcept;
};

// The whole number of things a drawn operand counts: its digits without the point, so that
// with tenths and hundredths « 1.3» coins are 13 coins and « .05» loads are 5 loads; a whole
// operand counts itself. Not valid for a text that is no number.
Exact countOf(std::string_view text) noexcept;

// The value in `parts`: Exact(numerator) / Exact(denominator), for the money and percent
// factors of the stories (.05 for a nickel is partOf(5, 100)).
inline Exact partOf(long long numerator, long long denominator) { return Exact(numerator) / Exact(denominator); }

// The story's formula worked as every stored value is, for its error: beyond a float it
// raises error 6 (its value is written by exactText).
inline void storeFormula(common::Wide formula) { static_cast<void>(common::store(formula)); }

// A number a problem derives and shows, written exactly: its text when the value is valid
// with at most seven significant digits (and at most `maxPlaces` places); otherwise the
// problem cannot show it exactly, `sound` is set false (the problem is drawn again), and
// `fallback` is written in its place, never to be shown.
NumberText exactText(const Exact& value, bool& sound, NumberText fallback = NumberText(" 0"), int maxPlaces = 7);

// An answer the statement asks rounded to `places`, written exactly. A rounding that leaves
// 0 of an answer that is not 0 answers nothing (« 0 hours » together, a weight 0 feet from
// the fulcrum): `sound` is then set false and the problem is drawn again.
NumberText roundedAnswer(const Exact& value, int places, bool& sound);

}  // namespace tutor
