#include "common/values.hpp"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/errors.hpp"

namespace common {

namespace {

// The exact decimal expansion of a finite positive double, truncated to `count`
// significant digits, and the power of ten of the first digit.
struct Truncated {
    char digits[24];  // '0'..'9', count of them
    int firstPower;
};

Truncated truncatedDigits(double magnitude, int count) {
    // A rounded expansion with many more digits than wanted truncates correctly unless
    // the digits past `count` came out all zero, where a carry may have crossed them.
    char buf[900];
    auto expand = [&](int precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, magnitude);
    };
    constexpr int guard = 12;
    expand(count + guard - 1);
    bool ambiguous = true;
    for (int i = count; i < count + guard; ++i) {
        int pos = i == 0 ? 0 : i + 1;  // skip the point after the first digit
        if (buf[pos] != '0') { ambiguous = false; break; }
    }
    if (ambiguous) expand(800);  // glibc prints the exact expansion
    Truncated t{};
    int n = 0;
    const char* p = buf;
    for (; n < count; ++p) {
        if (*p == '.') continue;
        t.digits[n++] = *p;
    }
    while (*p != 'e') ++p;
    t.firstPower = std::atoi(p + 1);
    return t;
}

// Rounds a digit string half up at position `keep` (the digit after the kept ones).
// Returns true when the carry made a new leading digit.
bool roundHalfUp(char* digits, int length, int keep) {
    if (keep >= length || digits[keep] < '5') return false;
    int i = keep - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++digits[i];
        return false;
    }
    // 99..9 rounded up: a new leading 1 and zeros.
    digits[0] = '1';
    for (int j = 1; j < keep; ++j) digits[j] = '0';
    return true;
}

std::string formatNumber(double value, int precision, char exponentLetter) {
    std::string out;
    out += std::signbit(value) && value != 0 ? '-' : ' ';
    if (value == 0) return " 0";
    if (std::isnan(value)) return out + "NaN";
    if (std::isinf(value)) return out + "Inf";
    double magnitude = std::fabs(value);

    Truncated t = truncatedDigits(magnitude, 17);
    char* d = t.digits;
    int power = t.firstPower;
    if (roundHalfUp(d, 17, 16)) ++power;
    int n = 16;
    if (precision < 16) {
        if (roundHalfUp(d, 16, precision)) ++power;
        n = precision;
    }
    while (n > 1 && d[n - 1] == '0') --n;
    int e = power - n + 1;  // power of ten of the last digit

    if (std::abs(e) > precision || e + n > precision) {
        out += d[0];
        if (n > 1) {
            out += '.';
            out.append(d + 1, n - 1);
        }
        out += exponentLetter;
        int shown = e + n - 1;
        out += shown < 0 ? '-' : '+';
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", std::abs(shown));
        out += buf;
        return out;
    }
    int k = e + n;
    if (k <= 0) {
        out += '.';
        out.append(static_cast<size_t>(-k), '0');
        out.append(d, n);
    } else if (e >= 0) {
        out.append(d, n);
        out.append(static_cast<size_t>(e), '0');
    } else {
        out.append(d, k);
        out += '.';
        out.append(d + k, n - k);
    }
    return out;
}

bool isInnerBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string numberText(float value) { return formatNumber(static_cast<double>(value), 7, 'E'); }

std::string numberTextDouble(double value) { return formatNumber(value, 16, 'D'); }

double readNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    auto peek = [&]() -> int {
        while (i < text.size() && isInnerBlank(text[i])) ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };

    if (i < text.size() && text[i] == '&') {
        ++i;
        int base = 8;
        int c = peek();
        if (c == 'H' || c == 'h') {
            base = 16;
            ++i;
        } else if (c == 'O' || c == 'o') {
            ++i;
        }
        double value = 0;
        for (;;) {
            c = peek();
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else break;
            if (digit >= base) break;
            value = value * base + digit;
            ++i;
        }
        return value;
    }

    bool negative = false;
    int c = i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    if (c == '+' || c == '-') {
        negative = c == '-';
        ++i;
    }
    std::string digits;   // significant digits, at most 18
    long long scale = 0;  // power of ten to apply to the digits as a whole number
    bool anyDigit = false, seenPoint = false;
    for (;;) {
        c = peek();
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (seenPoint) --scale;
            } else if (digits.size() < 18) {
                digits += static_cast<char>(c);
                if (seenPoint) --scale;
            } else if (!seenPoint) {
                ++scale;
            }
            ++i;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    if (anyDigit && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
        ++i;
        bool expNegative = false;
        c = peek();
        if (c == '+' || c == '-') {
            expNegative = c == '-';
            ++i;
        }
        long long exponent = 0;
        for (;;) {
            c = peek();
            if (c < '0' || c > '9') break;
            if (exponent < 100000) exponent = exponent * 10 + (c - '0');
            ++i;
        }
        scale += expNegative ? -exponent : exponent;
    }
    if (digits.empty()) return negative ? -0.0 : 0.0;
    std::string literal = digits + "e" + std::to_string(scale);
    double value = std::strtod(literal.c_str(), nullptr);
    return negative ? -value : value;
}

Wide detail::floorWide(Wide x) { return std::floor(x); }

Wide powerOf(Wide x, int y) {
    Wide result = 1;
    int n = y < 0 ? -y : y;
    for (int k = 0; k < n; ++k) result *= x;
    return y < 0 ? 1 / result : result;
}

Wide powerOf(Wide x, float y) {
    long long p = toWhole(y);
    if (p > 4000) p = 4000;
    if (p < -4000) p = -4000;
    return powerOf(x, static_cast<int>(p));
}

long long toWhole(Wide x) {
    if (!std::isfinite(x) || std::fabs(x) > 9.2e18L) raise(err::overflow, "whole number out of range");
    return std::llrint(x);  // the default rounding mode takes halves to even
}

void detail::raiseNotStored() { raise(err::overflow, "result beyond single precision"); }

Wide divide(Wide a, Wide b) {
    if (b == 0) raise(err::divisionByZero, "division by zero");
    return a / b;
}

}  // namespace common
