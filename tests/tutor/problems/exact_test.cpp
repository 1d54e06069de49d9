// Exact arithmetic on shown numbers: texts read as the decimals they write, results written
// back only when seven digits hold them.
#include "tutor/problems/exact.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tutor {
namespace {

std::string textOf(const Exact& value, int maxPlaces = 7) {
    NumberText out;
    return value.text(out, maxPlaces) ? std::string(std::string_view(out)) : "none";
}

TEST(Exact, TextsAreTheDecimalsTheyWrite) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{" 12.5", " 12.5"}, {"-.05", "-.05"}, {" 3", " 3"}, {" 0", " 0"},
                          {" 1234567", " 1234567"}, {" .0001", " .0001"}, {"-0", " 0"}};
    for (const Case& c : cases) EXPECT_EQ(textOf(Exact::of(c.in)), c.out) << c.in;
    for (const char* bad : {"", " ", "1.2.3", " 3E+38", "abc", " 12x"}) EXPECT_FALSE(Exact::of(bad).valid()) << bad;
}

TEST(Exact, ArithmeticIsExactWhereFloatsAreNot) {
    // 441 x 1.05 x 1.06% is 4.90833; in floats it showed as 4.908329.
    EXPECT_EQ(textOf(Exact::of(" 441") * Exact::of(" 1.05") * Exact::of(" 1.06") / 100), " 4.90833");
    EXPECT_EQ(textOf(Exact::of(" .1") + Exact::of(" .2")), " .3");
    EXPECT_EQ(textOf(Exact(1) / 3), "none");                            // no decimal ends it
    EXPECT_EQ(textOf(Exact::of(" 1234.56") * Exact::of(" 2754.04")), "none");  // eleven digits
    EXPECT_EQ(textOf(Exact::of(" 1.076004")), "none");  // seven digits ending 00x read as noise
    EXPECT_EQ(textOf(Exact::of(" 1.0765")), " 1.0765");
    EXPECT_EQ(textOf(Exact::of(" 2.125"), 2), "none");  // more places than allowed
    EXPECT_FALSE((Exact(1) / 0).valid());
    EXPECT_TRUE(Exact::of(" 2.5") < Exact::of(" 2.51"));
    EXPECT_TRUE(Exact::of("-3") < Exact(0));
    EXPECT_EQ(Exact::of(" 1.50"), Exact::of(" 1.5"));
}

TEST(Exact, RoundingGoesHalvesUpAndCountsDropThePoint) {
    struct Case { const char* in; int places; const char* out; };
    const Case cases[] = {{" 196.35", 1, " 196.4"}, {" 2.375", 2, " 2.38"}, {"-2.5", 0, "-2"}, {"-2.51", 0, "-3"},
                          {" .04999", 1, " 0"},     {" 10.5", 0, " 11"},   {" 7", 1, " 7"}};
    for (const Case& c : cases) EXPECT_EQ(textOf(Exact::of(c.in).rounded(c.places)), c.out) << c.in;
    EXPECT_EQ(textOf(countOf(" 1.3")), " 13");
    EXPECT_EQ(textOf(countOf(" .05")), " 5");
    EXPECT_EQ(textOf(countOf("-1.02")), "-102");
    EXPECT_EQ(textOf(countOf(" 30")), " 30");
}

}  // namespace
}  // namespace tutor
