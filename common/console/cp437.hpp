// Code page 437, the character set of the screen cells and of every program text, and
// its Unicode counterparts: for the terminal, the printer spooler and text files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common::cp437 {

// The glyph of a code. Codes 1 to 31 and 127 are their PC glyphs (1 is U+263A, 15 is
// U+263C, 24 is U+2191), never control functions; 0 is U+0000 and 255 the no-break space.
char32_t toUnicode(std::uint8_t code);

// The code whose glyph is `c`, ASCII and the glyphs of codes 1 to 31 and 127 included.
std::optional<std::uint8_t> fromUnicode(char32_t c);

// The code page 437 code of a typed character: ASCII as it is, any other character by its
// glyph in codes 128 to 255 (e with acute accent is 130); an accented capital the code page
// lacks by its small letter (U with acute accent is 163, u with acute accent); nothing when
// it has none of them (O with stroke).
std::optional<std::uint8_t> fromTyped(char32_t c);

// The capital of a small letter: a to z, and the accented letters whose capital the code
// page has (ç Ç, ü Ü, é É, ä Ä, å Å, æ Æ, ö Ö, ñ Ñ); any other code as it is.
std::uint8_t toCapital(std::uint8_t code);

// How codes 0 to 31 and 127 become text.
enum class Controls {
    Glyphs,  // every code as its glyph, 0 as a blank (the screen)
    Text,    // backspace, tab, line feed, vertical tab, form feed and carriage return stay
             // control characters, 0 becomes a blank, the rest are glyphs (printer, files)
};

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t c);

// The UTF-8 form of a text of code page 437 bytes.
std::string toUtf8(std::string_view bytes, Controls controls);

// A UTF-8 text in code page 437: ASCII as it is, any other character by its glyph in codes
// 128 to 255 (as typed characters are taken); `missing` for a character the code page has
// no glyph for and for each byte that is not part of a valid UTF-8 sequence.
std::string fromUtf8(std::string_view text, char missing = '?');

// The characters of a UTF-8 text that fromUtf8 cannot keep, each once, in UTF-8 and
// separated by blanks ("ø Ø"); a byte that is not valid UTF-8 is shown as U+FFFD. Empty
// when every character is kept.
std::string unkeptCharacters(std::string_view text);

}  // namespace common::cp437

namespace common::cp437 {

// For terminals whose character set is not Unicode: the character of the VT100
// line-drawing set (as the terminfo acsc capability names it: 'q' a horizontal line,
// 'l' an upper left corner, ...) that draws a code, or 0 when none does. Double lines are
// drawn single.
char lineDrawingOf(std::uint8_t code);

// A printable ASCII character that stands in for a code where neither the character set
// nor the line-drawing set has it: + - | for boxes, ^ and v for the arrows, * for the sun.
char asciiStandIn(std::uint8_t code);

}  // namespace common::cp437
