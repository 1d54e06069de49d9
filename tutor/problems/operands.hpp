// The random operands from which every problem of one generation is built.
#pragma once

#include <string>
#include <string_view>

#include "common/values.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

// An operand's number text, made the first time it is read: most draws are turned down on
// their values alone (and drawn again), so most texts are never needed. Reads as the text
// plainText gives the value; a text set in its place (a generator that changes the value)
// is kept as given.
class OperandText {
public:
    OperandText() = default;
    // The text of `value`, made when first read.
    void setValue(float value) noexcept {
        value_ = value;
        made_ = false;
    }
    OperandText& operator=(std::string_view text) noexcept {
        text_ = NumberText(text);
        made_ = true;
        return *this;
    }
    OperandText& operator=(const NumberText& text) noexcept { return *this = std::string_view(text); }
    OperandText& operator=(const std::string& text) noexcept { return *this = std::string_view(text); }

    operator std::string_view() const {
        if (!made_) {
            text_ = plainText(value_);
            made_ = true;
        }
        return text_;
    }
    friend bool operator==(const OperandText& a, const OperandText& b) noexcept {
        return std::string_view(a) == std::string_view(b);
    }
    friend bool operator==(const OperandText& a, std::string_view b) noexcept { return std::string_view(a) == b; }

private:
    float value_ = 0;
    mutable bool made_ = true;  // an operand never drawn reads as the empty text
    mutable NumberText text_;
};

// The three number settings that shape the operands.
struct NumberSettings {
    float numberSeed = 10;  // the "Digits": base draws are whole numbers 1 to numberSeed
    float signMode = 0;     // 1: positive and negative operands; anything else: positive only
    float powerOfTen = 0;   // -2 hundredths, -1 tenths, 0 ones, 1 tens
    bool operator==(const NumberSettings&) const = default;
};

// One complete set of operands, overwritten whole by each drawOperands.
// Generators may change values (and remake texts) for their own later use.
struct Operands {
    float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, I = 0;
    float Q = 0, M1 = 0, M2 = 0;
    float K1 = 0, K2 = 0, K3 = 0;  // name indexes 1 to 11; no texts
    // The operands' number texts, made when first read.
    OperandText textA, textB, textC, textD, textE, textF, textG, textI, textQ, textM1, textM2;
};

// Go-backs (a failed B < A, F != B or I >= A) allowed in one drawOperands before the
// settings are taken as impossible; see operands.cpp for how the figure was chosen.
inline constexpr long maxOperandGoBacks = 2'000'000;

// Draws a fresh set of operands under the settings; raises error 5 when the settings can
// never meet the relations between the operands.
void drawOperands(Operands& operands, const NumberSettings& settings, common::RandomSource& random);
// The same with the draw's whole-number forms, which drawOperands uses where Wide is the
// software type, and with every formula worked in Wide as written; here for the tests,
// which compare them and drawOperands (which also looks the operands B to G up in a table
// of their stored values) with one another.
void drawOperandsByWholeNumbers(Operands& operands, const NumberSettings& settings, common::RandomSource& random);
void drawOperandsByFormulas(Operands& operands, const NumberSettings& settings, common::RandomSource& random);

}  // namespace tutor
