#include "common/values.hpp"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/errors.hpp"

namespace common {

namespace {

using Whole128 = unsigned __int128;

// 5^k for k = 0 to 55, the powers below 2^128, and their widths in bits.
constexpr auto fivePowers = [] {
    std::array<Whole128, 56> p{};
    p[0] = 1;
    for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 5;
    return p;
}();

constexpr int bitWidth128(Whole128 x) {
    auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0) return 64 + std::bit_width(high);
    return std::bit_width(static_cast<std::uint64_t>(x));
}

constexpr auto fivePowerWidths = [] {
    std::array<int, 56> w{};
    for (size_t k = 0; k < w.size(); ++k) w[k] = bitWidth128(fivePowers[k]);
    return w;
}();

constexpr std::uint64_t tenPowers[] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000};

// The first 17 digits of the exact decimal expansion of a finite positive double,
// truncated, as a whole number from 10^16 to 10^17 - 1, and the power of ten of the
// first digit.
struct Leading {
    std::uint64_t digits;
    int firstPower;
};

// By whole-number arithmetic, for the magnitudes where that fits in 128 bits (every
// single-precision value from about 1E-28 up, doubles from about 1E-16 up to 3E+38).
// With magnitude = f × 2^e and s chosen to leave 17 or 18 digits before the point,
// floor(magnitude × 10^s) is f × 5^s shifted by e + s bits, or (f × 2^e) / 10^-s.
bool leadingByWholeNumbers(double magnitude, Leading& out) {
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);  // (no std::bit_cast in every library)
    auto exponentField = static_cast<int>(bits >> 52);
    std::uint64_t f = bits & ((std::uint64_t{1} << 52) - 1);
    int e;
    if (exponentField == 0) {
        e = -1074;  // subnormal
    } else {
        f |= std::uint64_t{1} << 52;
        e = exponentField - 1075;
    }
    int zeros = std::countr_zero(f);
    f >>= zeros;
    e += zeros;
    int width = std::bit_width(f);
    int binaryPower = e + width - 1;             // 2^binaryPower <= magnitude < 2^(binaryPower + 1)
    int tenPower = (binaryPower * 78913) >> 18;  // floor(binaryPower × log10 2): the first digit's power or one less
    int s = 16 - tenPower;

    Whole128 scaled;
    if (s >= 0) {
        if (s >= static_cast<int>(fivePowers.size()) || width + fivePowerWidths[s] > 128) return false;
        Whole128 product = Whole128{f} * fivePowers[s];
        int shift = e + s;
        if (shift >= 0) {
            scaled = product << shift;  // below 10^18: fits
        } else {
            if (-shift >= 128) return false;
            scaled = product >> -shift;
        }
    } else {
        if (width + e > 128 || -s > 38) return false;
        Whole128 divisor = 1;
        for (int k = 0; k < -s; ++k) divisor *= 10;
        scaled = (Whole128{f} << e) / divisor;  // e > 0 here: the magnitude is above 10^16
    }
    auto top = static_cast<std::uint64_t>(scaled);
    out.firstPower = tenPower;
    if (top >= tenPowers[17]) {
        top /= 10;
        ++out.firstPower;
    }
    out.digits = top;
    return top >= tenPowers[16];
}

// By the C library, for the remaining magnitudes. A rounded expansion with many more digits
// than wanted truncates correctly unless the digits past the 17th came out all zero, where
// a carry may have crossed them; then the exact expansion is printed.
Leading leadingByLibrary(double magnitude) {
    constexpr int count = 17, guard = 12;
    char buf[900];
    auto expand = [&](int precision) { std::snprintf(buf, sizeof buf, "%.*e", precision, magnitude); };
    expand(count + guard - 1);
    bool ambiguous = true;
    for (int i = count; i < count + guard; ++i) {
        if (buf[i + 1] != '0') {  // + 1 skips the point after the first digit
            ambiguous = false;
            break;
        }
    }
    if (ambiguous) expand(800);  // glibc prints the exact expansion
    Leading out{0, 0};
    const char* p = buf;
    for (int n = 0; n < count; ++p) {
        if (*p == '.') continue;
        out.digits = out.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        ++n;
    }
    while (*p != 'e') ++p;
    out.firstPower = std::atoi(p + 1);
    return out;
}

// Rounds a whole number of `length` digits half up to `keep` digits; a carry through a row
// of nines gives 10^keep, which becomes 10^(keep - 1) one power higher.
template <int length, int keep>
std::uint64_t roundHalfUp(std::uint64_t digits, int& firstPower) {
    constexpr std::uint64_t unit = tenPowers[length - keep];
    std::uint64_t rounded = (digits + unit / 2) / unit;
    if (rounded == tenPowers[keep]) {
        rounded = tenPowers[keep - 1];
        ++firstPower;
    }
    return rounded;
}

template <int precision>
std::string formatNumber(double value, char exponentLetter) {
    if (value == 0) return " 0";
    char sign = std::signbit(value) ? '-' : ' ';
    if (std::isnan(value)) return sign + std::string("NaN");
    if (std::isinf(value)) return sign + std::string("Inf");
    double magnitude = std::fabs(value);

    Leading leading;
    if (!leadingByWholeNumbers(magnitude, leading)) leading = leadingByLibrary(magnitude);
    int power = leading.firstPower;
    std::uint64_t kept = roundHalfUp<17, 16>(leading.digits, power);
    if constexpr (precision < 16) kept = roundHalfUp<16, precision>(kept, power);
    int n = precision;
    while (n > 1 && kept % 10 == 0) {
        kept /= 10;
        --n;
    }
    char d[17];
    for (int i = n - 1; i >= 0; --i) {
        d[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    int e = power - n + 1;  // power of ten of the last digit

    char text[48];  // at most 2 × 16 + 2 characters
    char* p = text;
    *p++ = sign;
    auto put = [&p](const char* from, int count) {
        for (int i = 0; i < count; ++i) *p++ = from[i];
    };
    auto putZeros = [&p](int count) {
        for (int i = 0; i < count; ++i) *p++ = '0';
    };
    if (std::abs(e) > precision || e + n > precision) {
        *p++ = d[0];
        if (n > 1) {
            *p++ = '.';
            put(d + 1, n - 1);
        }
        *p++ = exponentLetter;
        int shown = e + n - 1;
        *p++ = shown < 0 ? '-' : '+';
        int size = std::abs(shown);
        if (size >= 100) *p++ = static_cast<char>('0' + size / 100);
        *p++ = static_cast<char>('0' + size / 10 % 10);
        *p++ = static_cast<char>('0' + size % 10);
    } else if (int k = e + n; k <= 0) {
        *p++ = '.';
        putZeros(-k);
        put(d, n);
    } else if (e >= 0) {
        put(d, n);
        putZeros(e);
    } else {
        put(d, k);
        *p++ = '.';
        put(d + k, n - k);
    }
    return std::string(text, static_cast<size_t>(p - text));
}

// The nearest whole number, a half going to the even neighbour.
}  // namespace

std::optional<double> detail::decimalByLibrary(std::string_view text) {
    if (text.empty() || text[0] == ' ' || text[0] == '+' || text[0] == '\t' || text[0] == '\n') return std::nullopt;
    for (char c : text)
        if (c == 'x' || c == 'X') return std::nullopt;  // hexadecimal, which from_chars does not read
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

// As to_chars does: the fewest significant digits that read back as the value, written in
// exponent form or plain, whichever is shorter (plain on a tie).
std::string detail::shortestByLibrary(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char exponentForm[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(exponentForm, sizeof exponentForm, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(exponentForm, nullptr) == value) break;
    }
    const std::string e = exponentForm;
    const bool negative = e[0] == '-';
    std::string digits;
    size_t i = negative ? 1 : 0;
    for (; e[i] != 'e'; ++i)
        if (e[i] != '.') digits += e[i];
    const int power = std::atoi(e.c_str() + i + 1);
    std::string plain = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (power < 0) {
        plain += "0." + std::string(static_cast<size_t>(-power - 1), '0') + digits;
    } else if (power + 1 >= count) {
        plain += digits + std::string(static_cast<size_t>(power + 1 - count), '0');
    } else {
        plain += digits.substr(0, static_cast<size_t>(power + 1)) + "." + digits.substr(static_cast<size_t>(power + 1));
    }
    return plain.size() <= e.size() ? plain : e;
}

namespace {

[[maybe_unused]] long long nearestWholeOf(long double x) { return std::llrint(x); }  // the default rounding mode
[[maybe_unused]] long long nearestWholeOf(SoftWide x) { return x.nearestWhole(); }

bool isInnerBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whole numbers with no more digits than the precision are their own digits: the short way
// for the most common texts.
std::string wholeNumberText(std::uint64_t magnitude, bool negative) {
    char text[24];
    char* p = text + sizeof text;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    *--p = negative ? '-' : ' ';
    return std::string(p, static_cast<size_t>(text + sizeof text - p));
}

}  // namespace

std::string numberText(float value) {
    float magnitude = std::fabs(value);
    if (magnitude >= 1 && magnitude < 1e7f) {
        auto whole = static_cast<std::uint32_t>(magnitude);
        if (static_cast<float>(whole) == magnitude) return wholeNumberText(whole, value < 0);
    }
    return formatNumber<7>(static_cast<double>(value), 'E');
}

std::string numberTextDouble(double value) {
    double magnitude = std::fabs(value);
    if (magnitude >= 1 && magnitude < 1e16) {
        auto whole = static_cast<std::uint64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude) return wholeNumberText(whole, value < 0);
    }
    return formatNumber<16>(value, 'D');
}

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
    // Up to 15 digits are exact in a double, and so are the powers of ten up to 10^22: one
    // multiplication or division then rounds correctly, as strtod would.
    if (digits.size() <= 15 && scale >= -22 && scale <= 22) {
        static constexpr double exactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        std::uint64_t whole = 0;
        for (char d : digits) whole = whole * 10 + static_cast<std::uint64_t>(d - '0');
        double value = static_cast<double>(whole);
        value = scale < 0 ? value / exactTens[-scale] : value * exactTens[scale];
        return negative ? -value : value;
    }
    std::string literal = digits + "e" + std::to_string(scale);
    double value = std::strtod(literal.c_str(), nullptr);
    return negative ? -value : value;
}

long double detail::floorWide(long double x) { return std::floor(x); }

std::optional<double> decimalOf(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
#else
    return detail::decimalByLibrary(text);
#endif
}

std::string shortestDecimal(float value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, ptr) : detail::shortestByLibrary(value);
#else
    return detail::shortestByLibrary(value);
#endif
}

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
    if (!(absOf(x) <= Wide{9.2e18})) raiseError(err::overflow, "whole number out of range");  // NaN too
    return nearestWholeOf(x);
}

void detail::raiseNotStored() { raiseError(err::overflow, "result beyond single precision"); }

Wide divide(Wide a, Wide b) {
    if (b == 0) raiseError(err::divisionByZero, "division by zero");
    return a / b;
}

}  // namespace common
