// Texts that leave or enter the program through the system (file names, the command
// line) in the character set of the locale: UTF-8 where the locale is UTF-8, and also for
// the C and POSIX locales (whose ASCII cannot hold a letter beyond it); the locale's own
// 8-bit set (ISO 8859-1, -15 ...) where it has one. ASCII is the same in every one.
#pragma once

#include <string>
#include <string_view>

namespace common {

enum class LocaleCharset { Utf8, EightBit };

// The character set of the process's locale (LC_ALL, LC_CTYPE, LANG).
LocaleCharset localeCharset();

// Code page 437 bytes in the locale's set; a character the set lacks becomes '?'.
std::string cp437ToLocale(std::string_view bytes, LocaleCharset charset);
// A text of the locale's set in code page 437; a character the code page lacks, or a byte
// that is not a character of the set, becomes '?'.
std::string localeToCp437(std::string_view text, LocaleCharset charset);
// A text of the locale's set in UTF-8, as it is for a UTF-8 locale.
std::string localeToUtf8(std::string_view text, LocaleCharset charset);

}  // namespace common
