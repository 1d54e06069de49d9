/*
 * Reads number texts into GMP fractions and does the audit's rounding, square root and step sizes
 * on them, so no binary rounding enters. Results are kept in lowest terms, because GMP's
 * comparisons and the tests that look at a numerator or denominator rely on that form.
 */
#include "bench/problem_audit/exact.hpp"

#include <string>

namespace audit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

mpz_class tenTo(unsigned long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
    return p;
}

}  // namespace

// Gathers the digits without the point and counts those after it, then scales once by a power of
// ten. "-.0515999" gives digits 0515999 and 7 places, so -515999/10^7; "1.234568E+07" gives
// 1234568, 6 places and exponent 7, so 1234568 * 10. Text after the number is ignored.
std::optional<Exact> exactOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    long places = 0;
    bool any = false;
    while (i < text.size() && isDigit(text[i])) digits.push_back(text[i++]), any = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) digits.push_back(text[i++]), ++places, any = true;
    }
    if (!any) return std::nullopt;
    long exponent = 0;
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'D' || text[i] == 'e')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (text[j] == '+' || text[j] == '-') expNegative = text[j++] == '-';
        long e = 0;
        bool expDigits = false;
        while (j < text.size() && isDigit(text[j])) e = e * 10 + (text[j++] - '0'), expDigits = true;
        // An exponent letter with no digits after it is left unread and the exponent stays 0.
        if (expDigits) {
            exponent = expNegative ? -e : e;
            i = j;
        }
    }
    // Base 10 is given because GMP's automatic base would take a leading 0 as octal.
    mpz_class n(digits, 10);
    long shift = exponent - places;
    Exact v = shift >= 0 ? Exact(n * tenTo(static_cast<unsigned long>(shift)))
                         : Exact(n, tenTo(static_cast<unsigned long>(-shift)));
    v.canonicalize();
    if (negative) v = -v;
    return v;
}

Exact roundedTo(const Exact& v, const Exact& s) {
    // Adding a half and flooring sends halves upward for either sign: with s = 1, 2.5 becomes 3
    // and -2.5 becomes -2. s must not be zero.
    Exact units = v / s + Exact(1, 2);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), units.get_num_mpz_t(), units.get_den_mpz_t());
    return Exact(whole) * s;
}

bool isWholeCents(const Exact& v) { return isWhole(v * 100); }

std::optional<Exact> exactSquareRoot(const Exact& v) {
    if (v < 0) return std::nullopt;
    // In lowest terms a fraction is a square exactly when both its parts are: 9/4 gives 3/2, while
    // 1/2 gives nothing.
    if (mpz_perfect_square_p(v.get_num_mpz_t()) == 0 || mpz_perfect_square_p(v.get_den_mpz_t()) == 0)
        return std::nullopt;
    mpz_class n, d;
    mpz_sqrt(n.get_mpz_t(), v.get_num_mpz_t());
    mpz_sqrt(d.get_mpz_t(), v.get_den_mpz_t());
    Exact r(n, d);
    r.canonicalize();
    return r;
}

int placesOf(std::string_view text) {
    size_t point = text.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (size_t i = point + 1; i < text.size() && isDigit(text[i]); ++i) ++n;
    return n;
}

// step(2) is 1/100 and step(0) is 1; a negative count goes upward, so step(-1) is 10.
Exact step(int places) {
    Exact s(1);
    for (int k = 0; k < places; ++k) s /= 10;
    for (int k = 0; k > places; --k) s *= 10;
    return s;
}

}  // namespace audit
