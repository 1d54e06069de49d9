// Characters and names that the problem texts are built from. Texts are code page 437 bytes.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/values.hpp"

namespace tutor {

inline constexpr std::string_view lineBreak = "\r";   // starts a new row on screen and printer
inline constexpr std::string_view degreeSign = "\xF8";
inline constexpr std::string_view squaredSign = "\xFD";
inline constexpr std::string_view quarterSign = "\xAC";

// First names used in problems, for k = 1 to 10; any other index (11 can be drawn) is empty.
const std::string& personName(float k);
// Whether name index k names a person (11 can be drawn and names no one).
inline bool isNamed(float k) { return !personName(k).empty(); }

// A stored value, or a number read back from its text, taken into a formula: the one way
// the generators widen a value, so that every formula is worked in Wide.
inline common::Wide wide(float x) { return static_cast<common::Wide>(x); }
inline common::Wide wide(double x) { return static_cast<common::Wide>(x); }

// A number text held in place: a float's text is at most 13 characters. The generators
// keep many in their locals, which, unlike strings, need no storage and nothing freed (in
// the browser each string alive across a call also routes that call through the
// exception glue).
class NumberText {
public:
    static constexpr size_t capacity = 15;
    NumberText() = default;
    // The text, cut to `capacity` characters (a float's text never is).
    explicit NumberText(std::string_view text) noexcept : size_(static_cast<unsigned char>(text.size() < capacity ? text.size() : capacity)) {
        for (size_t i = 0; i < size_; ++i) chars_[i] = text[i];
    }
    operator std::string_view() const noexcept { return {chars_, size_}; }
    friend bool operator==(const NumberText& a, std::string_view b) noexcept { return std::string_view(a) == b; }

private:
    char chars_[capacity]{};
    unsigned char size_ = 0;
};

// The number text of a stored value as a person writes it. A value worked out from decimal
// operands is a binary approximation of the decimal; when its seven digits end in a stray
// digit after two zeros or two nines (« .3400001», « 8.549999»), it is written to six
// digits instead (« .34», « 8.55»). Every other text is numberText's own.
NumberText plainText(float value);
// The number text of a double-precision sum or difference of numbers with at most
// `decimals` places: numberTextDouble's own text when it shows no more places, otherwise the
// value to that many places (« 7.800000000000001» is « 7.8»).
std::string plainTextDouble(double value, int decimals);
// The digits after the point in a number text.
int decimalsOf(std::string_view text);

// The number text of a formula's value, rounded once to single precision.
inline NumberText textOf(common::Wide value) { return plainText(common::store(value)); }

// x rounded to a whole number, halves up. The value is worked out from number texts read
// back, so a half in decimal may come out a hair below it in binary: a slack of a
// billionth of its size still sends it up.
inline common::Wide roundHalfUp(common::Wide x) {
    common::Wide size = x < 0 ? -x : x;
    return common::floorOf(x + 0.5L + 1e-9L * (size < 1 ? 1 : size));
}

// A stored text read back as a number (double precision), as the generators do for answers.
inline double readBack(std::string_view text) { return common::readNumber(text); }

// An answer that is an operand: its stored text read back and written again as a number text.
inline std::string answerOf(std::string_view text) { return common::numberText(common::store(readBack(text))); }

// Writes the pieces, joined, into `cell`, reusing the storage it already has (a problem set
// is rewritten at every generation). No piece may view `cell` itself.
inline void putText(std::string& cell, std::initializer_list<std::string_view> pieces) {
    size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    cell.clear();
    cell.reserve(size);
    for (std::string_view piece : pieces) cell.append(piece);
}

}  // namespace tutor
