/*
 * Converts between code page 437, the locale's character set and UTF-8. localeCharset() settles
 * the set once, and its result is what callers pass to the conversions. For an 8-bit set, both
 * directions use one cached table of the upper 128 bytes: outgoing text searches it for a
 * character, incoming text indexes it by byte.
 */
#include "common/devices/locale_text.hpp"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "common/console/cp437.hpp"

namespace common {

namespace {

// The characters of bytes 128 to 255 in the locale's 8-bit set; 0 where a byte is none.
const std::array<char32_t, 128>& upperHalf() {
    // Filled on the first call from the locale then in force and kept for the life of the process,
    // so a later change of locale does not alter it.
    static const std::array<char32_t, 128> table = [] {
        std::array<char32_t, 128> t{};
        for (int b = 128; b < 256; ++b) {
            const wint_t w = std::btowc(b);
            t[static_cast<size_t>(b - 128)] = w == WEOF ? 0 : static_cast<char32_t>(w);
        }
        return t;
    }();
    return table;
}

}  // namespace

LocaleCharset localeCharset() {
    static const LocaleCharset charset = [] {
        // The program's own choice of locale, when one was made, else the environment's.
        const char* now = std::setlocale(LC_CTYPE, nullptr);
        // A process starts in the "C" locale, so that name is taken to mean that none was chosen
        // yet.
        if (now == nullptr || std::strcmp(now, "C") == 0) std::setlocale(LC_CTYPE, "");
        const char* set = nl_langinfo(CODESET);
        const bool ascii = std::strcmp(set, "ANSI_X3.4-1968") == 0 || std::strcmp(set, "ASCII") == 0;
        if (std::strcmp(set, "UTF-8") == 0 || ascii) return LocaleCharset::Utf8;
        upperHalf();  // read while this locale holds
        return LocaleCharset::EightBit;
    }();
    return charset;
}

std::string cp437ToLocale(std::string_view bytes, LocaleCharset charset) {
    if (charset == LocaleCharset::Utf8) return cp437::toUtf8(bytes, cp437::Controls::Text);
    std::string out;
    for (char ch : bytes) {
        const auto code = static_cast<std::uint8_t>(ch);
        if (code < 128) {
            out += ch;
            continue;
        }
        // For example, byte 130 is U+00E9; ISO 8859-1 has it at index 105 of the table, so byte
        // 233 goes out.
        const char32_t c = cp437::toUnicode(code);
        const auto& half = upperHalf();
        size_t b = 0;
        while (b < half.size() && half[b] != c) ++b;
        out += b < half.size() ? static_cast<char>(128 + b) : '?';
    }
    return out;
}

std::string localeToUtf8(std::string_view text, LocaleCharset charset) {
    if (charset == LocaleCharset::Utf8) return std::string(text);
    std::string out;
    for (char ch : text) {
        const auto b = static_cast<std::uint8_t>(ch);
        const char32_t c = b < 128 ? b : upperHalf()[b - 128u];
        // A table entry of 0 marks a byte without a character, which becomes the replacement
        // character instead of a NUL in the text.
        cp437::appendUtf8(out, c == 0 ? U'\uFFFD' : c);
    }
    return out;
}

std::string localeToCp437(std::string_view text, LocaleCharset charset) {
    return cp437::fromUtf8(localeToUtf8(text, charset));
}

}  // namespace common
