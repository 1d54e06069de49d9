// The audit's checks, each seen to fail on a problem made unsound by hand: built from
// operands that showed the fault, or written out as the student saw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/problem_audit/audit_settings.hpp"
#include "bench/problem_audit/exact.hpp"
#include "bench/problem_audit/problem_checks.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/problem_layout.hpp"

namespace {

using tutor::testing::OperandValues;

// The problem the builder makes from these operands, sound or not.
audit::Problem built(int category, int type, const OperandValues& values) {
    // The operands are set directly rather than drawn at random, so a test can force the very
    // values that make a problem unsound.
    tutor::Operands op = tutor::testing::makeOperands(values);
    tutor::ProblemSet set;
    tutor::buildProblem(category, type, op, set);
    const auto c = static_cast<size_t>(category), t = static_cast<size_t>(type);
    // ProblemSet counts types and solution lines from 1, while the audit's Problem holds the same
    // three lines from index 0.
    return {category, type, set.statement[c][t], set.answer[c][t],
            {set.solution[t][1], set.solution[t][2], set.solution[t][3]}};
}

// A problem as the student saw it: the statement's line breaks written as « | ». Its solution
// lines are not the ones the type writes, so the checks of solution lines are left out of
// what the tests of such problems judge (statementFindings).
audit::Problem shown(int category, int type, std::string statement, const char* answer) {
    for (size_t at = statement.find(" | "); at != std::string::npos; at = statement.find(" | ", at))
        statement.replace(at, 3, "\r");
    return {category, type, statement, answer, {"LET X = the number asked for", "", ""}};
}

// Matches the whole text of a finding. Other findings beside it do not matter, so a fault that
// upsets several checks still passes the test.
bool has(const std::vector<std::string>& findings, const std::string& why) {
    return std::find(findings.begin(), findings.end(), why) != findings.end();
}

// The findings that make a problem unsound (those reported apart left out).
std::vector<std::string> unsound(const audit::Problem& p, int powerOfTen = 0) {
    std::vector<std::string> f = audit::checkProblem(p, powerOfTen);
    f.erase(std::remove_if(f.begin(), f.end(), audit::isApart), f.end());
    return f;
}

bool isHintFinding(const std::string& f) { return f.rfind("hint ", 0) == 0; }

// The unsound findings but those of the solution lines' numbers and equations.
std::vector<std::string> statementFindings(const audit::Problem& p, int powerOfTen = 0) {
    std::vector<std::string> f = unsound(p, powerOfTen);
    f.erase(std::remove_if(f.begin(), f.end(), isHintFinding), f.end());
    return f;
}

// These operands have to be sound for every category and type at once, because the first test
// builds each problem from them and expects no findings. Changing one value can upset problems far
// from the one in mind.
const OperandValues start = {.A = 7, .B = 4, .C = 3, .D = 5, .E = 2, .F = 6, .G = 2, .I = 12,
                             .Q = 4, .M1 = 4, .M2 = 10, .K1 = 1, .K2 = 2, .K3 = 3};

// Every type's question is solved from its statement: a sound problem passes, and the same
// problem with another answer does not, however near the other answer is.
TEST(ProblemChecks, EveryTypeSolvesItsQuestionFromTheStatement) {
    for (int category = 1; category <= tutor::categoryCount; ++category)
        for (int type = 1; type <= tutor::generatedTypeCount[static_cast<size_t>(category)]; ++type) {
            SCOPED_TRACE(std::to_string(category) + " " + std::to_string(type));
            audit::Problem p = built(category, type, start);
            EXPECT_EQ(unsound(p), std::vector<std::string>{}) << p.statement << " /" << p.answer;
            const std::string right = p.answer;
            for (const char* other : {" 1000", "-3", " .5"}) {
                p.answer = other;
                EXPECT_TRUE(has(audit::checkProblem(p), "key wrong")) << other;
            }
            // A key one millionth off is still not the answer.
            p.answer = right + "00001";
            if (right.find('.') == std::string::npos) p.answer = right + ".000001";
            const std::vector<std::string> f = audit::checkProblem(p);
            EXPECT_TRUE(has(f, "key wrong") || has(f, "key rounded, not asked")) << p.answer;
        }
}

// At every audited setting, the seed-range ends included, every generated key with its last
// digit one off is found: the checks judge the key from the statement, not from the key.
TEST(ProblemChecks, AKeyOneDigitOffIsFoundAtEverySetting) {
    long tried = 0;
    for (const audit::NamedSetting& s : audit::auditSettings()) {
        const int power = static_cast<int>(s.numbers.powerOfTen);
        for (int area = 1; area <= tutor::categoryCount; ++area) {
            common::RandomSource random;
            tutor::Operands operands;
            tutor::ProblemSet set;
            for (int g = 0; g < 40; ++g) {
                tutor::generateProblemSet(area, s.numbers, random, operands, set);
                for (int type = 1; type <= tutor::generatedTypeCount[static_cast<size_t>(area)]; ++type) {
                    audit::Problem p;
                    p.category = area;
                    p.type = type;
                    p.statement = set.statement[static_cast<size_t>(area)][static_cast<size_t>(type)];
                    p.answer = set.answer[static_cast<size_t>(area)][static_cast<size_t>(type)];
                    for (size_t line = 0; line < 3; ++line) p.solution[line] = set.solution[static_cast<size_t>(type)][line + 1];
                    const size_t last = p.answer.find_last_of("0123456789");
                    ASSERT_NE(last, std::string::npos) << p.answer;
                    char& digit = p.answer[last];
                    digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
                    const std::vector<std::string> f = audit::checkProblem(p, power);
                    EXPECT_TRUE(std::any_of(f.begin(), f.end(), [](const std::string& one) { return !audit::isApart(one); }))
                        << s.name << " " << area << "." << type << " key" << p.answer << "\n" << p.statement;
                    ++tried;
                }
            }
        }
    }
    EXPECT_GT(tried, 24L * 30 * 40 - 1);
}

struct Case {
    int category, type;
    OperandValues values;
    const char* finding;
};

// Quantities of the story that are not above zero, people without names, questions
// without one answer: each from the operands that showed it.
TEST(ProblemChecks, ImpossibleStoriesAreFound) {
    const Case cases[] = {
        {2, 1, {.A = 3, .B = 2, .C = 3, .D = 5}, "no single answer"},            // equal multipliers
        {2, 2, {.A = 3, .C = 1, .I = 6, .K1 = 1, .K2 = 2}, "not positive: younger age"},
        {2, 3, {.C = 2, .E = 5, .G = 3, .K1 = 1, .K3 = 3}, "not positive: age years ago"},
        {4, 2, {.A = 5, .B = 3, .C = 2, .D = 4, .K1 = 1, .K2 = 11}, "name missing"},  // « If Beth and  live»
        {6, 2, {.A = 2, .B = 1, .C = 3, .K1 = 11}, "name missing"},               // « has  2 more nickels»
        {4, 2, {.A = 5, .B = -3, .C = 2, .D = 4, .K1 = 1, .K2 = 2}, "not positive: speed"},
        {4, 1, {.A = 8, .B = 3, .Q = 0}, "not positive: hours"},
        {9, 2, {.B = 4, .C = 5, .M2 = 3, .K1 = 1, .K2 = 2}, "not positive: time together"},  // « -1.1» hours
        {5, 1, {.A = 4, .B = 2, .M1 = 2, .M2 = 3}, "not positive: pounds asked for"},
        {6, 1, {.C = -3, .D = 4}, "not positive: nickels"},
        {8, 2, {.B = 70, .D = 40, .M1 = 5, .M2 = 20}, "too large: profit and overhead"},
        {5, 2, {.C = 1, .D = 1, .E = 30}, "too large: new percent"},  // 150% and 125%
        {3, 3, {.A = 91}, "not positive: angle"},
        {8, 3, {.A = 3, .B = -1}, "not positive: workers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        const audit::Problem p = built(c.category, c.type, c.values);
        EXPECT_TRUE(has(audit::checkProblem(p), c.finding)) << p.statement;
    }
}

// Answers as earlier formulas gave them, written in by hand.
TEST(ProblemChecks, WrongAnswersAreFound) {
    struct Wrong {
        int category, type;
        OperandValues values;
        const char* oldAnswer;
    };
    const Wrong cases[] = {
        {3, 4, {.A = 1.5f, .B = .8f}, " 49.2"},              // the larger angle, 40.8 is asked for
        {5, 2, {.C = 1, .D = 6, .E = 10}, " 6"},             // D, where 92% shown gives 5.25
        {5, 1, {.A = 1.3f, .B = 1.7f, .M1 = 7, .M2 = 13}, " 2"},  // from the cents, 1.43 is right
        {10, 1, {.A = .7f, .B = .5f, .D = .2f}, " 1.7"},     // 1.75 rounded down
    };
    for (const Wrong& c : cases) {
        audit::Problem p = built(c.category, c.type, c.values);
        // (The 3.4 operands give hints whose X is the larger angle: their own test below.)
        EXPECT_EQ(statementFindings(p), std::vector<std::string>{}) << p.statement << " /" << p.answer;
        p.answer = c.oldAnswer;
        EXPECT_TRUE(has(audit::checkProblem(p), "key wrong")) << p.statement;
    }
}

struct Seen {
    int category, type;
    const char* statement;
    const char* answer;
    int powerOfTen;
    std::vector<const char*> findings;  // each must be among the problem's findings
};

// The faults students met, as they saw them: keys worked from values the statement does
// not show, keys right only after a rounding nobody asked for, binary noise in shown
// numbers, counts that are not whole, fractions of a cent, a blend price outside its teas.
TEST(ProblemChecks, FaultsAsTheStudentSawThem) {
    const Seen cases[] = {
        {1, 5, " What two numbers have the sum of  1315189 and have the difference | of  1313941. Find the the smallest number only.",
         " 623.69", -2, {"key wrong"}},  // 624
        {2, 2, " Toni is  1627.41 years younger than Dick. In  3215411 years the sum | of their ages will equal  8233114. Find Dick's age.",
         " 901959.4", -2, {"key wrong", "noise: sum of ages"}},  // 901959.705; 901959.4 gives 8233113.39
        {3, 1, " What is the area of a rectangle if one side is  2881.37 times the | other and the perimeter is  282760.5.",
         " 6932296", -2, {"key wrong"}},  // 6932295.43...
        {3, 3, " If one angle of a right triangle is  88.03 more than the | other, what is the smallest angle?",
         " .985001", -2, {"key wrong"}},  // .985
        {1, 2, " Separate  2720361 into three parts, such that the second is  2754.04 times the | first and the third is one fourth the sum of the other two. Find the first.",
         " 789.93", -2, {"key rounded, not asked", "noise: total"}},  // 789.930019...; 789.93 gives 2720360.93
        {8, 1, " How long will it take for $ 441 to produce $ 4.908329 if the  | interest rate is  1.06% ?",
         " 1.05", -2, {"key rounded, not asked", "noise: interest", "apart: cents: interest"}},  // 4.90833
        {1, 4, " What three consecutive integers have the sum of -.0599999? Find | the value of the first integer only.",
         "-1.02", -2, {"noise: sum", "not whole: sum of integers", "not whole: integer", "key rounded, not asked"}},
        {1, 4, " What three consecutive integers have the sum of  5.82? Find | the value of the first integer only.",
         " .94", -2, {"not whole: sum of integers", "not whole: integer"}},
        {6, 1, " If a purse contains  1 coins that are nickels and dimes | and their value is $ .096. Find the number of nickels.",
         " .08", -2, {"not whole: nickels", "cents: value"}},
        {6, 3, " A sum of $ 1.725696 in coins that total  7.2 consists of | dimes and quarters. Find the number of dimes.",
         " .5", -2, {"not whole: coins", "cents: value"}},
        {9, 3, " The capacity of a certain truck is  2 more tons than another. The | combined haul of  1.06 loads of the smaller and  1.03 loads of the | larger is  8.33 tons. Find the capacity of the smaller truck. ",
         " 3", -2, {"not whole: loads of the smaller", "not whole: loads of the larger"}},
        {5, 1, " How much tea selling for $ .04 must be mixed with tea selling | for $ .14 to make a  1.2 pound mix that sells for $ .04 | Round your answer to the nearest pound.",
         " 1", -2, {"blend price not between the prices"}},
        {5, 1, " How much tea selling for $ .03 must be mixed with tea selling | for $ .16 to make a  4 pound mix that sells for $ .01 | Round your answer to the nearest pound.",
         " 5", -1, {"blend price not between the prices", "not positive: pounds of the other tea"}},
        // A blend price between the prices, and an answer of the whole blend as shown.
        {5, 1, " How much tea selling for $ .4 must be mixed with tea selling | for $ .2 to make a  4 pound mix that sells for $ .39 | Round your answer to the nearest pound.",
         " 4", -1, {"not positive: pounds of the other tea"}},
        {7, 2, " Part of $ 1000 was invested at  5% and the rest at  3%. If the total | interest last year was $ 41.4719 then what was invested at  5% ?",
         " 573.595", 0, {"cents: interest", "cents: part invested"}},
        {8, 3, " The number of workers at the plant went from  12.5 in 1960 to  10 | in 1980. What was the percent of decrease for this change? | Do not type in the % - round the answer to the nearest tenth",
         " 20", -1, {"not whole: workers before"}},
        // An irrational root, which only a rounding nobody asked for gives as a key.
        {3, 5, " The square of the hypotenuse of a triangle is  2. Find the larger | of the two sides if the sum of the other two sides is  1.9.",
         " 1.26225", -1, {"key rounded, not asked"}},  // (1.9 + the root of .39) / 2 = 1.2622499...
        // A rounding asked that leaves nothing of the answer: .05 x .94 / 1.96 = .024 meters.
        {10, 2, " How far from the fulcrum on a  .05 meter board would a  .94 lb. | and a  1.02 lb. weight be placed to balance. | Find the distance for  .94 lb rounded to the nearest tenth.",
         " 0", -2, {"key rounds to 0"}},
        // A rounding the audit cannot judge is never taken as sound.
        {10, 1, " If a  2.5 lb. weight is  5 feet from the fulcrum, how far from the | fulcrum would a  2 lb. weight be to balance. Round to the nearest dozen.",
         " 6", 0, {"rounding not known"}},
    };
    for (const Seen& c : cases) {
        const audit::Problem p = shown(c.category, c.type, c.statement, c.answer);
        const std::vector<std::string> f = audit::checkProblem(p, c.powerOfTen);
        std::string all;
        for (const std::string& one : f) all += "[" + one + "] ";
        for (const char* want : c.findings) EXPECT_TRUE(has(f, want)) << c.statement << "\n wants " << want << "\n has " << all;
    }
}

// The same problems mended are sound: the checks do not find what is not there.
TEST(ProblemChecks, TheSameProblemsMendedAreSound) {
    const Seen cases[] = {
        {1, 5, " What two numbers have the sum of  1315189 and have the difference | of  1313941. Find the the smallest number only.",
         " 624", -2, {}},
        {2, 2, " Toni is  16.41 years younger than Dick. In  32 years the sum | of their ages will equal  82. Find Dick's age.",
         " 17.205", -2, {}},
        {3, 3, " If one angle of a right triangle is  88.03 more than the | other, what is the smallest angle?", " .985", -2, {}},
        {8, 1, " How long will it take for $ 441 to produce $ 4.90833 if the  | interest rate is  1.06% ?", " 1.05", -2, {}},
        {1, 4, " What three consecutive integers have the sum of -6? Find | the value of the first integer only.", "-3", -2, {}},
        {6, 1, " If a purse contains  9 coins that are nickels and dimes | and their value is $ .6. Find the number of nickels.",
         " 6", 0, {}},
        {5, 1, " How much tea selling for $ .04 must be mixed with tea selling | for $ .14 to make a  12 pound mix that sells for $ .09 | Round your answer to the nearest pound.",
         " 6", -2, {}},
        // Rounding as asked, halves up: 2.25 / 1.5 * ... exactly 6.25 tenths-wise is 6.3.
        {10, 1, " If a  2.5 lb. weight is  5 feet from the fulcrum, how far from the | fulcrum would a  2 lb. weight be to balance.(Round to tenths)",
         " 6.3", -1, {}},
    };
    for (const Seen& c : cases) {
        const audit::Problem p = shown(c.category, c.type, c.statement, c.answer);
        EXPECT_EQ(statementFindings(p, c.powerOfTen), std::vector<std::string>{}) << c.statement;
    }
    // With ones a fraction of a cent of interest makes the problem unsound; with hundredths,
    // whose rates and times cannot always give whole cents, it is reported apart.
    const audit::Problem interest = shown(8, 1, " How long will it take for $ 441 to produce $ 4.90833 if the  | interest rate is  1.06% ?", " 1.05");
    EXPECT_TRUE(has(audit::checkProblem(interest, 0), "cents: interest"));
    EXPECT_TRUE(has(audit::checkProblem(interest, -2), "apart: cents: interest"));
    EXPECT_FALSE(has(audit::checkProblem(interest, -2), "cents: interest"));
}

// Lines cut by the 80 columns, and hints that run onto the frame's lower rule.
TEST(ProblemChecks, LinesInsideTheWidthAndTheFrame) {
    audit::Problem p = built(9, 3, start);
    ASSERT_EQ(unsound(p), std::vector<std::string>{});
    // « ... 161.43 loads of th» / « e larger»: a line of 81 columns is broken inside a word.
    p.statement = " The capacity of a certain truck is  2 more tons than another. The\r"
                  "          combined haul of  161.43 loads of the smaller and  1234.56 loads of the\r"
                  "          larger is  8.33 tons. Find the capacity of the smaller truck. ";
    EXPECT_TRUE(has(audit::checkProblem(p), "line cut: statement"));
    EXPECT_FALSE(audit::linesFitTheWidth(p));

    // A first line of exactly 80 columns: on the screens the item number « 5.)  » stands
    // before it, and « thereby» is cut at column 80.
    p = built(1, 1, start);
    p.statement = " The sum of two numbers is  16 and the larger exceeds the smaller number thereby\r"
                  "        smaller by  8.  Find the smaller number.";
    EXPECT_EQ(audit::lineFinding(p), "line cut: statement");

    p = built(1, 1, start);
    p.solution[2] = std::string(79, 'x') + " yy";  // broken at the blank after column 79
    EXPECT_EQ(audit::lineFinding(p), "apart: line over 80 columns, broken at a blank: hint 3");
    EXPECT_EQ(statementFindings(p), std::vector<std::string>{});
    p.solution[2] = std::string(80, 'x') + "y";
    EXPECT_EQ(audit::lineFinding(p), "line cut: hint 3");
    p.solution[2] = std::string(80, 'x');  // exactly the width
    EXPECT_EQ(audit::lineFinding(p), "");

    // MOTION 2 with hundredths and seed 300000: its hints wrap and the last reaches row 18.
    p = built(4, 2, start);
    ASSERT_TRUE(audit::fitsTheFrame(p));
    p = built(4, 2, {.A = 2188.63f, .B = 1601.27f, .C = 1234.56f, .D = 869.41f, .K1 = 1, .K2 = 2});
    EXPECT_FALSE(audit::fitsTheFrame(p));
    EXPECT_TRUE(has(audit::checkProblem(p), "crosses the frame"));
}

struct HintCase {
    int category, type;
    OperandValues values;
    int line;           // 1 to 3
    const char* from;   // replaced in that solution line (the first time it stands there)
    const char* to;
    const char* finding;
};

// Every number of a solution line is judged in its place: the statement's numbers, the key,
// the words' own constants and the values worked out must each be exact; the equations a
// line writes must hold. Each case is a sound problem made unsound in one number.
TEST(ProblemChecks, SolutionLinesAreJudgedNumberByNumber) {
    const OperandValues mixture = {.A = 1.3f, .B = 1.7f, .M1 = 7, .M2 = 13};
    const OperandValues alcohol = {.C = 1.03f, .D = 1.3f, .E = 1.69f};
    const OperandValues legs = {.A = 1.07f, .B = 1.01f};
    const HintCase cases[] = {
        // The values as the generators wrote them before: taken to the cent, noise, 7 digits.
        {5, 1, mixture, 3, " .559", " .56", "hint inexact: hint 3"},
        {5, 2, alcohol, 3, " 8.7035", " 8.703501", "hint inexact: hint 3"},
        {3, 5, legs, 3, " 2.1614", " 2.161399", "hint inexact: hint 3"},
        {9, 1, {.A = 8.34f, .B = 4.947f, .K1 = 1, .K2 = 2}, 3, " 41.25798", " 41.258", "hint inexact: hint 3"},
        // A number of the statement, a constant, a worked-out value that is far off.
        {1, 1, start, 3, " 16", " 17", "hint wrong: hint 3"},
        {2, 2, start, 2, " 12", " 21", "hint wrong: hint 2"},
        {6, 1, start, 3, ".05X", ".5X", "hint wrong: hint 3"},
        {3, 1, start, 3, "width =  6", "width =  8", "hint wrong: hint 3"},
        {3, 5, start, 3, "( X -  4)", "( X -  5)", "hint wrong: hint 3"},
        {10, 1, start, 1, " 5 lb.", " lb.", "hint unreadable: hint 1"},
        {1, 4, start, 2, "X + 2", "X + 2 or X + 3", "hint unreadable: hint 2"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        audit::Problem p = built(c.category, c.type, c.values);
        for (std::string& l : p.solution) tutor::breakAtBlanks(l, 80, 80);  // as a generation does
        ASSERT_EQ(unsound(p, -2), std::vector<std::string>{}) << p.statement;
        std::string& line = p.solution[static_cast<size_t>(c.line - 1)];
        const size_t at = line.find(c.from);
        ASSERT_NE(at, std::string::npos) << line;
        line.replace(at, std::string(c.from).size(), c.to);
        tutor::breakAtBlanks(line, 80, 80);
        EXPECT_EQ(unsound(p, -2), std::vector<std::string>{c.finding}) << line;
    }

    // Equations judged with X replaced: where the hints let X be the smallest angle and
    // X + .8X + 1.5 = 90 gives the larger (49.17; the smaller, 40.8, is the key) ...
    audit::Problem p = built(3, 4, {.A = 1.5f, .B = .8f});
    EXPECT_EQ(unsound(p), std::vector<std::string>{"hint equation: hint 3"});
    // ... and where the key does not solve the equation the line writes.
    for (int type : {1, 3}) {
        p = built(1, type, start);
        p.answer = " 1";
        EXPECT_TRUE(has(audit::checkProblem(p), "key wrong"));
        EXPECT_TRUE(has(audit::checkProblem(p), "hint equation: hint 3")) << type;
    }
    // A factoring that does not give the equation it stands beside, its numbers read in place.
    p = built(3, 5, start);
    std::string& factored = p.solution[2];
    factored.replace(factored.find("( X -  7)( X -  4)"), 18, "( X -  4)( X -  7)");
    EXPECT_EQ(unsound(p), std::vector<std::string>{"hint wrong: hint 3"});
}

TEST(ProblemChecks, NumberTextsAndUnreadableStatements) {
    audit::Problem p = built(1, 1, {.A = 2, .B = 1.2f, .I = 6.6f});
    EXPECT_EQ(unsound(p), std::vector<std::string>{});
    p.solution[1] = "If X = the smaller then the larger would be X +  5.399999999999999";
    EXPECT_TRUE(has(audit::checkProblem(p), "number text"));

    p = built(1, 1, start);
    p.statement = " The sum of two numbers is and the larger exceeds the smaller.";
    EXPECT_TRUE(has(audit::checkProblem(p), "unreadable statement"));

    struct Text {
        const char* text;
        bool plain;
    };
    const Text texts[] = {
        {" 7.8", true},        {"-.0354", true},  {" 1.234567", true}, {" 1000001", true}, {" 4.498641", true},
        {" 7.800000000000001", false}, {" .3400001", false}, {" 8.549999", false},
        {" 9.500001E-02", false},      {" 1.234568E+07", false}, {" 8.300000000000018D-02", false},
    };
    for (const Text& t : texts) EXPECT_EQ(audit::isPlainNumberText(t.text), t.plain) << t.text;
    EXPECT_EQ(audit::numberTexts(" If  4 is subtracted from -3 times .5, the 12.25."),
              (std::vector<std::string>{"4", "-3", ".5", "12.25"}));
}

// Number texts read exactly, roundings halves up, square roots only when exact.
TEST(ExactNumbers, ReadRoundAndRoot) {
    using audit::Exact;
    EXPECT_EQ(*audit::exactOf(" -.0515999"), Exact(-515999, 10000000));
    EXPECT_EQ(*audit::exactOf(" 1234.5"), Exact(2469, 2));
    EXPECT_EQ(*audit::exactOf(" 1.234568E+07"), Exact(12345680));
    EXPECT_EQ(*audit::exactOf("9.500001E-02"), Exact(9500001, 100000000));
    EXPECT_FALSE(audit::exactOf(" .").has_value());
    struct Rounding {
        Exact value, step, rounded;
    };
    const Rounding roundings[] = {
        {Exact(25, 4), Exact(1, 10), Exact(63, 10)},      // 6.25 to tenths: 6.3
        {Exact(-25, 4), Exact(1, 10), Exact(-31, 5)},    // -6.25: halves up, -6.2
        {Exact(62499, 10000), Exact(1, 10), Exact(31, 5)},
        {Exact(5, 2), Exact(1), Exact(3)},
        {Exact(1, 3), Exact(1, 100), Exact(33, 100)},
    };
    for (const Rounding& r : roundings) EXPECT_EQ(audit::roundedTo(r.value, r.step), r.rounded) << r.value.get_str();
    EXPECT_EQ(*audit::exactSquareRoot(Exact(9, 4)), Exact(3, 2));
    EXPECT_FALSE(audit::exactSquareRoot(Exact(2)).has_value());
    EXPECT_TRUE(audit::isWholeCents(Exact(123, 100)));
    EXPECT_FALSE(audit::isWholeCents(Exact(1231, 1000)));
}

}  // namespace
