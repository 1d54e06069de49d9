/*
 * Checks the conversions between numbers and text in both directions, then the rounding, power,
 * range and division helpers they are used with, the random sequence and the two decimal back
 * ends. Expected values are mostly exact texts or exact equalities, so a change in one rounding
 * step shows up here.
 */
#include "common/values.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.hpp"

using namespace common;

TEST(NumberText, SinglePrecisionTable) {
    struct Case { float value; const char* text; };
    // A space stands where a minus sign would, and no zero precedes the point. Seven significant
    // digits are kept: 1234567 prints in full, while 12345678 becomes 1.234568E+07. Small values
    // stay plain while seven decimals hold them, so 0.0000001 does, but 0.00000015 would need
    // eight and takes an exponent.
    const Case cases[] = {
        {5, " 5"}, {-3, "-3"}, {0, " 0"}, {0.5f, " .5"}, {-0.25f, "-.25"}, {2.04f, " 2.04"},
        {1.0f / 3, " .3333333"}, {2.0f / 3, " .6666667"}, {1234567, " 1234567"},
        {12345678, " 1.234568E+07"}, {10000000, " 1E+07"}, {1000000, " 1000000"},
        {0.0000001f, " .0000001"}, {0.00000015f, " 1.5E-07"}, {0.00001234f, " 1.234E-05"},
        {9999999.0f, " 9999999"}, {1.99999988f, " 2"}, {999999.9375f, " 999999.9"}, {-0.0f, " 0"}, {1e20f, " 1E+20"},
        {1.5e-30f, " 1.5E-30"}, {123.456f, " 123.456"}, {0.1f, " .1"}, {0.3f, " .3"},
        {41.5f, " 41.5"}, {16.6f, " 16.6"}, {3.0e38f, " 3E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, DoublePrecision) {
    double a = readNumber(" 2.04"), b = readNumber(" 1.1");
    // The operands are doubles, so the difference falls just short of .94 and sixteen digits
    // reveal it.
    EXPECT_EQ(numberTextDouble(a - b), " .9399999999999999");
    EXPECT_EQ(numberTextDouble(a + b), " 3.14");
    EXPECT_EQ(numberTextDouble(1e15), " 1000000000000000");
    EXPECT_EQ(numberTextDouble(1e16), " 1D+16");
    EXPECT_EQ(numberTextDouble(1.23 - 0.3), " .9299999999999999");
    EXPECT_EQ(numberTextDouble(1.23 + 0.3), " 1.53");
    EXPECT_EQ(numberTextDouble(-2.5e-20), "-2.5D-20");
    EXPECT_EQ(numberTextDouble(1e100), " 1D+100");
}

TEST(NumberText, ReadsBackToTheDigitsShown) {
    RandomSource r;
    for (int i = 0; i < 2000; ++i) {
        float v = (r.next() - 0.5f) * std::pow(10.0f, static_cast<float>(i % 30 - 15));
        float back = static_cast<float>(readNumber(numberText(v)));
        // Texts are compared, not floats, because seven digits do not always identify a single
        // float.
        EXPECT_EQ(numberText(back), numberText(v));
    }
}

TEST(ReadNumber, Cases) {
    struct Case { const char* text; double value; };
    // Blanks are skipped even between digits, so "1 2" gives 12. Reading stops at the first
    // character that cannot continue the number: "&18" is octal and ends before the 8, giving 1.
    // Text with no leading number gives 0.
    const Case cases[] = {
        {" 5", 5}, {"1", 1}, {"", 0}, {"\r", 0}, {"abc", 0}, {"4 apples", 4}, {"X = 4", 0},
        {"1 2", 12}, {"  -3.5", -3.5}, {"+7", 7}, {"4.0", 4}, {" 4 ", 4}, {"1.5E3", 1500},
        {"2d-2", 0.02}, {"1e", 1}, {"&H1F", 31}, {"&hff", 255}, {"&O17", 15}, {"&17", 15},
        {"&18", 1}, {".5", 0.5}, {"-.25", -0.25}, {"1.2.3", 1.2}, {"\t\n9", 9},
        {"12345678901234567890", 12345678901234567800.0}, {"0.000123", 0.000123},
        {"5\r3", 53}, {"- 5", -5}, {"1 e 2", 100},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Values, FloorPowerAndWholeNumbers) {
    EXPECT_EQ(floorOf(2.7L), 2);
    EXPECT_EQ(floorOf(-2.5L), -3);
    EXPECT_EQ(powerOf(10, -2), 1.0L / 100);
    EXPECT_EQ(powerOf(10, -1), 1.0L / 10);
    EXPECT_EQ(powerOf(10, 0), 1);
    EXPECT_EQ(powerOf(10, 1), 10);
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(toWhole(2.5L), 2);
    EXPECT_EQ(toWhole(3.5L), 4);
    EXPECT_EQ(toWhole(-2.5L), -2);
    EXPECT_EQ(toWhole(2.4999L), 2);
    // A tenth built in long double and stored once shows as written.
    EXPECT_EQ(numberText(store(94 * powerOf(10, -1))), " 9.4");
}

TEST(Values, StoreAndDivideRaise) {
    try {
        store(1e39L);
        // Reached only when store returns normally; 1e39 is beyond the largest float, about
        // 3.4e38.
        FAIL();
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), err::overflow);
    }
    try {
        divide(1, 0);
        FAIL();
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), err::divisionByZero);
    }
    EXPECT_EQ(store(3.0e38L), 3.0e38f);
    EXPECT_EQ(divide(1, 4), 0.25L);
}

TEST(RandomSource, FirstValuesAfterStart) {
    RandomSource r;
    const char* expected[] = {" .7055475", " .533424", " .5795186", " .2895625", " .301948", " .7747401"};
    // The order matters, since each call to next advances the state.
    for (const char* e : expected) EXPECT_EQ(numberText(r.next()), e);
}

// The browser build reads and writes decimals through the C library: it must agree with
// from_chars and to_chars, which the terminal edition uses.
TEST(Decimals, TheCLibraryWayAgreesWithCharconv) {
    const char* texts[] = {"10", "2.5", "-1e3", "1E3", "0.000001", "1e400", "1e-400", "+5", " 5", "5 ", "",
                           "abc", "0x10", "1.", ".5", "inf", "nan", "1e", "12345678901234567890", "3.14159"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        auto byCharconv = common::decimalOf(t);
        auto byLibrary = common::detail::decimalByLibrary(t);
        // Must be an ASSERT: it ends the test before an empty optional could be dereferenced
        // below.
        ASSERT_EQ(byCharconv.has_value(), byLibrary.has_value());
        // NaN compares unequal even to itself, so for it only the presence of a value is compared.
        if (byCharconv && !std::isnan(*byCharconv)) {
            EXPECT_EQ(*byCharconv, *byLibrary);
        }
    }
    EXPECT_EQ(common::decimalOf("2.5"), 2.5);
    EXPECT_FALSE(common::decimalOf("2,5"));
    for (float f : {10.0f, 2.5f, 0.1f, 1e20f, 123456.7f, 16777216.0f, 1e-7f, 3.4028235e38f, -0.25f, 100000.0f,
                    1e6f, 99.5f, 0.001f, 5e-5f, 12345678.0f}) {
        SCOPED_TRACE(f);
        std::string text = common::shortestDecimal(f);
        // The text may be short, but it must read back to exactly the same float.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), f);
        EXPECT_EQ(common::detail::shortestByLibrary(f), text);
    }
    EXPECT_EQ(common::shortestDecimal(10.0f), "10");
    EXPECT_EQ(common::shortestDecimal(2.5f), "2.5");
}
