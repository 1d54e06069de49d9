/*
 * Keeps each number as a fraction of two 128-bit whole numbers, so that decimals read from text
 * add, multiply and divide without rounding. The operators form a raw numerator and denominator
 * with overflow-checked products and hand them to one maker, which reduces them to lowest terms;
 * equality, the whole-number test and the writing of decimals all rely on that form. A result out
 * of range or a division by zero becomes not valid, and further arithmetic passes that on. The
 * last functions turn a value into text and clear the caller's flag when it cannot be written.
 */
#include "tutor/problems/exact.hpp"

#include <cstdint>

namespace tutor {

namespace {

using Big = __int128;

Big absOf(Big x) { return x < 0 ? -x : x; }

// Whether x fits 64 bits unsigned, where the arithmetic needs no 128-bit division.
bool small(Big x) { return x >= 0 && x <= static_cast<Big>(UINT64_MAX); }

// Euclid's algorithm. With a zero numerator it returns the denominator, which is how make reduces
// 0/100 to 0/1.
Big gcdOf(Big a, Big b) {
    a = absOf(a);
    b = absOf(b);
    if (small(a) && small(b)) {
        auto x = static_cast<std::uint64_t>(a), y = static_cast<std::uint64_t>(b);
        while (y != 0) {
            const std::uint64_t r = x % y;
            x = y;
            y = r;
        }
        return x;
    }
    while (b != 0) {
        Big r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Far below the largest __int128, so that a sum of two products never overflows unseen.
constexpr Big limit = Big{1} << 120;

bool fits(Big x) { return x < limit && x > -limit; }

bool times(Big a, Big b, Big& out) { return !__builtin_mul_overflow(a, b, &out) && fits(out); }

}  // namespace

// Equal values must end with equal fields, so the sign goes to the numerator and the common factor
// is divided out: 6/-4 becomes -3/2. The range check comes first, which keeps the negations from
// overflowing.
Exact Exact::make(Big numerator, Big denominator, bool valid) noexcept {
    Exact e;
    if (!valid || denominator == 0 || !fits(numerator) || !fits(denominator)) {
        e.valid_ = false;
        return e;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Big g = gcdOf(numerator, denominator);
    if (g > 1) {
        numerator /= g;
        denominator /= g;
    }
    e.numerator_ = numerator;
    e.denominator_ = denominator;
    return e;
}

Exact Exact::of(std::string_view text) noexcept {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Big numerator = 0, denominator = 1;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        digits = true;
        // The numerator was below 2^120 before this step, so ten times it plus a digit stays below
        // 2^124, and the check below sees a true value.
        numerator = numerator * 10 + (c - '0');
        if (point) denominator *= 10;
        if (!fits(numerator) || !fits(denominator)) return make(0, 1, false);
    }
    while (i < text.size() && text[i] == ' ') ++i;
    // « -.05» arrives here as 5 over 100 and leaves as -1/20. A text with no digit, or with
    // anything left over such as a second point, is not valid.
    return make(negative ? -numerator : numerator, denominator, digits && i == text.size());
}

Exact operator+(const Exact& a, const Exact& b) noexcept {
    Big x, y, d;
    // The chain stops at its first failure and may leave x, y and d unset, so they are read only
    // when ok holds. 1/2 + 1/3 gives x = 3, y = 2, d = 6. The sum stays below 2^121, so it cannot
    // overflow before make checks it.
    bool ok = a.valid_ && b.valid_ && times(a.numerator_, b.denominator_, x) &&
              times(b.numerator_, a.denominator_, y) && times(a.denominator_, b.denominator_, d);
    return Exact::make(ok ? x + y : 0, ok ? d : 1, ok);
}

Exact operator-(const Exact& a, const Exact& b) noexcept {
    Exact negated = b;
    // Changing the sign keeps the fraction in lowest terms, so make is not needed here.
    negated.numerator_ = -negated.numerator_;
    return a + negated;
}

Exact operator*(const Exact& a, const Exact& b) noexcept {
    Big n, d;
    bool ok = a.valid_ && b.valid_ && times(a.numerator_, b.numerator_, n) && times(a.denominator_, b.denominator_, d);
    return Exact::make(ok ? n : 0, ok ? d : 1, ok);
}

Exact operator/(const Exact& a, const Exact& b) noexcept {
    Big n, d;
    // A negative divisor makes d negative; make then moves the sign to the numerator.
    bool ok = a.valid_ && b.valid_ && b.numerator_ != 0 && times(a.numerator_, b.denominator_, n) &&
              times(a.denominator_, b.numerator_, d);
    return Exact::make(ok ? n : 0, ok ? d : 1, ok);
}

bool operator==(const Exact& a, const Exact& b) noexcept {
    // Comparing the fields is enough because both fractions are reduced. A value that is not valid
    // equals nothing, itself included.
    return a.valid_ && b.valid_ && a.numerator_ == b.numerator_ && a.denominator_ == b.denominator_;
}

bool operator<(const Exact& a, const Exact& b) noexcept {
    Exact d = a - b;
    return d.valid_ && d.numerator_ < 0;
}

Exact Exact::rounded(int places) const noexcept {
    if (!valid_) return *this;
    Big scale = 1;
    for (int p = 0; p < places; ++p) scale *= 10;
    // floor(x × scale + 1/2) / scale, as whole numbers: floor((2 n scale + d) / (2 d)).
    Big top;
    if (!times(numerator_, 2 * scale, top)) return make(0, 1, false);
    top += denominator_;
    Big bottom = 2 * denominator_;
    Big q = top / bottom;
    // Division truncates toward zero, so a negative quotient with a remainder is one too high. For
    // -.7 to 0 places, top is -14 + 10 = -4 and bottom 20: q is 0 and becomes -1. For -2.5, -8 / 4
    // is exactly -2, the half going up.
    if (top % bottom != 0 && top < 0) --q;  // toward minus infinity
    return make(q, scale, true);
}

bool Exact::text(NumberText& out, int maxPlaces) const noexcept {
    if (!valid_) return false;
    // A decimal ends only when the denominator has no factor but 2 and 5.
    int twos = 0, fives = 0;
    if (small(denominator_)) {
        auto d = static_cast<std::uint64_t>(denominator_);
        for (; d % 2 == 0; d /= 2) ++twos;
        for (; d % 5 == 0; d /= 5) ++fives;
        if (d != 1) return false;
    } else {
        Big d = denominator_;
        for (; d % 2 == 0; d /= 2) ++twos;
        for (; d % 5 == 0; d /= 5) ++fives;
        if (d != 1) return false;
    }
    // The smallest power of ten that the denominator divides: 1/8 has three twos, so three places,
    // and 1 × (1000 / 8) gives the digits 125.
    const int places = twos > fives ? twos : fives;
    if (places > maxPlaces) return false;
    Big scale = 1;
    for (int p = 0; p < places; ++p) scale *= 10;
    Big digitsValue = absOf(numerator_) * (scale / denominator_);
    if (digitsValue >= 10'000'000) return false;  // more than seven digits
    char digits[8];
    int count = 0;
    for (auto v = static_cast<std::uint32_t>(digitsValue); v != 0; v /= 10) digits[count++] = static_cast<char>('0' + static_cast<int>(v % 10));
    // Seven digits with a point whose fifth and sixth are 00 or 99 read as a binary
    // approximation (« 1.076004»), even where exact: such a number is not shown.
    if (count == 7 && places > 0 &&
        ((digits[2] == '0' && digits[1] == '0') || (digits[2] == '9' && digits[1] == '9')))
        return false;
    // digits[] holds the digits from the last; places of them stand after the point.
    char text[24];
    size_t n = 0;
    text[n++] = numerator_ < 0 ? '-' : ' ';
    if (count == 0) {
        text[n++] = '0';
    } else {
        for (int i = count - 1; i >= places; --i) text[n++] = digits[i];
        if (places > 0) {
            text[n++] = '.';
            // Places beyond the stored digits are zeros: 1/20 has two places but the single digit
            // 5, and is written « .05».
            for (int i = places - 1; i >= 0; --i) text[n++] = i < count ? digits[i] : '0';
        }
    }
    out = NumberText(std::string_view(text, n));
    return true;
}

Exact countOf(std::string_view text) noexcept {
    Exact value = Exact::of(text);
    if (!value.valid()) return value;
    // Each step moves the point one place: .05, .5, 5. Zeros at the end of a decimal do not count,
    // since the value is already reduced: « 2.50» gives 25.
    for (int p = 0; p < 7 && !value.isWhole(); ++p) value = value * 10;
    return value;
}

NumberText exactText(const Exact& value, bool& sound, NumberText fallback, int maxPlaces) {
    NumberText out;
    // The flag is only ever cleared, so a caller can pass the same one through several calls and
    // test it once after them.
    if (value.text(out, maxPlaces)) return out;
    sound = false;
    return fallback;
}

NumberText roundedAnswer(const Exact& value, int places, bool& sound) {
    const Exact rounded = value.rounded(places);
    // .004 to 2 places becomes 0 and is refused, while an exact 0 passes. A value that is not
    // valid skips this test, and exactText clears the flag for it.
    if (rounded == 0 && value != 0) sound = false;
    return exactText(rounded, sound);
}

}  // namespace tutor
