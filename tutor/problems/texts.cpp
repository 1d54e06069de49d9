#include "tutor/problems/texts.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tutor {

const std::string& personName(float k) {
    static const std::array<std::string, 12> names = {"",     "Beth", "Dick", "Jill", "Mark", "Toni",
                                                      "Jami", "Ayme", "Carl", "Elle", "Bill", ""};
    static const std::string empty;
    if (!(k >= 1 && k <= 10)) return empty;
    return names[static_cast<size_t>(common::toWhole(k))];
}

namespace {

// Whether a number text shows `digits` significant digits that end in a stray digit after
// two zeros or two nines, in a text with a point or an exponent (whole numbers are exact).
bool endsInStrayDigit(std::string_view text, int digits) noexcept {
    bool pointOrExponent = false;
    int count = 0;   // significant digits seen
    char last[3]{};  // the last three of them
    for (char c : text) {
        if (c == 'E' || c == 'D') {
            pointOrExponent = true;
            break;
        }
        if (c == '.') pointOrExponent = true;
        if (c >= '0' && c <= '9' && !(count == 0 && c == '0')) {
            last[0] = last[1];
            last[1] = last[2];
            last[2] = c;
            ++count;
        }
    }
    if (!pointOrExponent || count != digits) return false;
    return (last[0] == '0' && last[1] == '0') || (last[0] == '9' && last[1] == '9');
}

// The value written to `digits` significant digits and read back.
double toDigits(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    return std::strtod(buffer, nullptr);
}

}  // namespace

NumberText plainText(float value) {
    NumberText text(common::numberText(value));
    if (!endsInStrayDigit(text, 7)) return text;
    return NumberText(common::numberText(common::store(toDigits(value, 6))));
}

int decimalsOf(std::string_view text) {
    size_t point = text.find('.');
    if (point == std::string_view::npos) return 0;
    size_t end = point + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return static_cast<int>(end - point - 1);
}

std::string plainTextDouble(double value, int decimals) {
    std::string text = common::numberTextDouble(value);
    if (text.find_first_of("ED") == std::string::npos && decimalsOf(text) <= decimals) return text;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string digits = buffer;
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    size_t zero = digits[0] == '-' ? 1 : 0;
    if (digits.compare(zero, 2, "0.") == 0) digits.erase(zero, 1);
    if (digits == "-0" || digits == "0" || digits == "-") return " 0";
    return digits[0] == '-' ? digits : " " + digits;
}

}  // namespace tutor
