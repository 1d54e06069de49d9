// Problems a student can trust: operands that give no sound problem are reported by the
// builder (and drawn again by the generation), answers are the ones the questions ask for,
// and number texts read as a person writes them.
#include <gtest/gtest.h>

#include <string>

#include "common/errors.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {
namespace {

using testing::makeOperands;
using testing::OperandValues;

struct Unsound {
    int category, type;
    OperandValues values;
    const char* why;
};

// The operands that showed each fault: the builder says the problem is not sound, and a
// division by zero on the way raises nothing.
TEST(SoundProblems, OperandsThatGiveNoSoundProblemAreReported) {
    const Unsound cases[] = {
        {1, 2, {.A = -1, .B = -3, .C = 2, .D = 2, .I = 3}, "A = -1: the total is 0 and every first part fits"},
        {2, 1, {.A = 3, .B = 2, .C = 3, .D = 5}, "equal multipliers: every age fits"},
        {2, 1, {.A = 3, .B = -2, .C = 4, .D = 5}, "a boy -2 years older"},
        {2, 2, {.A = 3, .C = 1, .I = 6, .K1 = 1, .K2 = 2}, "C = 1: the younger one is 0 years old"},
        {2, 2, {.A = 3, .C = 4, .I = 6, .K1 = 11, .K2 = 2}, "a missing name"},
        {2, 3, {.C = 2, .E = 5, .G = 3, .K1 = 1, .K3 = 3}, "5 years ago the person was -3"},
        {2, 3, {.C = 4, .E = 5, .G = 3, .K1 = 1, .K3 = 3}, "the rebuilt sum of 0 gives an age of -1 too"},
        {3, 1, {.F = -3, .G = 2}, "a negative side"},
        {3, 2, {.D = 5, .E = 3, .G = -2}, "a length -2 more"},
        {3, 3, {.A = 91}, "a negative smallest angle"},
        {3, 4, {.A = 3, .B = -1}, "1 + B = 0 divides by zero"},
        {3, 4, {.A = 101, .B = 2}, "angles above 90"},
        {3, 5, {.A = 4, .B = -2}, "a negative side"},
        {4, 1, {.A = 0, .B = -1, .Q = 4}, "no rowing speed divides by zero"},
        {4, 1, {.A = 8, .B = 3, .Q = 0}, "a trip of 0 hours"},
        {4, 2, {.A = 5, .B = 3, .C = 2, .D = 4, .K1 = 1, .K2 = 11}, "If Beth and  live"},
        {4, 2, {.A = 5, .B = -3, .C = 2, .D = 4, .K1 = 1, .K2 = 2}, "a speed of -3 mph"},
        {5, 1, {.A = 4, .B = 2, .M1 = 7, .M2 = 7}, "equal prices divide by zero"},
        {5, 1, {.A = 1, .B = -2, .M1 = 2, .M2 = 5}, "a blend of 0 pounds divides by zero"},
        {5, 1, {.A = 4, .B = 2, .M1 = 2, .M2 = 3}, "the blend sells at the dearer price: 0 pounds"},
        {5, 2, {.C = 3, .D = -3, .E = 4}, "no solution left divides by zero"},
        {5, 2, {.C = 1, .D = 1, .E = 20}, "a 100% solution"},
        {6, 1, {.C = -3, .D = 4}, "a negative count of nickels"},
        {6, 2, {.A = 2, .B = 1, .C = 3, .K1 = 11}, "has  2 more nickels"},
        {6, 3, {.A = 6, .B = -2}, "a negative count of quarters"},
        {7, 1, {.A = 8, .B = 5, .D = 3, .M2 = 12, .K1 = 11}, "invested by no one"},
        {7, 2, {.B = 3, .C = -6, .E = 2, .F = 4}, "a negative rate"},
        {8, 1, {.A = -6, .B = 3, .M1 = 5, .M2 = 20}, "a negative rate"},
        {8, 2, {.B = 60, .D = 40, .M1 = 5, .M2 = 20}, "profit and overhead take the whole price"},
        {8, 2, {.B = 70, .D = 40, .M1 = 5, .M2 = 20}, "a negative price"},
        {8, 3, {.A = 0, .B = -1}, "no workers at the start divides by zero"},
        {8, 3, {.A = 3, .B = -1}, "a negative count of workers"},
        {9, 1, {.A = 2, .B = -2, .K1 = 1, .K2 = 2}, "times that cancel divide by zero"},
        {9, 2, {.B = 4, .C = 5, .M2 = 3, .K1 = 1, .K2 = 2}, "the first finishes alone before the other joins"},
        {9, 2, {.B = 4, .C = 1, .M2 = 5, .K1 = 11, .K2 = 2}, "a missing name"},
        {9, 3, {.A = 4, .B = -2, .M1 = 3, .M2 = 5}, "a negative count of loads"},
        {10, 1, {.A = 6, .B = 4, .D = 0}, "no second weight divides by zero"},
        {10, 2, {.A = 2, .B = -2, .C = 5}, "weights that cancel divide by zero"},
    };
    for (const Unsound& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.values);
        ProblemSet set;
        bool sound = true;
        EXPECT_NO_THROW(sound = buildProblem(c.category, c.type, op, set));
        EXPECT_FALSE(sound);
    }
}

// The same kinds of problem with sound operands are built as sound.
TEST(SoundProblems, SoundOperandsAreBuilt) {
    const OperandValues start = {.A = 7, .B = 4, .C = 3, .D = 5, .E = 2, .F = 6, .G = 2, .I = 12,
                                 .Q = 4, .M1 = 4, .M2 = 10, .K1 = 1, .K2 = 2, .K3 = 3};
    for (int category = 1; category <= categoryCount; ++category)
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(category)]; ++type) {
            Operands op = makeOperands(start);
            ProblemSet set;
            EXPECT_TRUE(buildProblem(category, type, op, set)) << category << " " << type;
        }
}

struct Answer {
    int category, type;
    OperandValues values;
    const char* answer;
    const char* why;
};

// Answers that were wrong for the question as asked, now right.
TEST(SoundProblems, AnswersAreTheOnesTheQuestionsAskFor) {
    const Answer cases[] = {
        // x = 88.5 / 1.8 = 49.17 is the larger angle; the smaller is 40.83.
        {3, 4, {.A = 1.5f, .B = .8f}, " 40.8", "the smaller of the two complementary angles"},
        // x = 80 / 3 = 26.67 is the smaller one: as before.
        {3, 4, {.A = 10, .B = 2}, " 26.7", "the smaller angle when it is X"},
        // 1 gallon at 50%, 6 added: 92% shown (cut down from 92.86), and 1 x 42 / 8 = 5.25.
        {5, 2, {.C = 1, .D = 6, .E = 10}, " 5", "the gallons for the percent as shown"},
        // .07 and .13 blended to 4.3 pounds at .11: 4.3 x .02 / .06 = 1.43 pounds.
        {5, 1, {.A = 1.3f, .B = 1.7f, .M1 = 7, .M2 = 13}, " 1", "pounds from the prices as shown"},
        // .7 x .5 / .2 = 1.75: halves go up.
        {10, 1, {.A = .7f, .B = .5f, .D = .2f}, " 1.8", "a half in tenths"},
        // Halves that went down with the starting settings: 77 x 51 / 20 = 196.35 miles,
        // 28 x .03 / .08 = 10.5 pounds, 2.09 / .88 = $2.375.
        {4, 1, {.A = 10, .B = 7, .Q = 77}, " 196.4", "a half of a tenth of a mile"},
        {5, 1, {.A = 10, .B = 8, .M1 = 4, .M2 = 12}, " 11", "a half pound"},
        {8, 2, {.B = 8, .D = 4, .M1 = 11, .M2 = 19}, " 2.38", "a half cent"},
    };
    for (const Answer& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.values);
        ProblemSet set;
        buildProblem(c.category, c.type, op, set);
        EXPECT_EQ(set.answer[static_cast<size_t>(c.category)][static_cast<size_t>(c.type)], c.answer);
    }
}

TEST(SoundProblems, NumberTextsReadAsAPersonWritesThem) {
    EXPECT_EQ(plainText(0.34000006f), " .34");
    EXPECT_EQ(plainText(8.549999f), " 8.55");
    EXPECT_EQ(plainText(-2.039999f), "-2.04");
    EXPECT_EQ(plainText(0.09500001f), " .095");
    EXPECT_EQ(plainText(1.234567f), " 1.234567");  // seven digits of its own stay
    EXPECT_EQ(plainText(1000001.0f), " 1000001");   // whole numbers are exact
    EXPECT_EQ(plainText(0.3f), " .3");
    // The longest texts a float has are held whole: exponent forms at both ends of the range.
    for (float v : {-3.4028235e38f, -1.1754944e-38f, -1.4e-45f, -1.234567e-12f, -9999999.0f, -0.1234567f})
        EXPECT_EQ(plainText(v), common::numberText(v)) << v;
    EXPECT_EQ(plainText(-1.234567e-12f), "-1.234567E-12");
    EXPECT_EQ(plainTextDouble(6.8 + 1.0, 1), " 7.8");
    EXPECT_EQ(plainTextDouble(1.23 - 0.3, 2), " .93");
    EXPECT_EQ(plainTextDouble(2.3954 - 2.36, 4), " .0354");
    EXPECT_EQ(plainTextDouble(2.36 - 2.3954, 4), "-.0354");
    EXPECT_EQ(plainTextDouble(16, 0), " 16");
    EXPECT_EQ(decimalsOf(" 1.23"), 2);
    EXPECT_EQ(decimalsOf(" 12"), 0);

    // NUMBER type 1 with tenths, as the student saw it: 7.800000000000001.
    Operands op = makeOperands({.A = 2, .B = 1.2f, .C = 2, .D = 1, .I = 6.6f});
    ProblemSet set;
    buildNumberProblem(1, op, set);
    EXPECT_EQ(set.statement[1][1],
              " The sum of two numbers is  7.8 and the larger exceeds the\r"
              "        smaller by  5.4.  Find the smaller number.");
}

// The operands behind faults met with tenths, hundredths and large seeds: a key that was not
// the answer to the numbers as shown, or right only after an unasked rounding, is now drawn
// again; so is a blend sold at or outside its teas' prices.
TEST(SoundProblems, KeysThatNeedDigitsTheStudentCannotSeeAreDrawnAgain) {
    const Unsound cases[] = {
        // sum 1315189 and difference 1313941 give 624, not the key 623.69.
        {1, 5, {.A = 623.69f, .I = 1314565}, "NUMBER 5: a sum and difference rounded to 7 digits"},
        // 2754.04 x 789.93 x 1.25 needs 10 digits; 2720361 gave 789.930019.
        {1, 2, {.A = 2754.04f, .B = 789.93f}, "NUMBER 2: the total rounded"},
        // Dick's age 1627.41 x 554.23 = 901959.4443 needs 10 digits.
        {2, 2, {.A = 1627.41f, .C = 554.23f, .I = 3215411, .K1 = 5, .K2 = 2}, "AGE 2: the key rounded"},
        // Perimeter 2 x 49.05 x 2882.37 = 282760.4967 shown as 282760.5.
        {3, 1, {.F = 49.05f, .G = 2881.37f}, "GEOMETRY 1: the perimeter rounded"},
        {5, 1, {.A = 1.2f, .B = -1.2f, .M1 = 4, .M2 = 14}, "MIXTURE 1: the blend sells at the cheaper price"},
        {5, 1, {.A = 2, .B = -2.3f, .M1 = 3, .M2 = 16}, "MIXTURE 1: the blend sells below both prices"},
        // 4.1 pounds at .02 and -.1 at .05 blend to 4 pounds at .02 (rounded): answer 4 = all of it.
        {5, 1, {.A = 4.1f, .B = -4.2f, .M1 = 2, .M2 = 5}, "MIXTURE 1: the answer is the whole blend"},
    };
    for (const Unsound& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.values);
        ProblemSet set;
        EXPECT_FALSE(buildProblem(c.category, c.type, op, set));
    }
}

struct Mended {
    int category, type;
    OperandValues values;
    const char* shown;  // in the statement
    const char* answer;
    const char* why;
};

// Numbers worked out from the operands are written exactly, counts are whole and keys are
// the exact answers.
TEST(SoundProblems, ShownNumbersAreExactAndCountsWhole) {
    const Mended cases[] = {
        {8, 1, {.A = 1.06f, .B = 1.05f, .M1 = 21, .M2 = 21}, "$ 4.90833 ", " 1.05", "PERCENT 1: not 4.908329"},
        {3, 3, {.A = 88.03f}, " 88.03 more", " .985", "GEOMETRY 3: not .985001"},
        {2, 1, {.A = 1.08f, .B = .01f, .C = 1.12f, .D = 1.39f}, "remainder is  .0668.", " 1.39",
         "AGE 1: not .0667999"},
        {1, 4, {.B = .94f}, "the sum of  285?", " 94", "NUMBER 4: integers, not .94"},
        {1, 4, {.B = -1.02f}, "the sum of -303?", "-102", "NUMBER 4: not -.0599999"},
        {6, 1, {.C = .4f, .D = .6f}, "contains  10 coins", " 4", "COIN 1: not 1 coin worth $ .08"},
        {6, 3, {.A = 1.3f, .B = 2.1f}, "$ 6.55 in coins that total  34 ", " 13", "COIN 3: 13 dimes, 21 quarters"},
        {9, 3, {.A = 1.06f, .B = 1.03f, .M1 = 3, .M2 = 4}, "haul of  106 loads", " 3", "WORK 3: whole loads"},
        // 1.23% of $123 and 2.37% of $173: a hundredths rate keeps its places, exactly.
        {7, 1, {.A = 1.23f, .B = 2.37f, .D = 1.23f, .M2 = 5}, "totaled $ 5.613 ", " 123", "INVESTMENT 1"},
    };
    for (const Mended& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.values);
        ProblemSet set;
        EXPECT_TRUE(buildProblem(c.category, c.type, op, set));
        const auto k = static_cast<size_t>(c.category), t = static_cast<size_t>(c.type);
        EXPECT_NE(set.statement[k][t].find(c.shown), std::string::npos) << set.statement[k][t];
        EXPECT_EQ(set.answer[k][t], c.answer);
    }
}

struct Hint {
    int category, type;
    OperandValues values;
    int line;
    const char* text;  // the whole solution line
    const char* why;   // what it showed before
};

// The numbers a solution line works out are the exact values from the numbers shown.
TEST(SoundProblems, SolutionLinesShowExactNumbers) {
    const Hint cases[] = {
        {5, 1, {.A = 1.3f, .B = 1.7f, .M1 = 7, .M2 = 13}, 3,
         " Then clear parentheses   .07X  +   .559  -   .13X  =  .473\r"
         " then combine like terms  -.06X  +   .559  =   .473\r"
         " then like terms across the equal sign -.06X   =   -.086 and solve for X",
         "MIXTURE 1: .13 x 4.3 taken to the cent, .56, .47 and -.09"},
        {5, 2, {.C = 1.03f, .D = 1.3f, .E = 1.69f}, 3,
         "        giving      ( 1.03)( 8.45)    +      100X       =       59( X  +   1.03)\r"
         "  then clear parentheses    8.7035  +  100X  =   59X   +    60.77 and solve for X",
         "MIXTURE 2: 8.703501"},
        {3, 5, {.A = 1.07f, .B = 1.01f}, 3,
         "        Correctly squaring the binomial gives this equation -\r"
         "     X\xFD +  4.3264 -  2.08X -  2.08X + X\xFD =  2.165 and then combine like terms\r"
         "      which is 2X\xFD -  4.16X +  2.1614 = 0 dividing each term by two and then factor\r"
         "    X\xFD -  2.08X +  1.0807 = 0 becomes ( X -  1.07)( X -  1.01) = 0 (solve for each factor)",
         "GEOMETRY 5: 2.161399"},
        {7, 1, {.A = 2552.8f, .B = 1122.2f, .D = 15.9f, .M2 = 6, .K1 = 1}, 3,
         "  Giving the equation  25.528X   +   11.222( X +  60 )  =   59105.82\r"
         "   and then clear parentheses   25.528X  +   11.222X  +   673.32  =   59105.82\r"
         " then combine like terms    36.75X   +   673.32   =     59105.82 and solve for X",
         "INVESTMENT 1: 673.3199"},
        {8, 1, {.A = 1032.3f, .B = 76, .M1 = 9, .M2 = 10}, 3,
         "  You should multiply correctly and then divide to find X\r"
         "                                 70609.32   =    929.07X",
         "PERCENT 1: 929.0701"},
        {9, 2, {.B = 691.3f, .C = 11.4f, .M2 = 13, .K1 = 1, .K2 = 2}, 3,
         " Multiply each term on both sides of the equal sign by the LCM ( 13)( 691.3)\r"
         "   giving the equation    691.3(X +   11.4)  +   13X  =   8986.9\r"
         " and now clear parentheses then combine like terms and solve for X",
         "WORK 2: 8986.899"},
    };
    for (const Hint& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.values);
        ProblemSet set;
        EXPECT_TRUE(buildProblem(c.category, c.type, op, set));
        EXPECT_EQ(set.solution[static_cast<size_t>(c.type)][static_cast<size_t>(c.line)], c.text);
    }
}

// A solution line whose exact number needs more than seven digits, and an equation whose X is
// not the angle the hints say it is, make the problem drawn again.
TEST(SoundProblems, SolutionLinesThatCannotBeExactAreDrawnAgain) {
    const Unsound cases[] = {
        {7, 2, {.B = 248.3f, .C = 1499.2f, .E = 179.1f, .F = 1237.4f}, "INVESTMENT 2: 12.374 x 42740 = 528864.76"},
        {9, 1, {.A = 2117.7f, .B = 1600.3f, .K1 = 1, .K2 = 2}, "WORK 1: 2117.7 x 1600.3 = 3388955.31"},
        {9, 1, {.A = 83.41f, .B = 49.47f, .K1 = 1, .K2 = 2}, "WORK 1: 83.41 x 49.47 = 4126.2927, shown 4126.293"},
        {5, 2, {.C = 2539.7f, .D = 2300, .E = 12.1f}, "MIXTURE 2: 2539.7 x 60.5 = 153651.85, shown 153651.8"},
        // X + .8X + 1.5 = 90 gives 49.17, the larger angle, where the hints let X be the smallest.
        {3, 4, {.A = 1.5f, .B = .8f}, "GEOMETRY 4: X is the larger angle"},
        {3, 4, {.A = .6f, .B = .5f}, "GEOMETRY 4: X + .5X + .6 = 90 gives 59.6"},
    };
    for (const Unsound& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.values);
        ProblemSet set;
        EXPECT_FALSE(buildProblem(c.category, c.type, op, set));
    }
    // Just below: X + 1.1X + 1.5 = 90 gives 42.14, the smaller angle.
    Operands op = makeOperands({.A = 1.5f, .B = 1.1f});
    ProblemSet set;
    EXPECT_TRUE(buildProblem(3, 4, op, set));
    EXPECT_EQ(set.answer[3][4], " 42.1");
}

// A key the statement asks rounded must not round to 0 of an answer that is not 0: each case
// is drawn again, and the same story with a little more to round is kept.
TEST(SoundProblems, AnswersThatRoundToNothingAreDrawnAgain) {
    struct Case {
        int category, type;
        OperandValues nothing, something;
        const char* why;
        const char* kept;
    };
    const Case cases[] = {
        {3, 4, {.A = 89.97f, .B = .5f}, {.A = 89.9f, .B = .5f}, "GEOMETRY 4: .02 degrees", " .1"},
        {4, 1, {.A = 1.05f, .B = 1.04f, .Q = 4}, {.A = 1.1f, .B = 1.04f, .Q = 4}, "MOTION 1: .0398 miles", " .2"},
        {8, 3, {.A = 1000, .B = 999.99f}, {.A = 1000, .B = 999}, "PERCENT 3: .001 percent", " .1"},
        {9, 1, {.A = .02f, .B = .03f}, {.A = .2f, .B = .3f}, "WORK 1: .012 hours", " .1"},
        {9, 2, {.B = .05f, .C = .98f, .M2 = 1}, {.B = .5f, .C = .8f, .M2 = 1}, "WORK 2: .00095 hours", " .1"},
        {10, 1, {.A = .01f, .B = .02f, .D = 1}, {.A = .5f, .B = .2f, .D = 1}, "LEVER 1: .0002 feet", " .1"},
        {10, 2, {.A = .94f, .B = 1.02f, .C = .05f}, {.A = .94f, .B = 1.02f, .C = .5f}, "LEVER 2: .024 meters", " .2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Operands op = makeOperands(c.nothing);
        ProblemSet set;
        EXPECT_FALSE(buildProblem(c.category, c.type, op, set));
        Operands kept = makeOperands(c.something);
        ProblemSet keptSet;
        EXPECT_TRUE(buildProblem(c.category, c.type, kept, keptSet));
        EXPECT_EQ(keptSet.answer[c.category][c.type], c.kept);
    }
}

// A generation never shows an unsound problem: with the starting settings MIXTURE type 1 has
// equal prices about one time in ten, and then it is drawn again; a setting that can never
// give a problem ends in error 5 instead of drawing for ever.
TEST(SoundProblems, GenerationDrawsAgainAndGivesUpOnlyOnImpossibleSettings) {
    NumberSettings start;
    common::RandomSource random;
    Operands operands;
    ProblemSet set;
    int redrawn = 0;
    for (int i = 0; i < 200; ++i) {
        generateProblemSet(5, start, random, operands, set);
        Operands first = operands;
        ProblemSet check;
        if (!buildProblem(5, 1, first, check)) ++redrawn;
        EXPECT_NE(set.answer[5][1], "") << i;
        EXPECT_GE(readBack(set.answer[5][1]), 1) << set.statement[5][1];
    }
    EXPECT_GT(redrawn, 5);

    // Seed 1 with signs: the operands can be drawn (A = 0, B = -1), but B is never above 0,
    // so GEOMETRY type 5 has no sound problem.
    NumberSettings impossible{.numberSeed = 1, .signMode = 1, .powerOfTen = 0};
    try {
        generateProblemSet(3, impossible, random, operands, set);
        FAIL() << "no error raised";
    } catch (const common::ProgramError& e) {
        EXPECT_EQ(e.number(), common::err::illegalFunctionCall);
    }
    EXPECT_FALSE(set.dropUnsound);  // put back after the error too
}

// While a set is generated its builders stop at an unsound problem before writing any of
// its texts; otherwise they write it whole, for the checks that judge it.
TEST(SoundProblems, UnsoundProblemsAreDroppedOnlyWhileGenerating) {
    const Unsound cases[] = {
        {4, 2, {.A = 5, .B = -3, .C = 2, .D = 4, .K1 = 1, .K2 = 2}, "a speed of -3 mph"},
        {9, 2, {.B = 4, .C = 1, .M2 = 5, .K1 = 11, .K2 = 2}, "a missing name"},
        {1, 5, {.A = 623.69f, .I = 1314565}, "a sum and difference rounded to 7 digits"},
        {3, 1, {.F = 49.05f, .G = 2881.37f}, "the perimeter rounded"},
        {5, 1, {.A = 1.2f, .B = -1.2f, .M1 = 4, .M2 = 14}, "the blend sells at the cheaper price"},
    };
    for (const Unsound& c : cases) {
        SCOPED_TRACE(c.why);
        const auto k = static_cast<size_t>(c.category), t = static_cast<size_t>(c.type);
        for (bool dropping : {true, false}) {
            Operands op = makeOperands(c.values);
            ProblemSet set = testing::oldProblemSet();
            set.dropUnsound = dropping;
            EXPECT_FALSE(buildProblem(c.category, c.type, op, set));
            const bool untouched = set.statement[k][t] == "old" && set.answer[k][t] == "old" &&
                                   set.solution[t][1] == "old" && set.solution[t][3] == "old";
            EXPECT_EQ(untouched, dropping) << set.statement[k][t];
        }
    }
    // The generation drops them and puts the set back as it was.
    common::RandomSource random;
    Operands operands;
    ProblemSet set;
    for (int category = 1; category <= categoryCount; ++category) {
        generateProblemSet(category, {.numberSeed = 20, .signMode = 1, .powerOfTen = -1}, random, operands, set);
        EXPECT_FALSE(set.dropUnsound);
    }
}

}  // namespace
}  // namespace tutor
