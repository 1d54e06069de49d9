// The audit's checks, each seen to fail on a problem made unsound by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/problem_audit/problem_checks.hpp"
#include "tests/tutor/problems/operand_fixture.hpp"
#include "tutor/problems/generators.hpp"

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

// Matches the whole text of a finding. Other findings beside it do not matter, so a fault that
// upsets several checks still passes the test.
bool has(const std::vector<std::string>& findings, const std::string& why) {
    return std::find(findings.begin(), findings.end(), why) != findings.end();
}

// These operands have to be sound for every category and type at once, because the first test
// builds each problem from them and expects no findings. Changing one value can upset problems far
// from the one in mind.
const OperandValues start = {.A = 7, .B = 4, .C = 3, .D = 5, .E = 2, .F = 6, .G = 2, .I = 12,
                             .Q = 4, .M1 = 4, .M2 = 10, .K1 = 1, .K2 = 2, .K3 = 3};

// Every type's question is solved from its statement: a sound problem passes, and the same
// problem with another answer does not.
TEST(ProblemChecks, EveryTypeSolvesItsQuestionFromTheStatement) {
    for (int category = 1; category <= tutor::categoryCount; ++category)
        for (int type = 1; type <= tutor::generatedTypeCount[static_cast<size_t>(category)]; ++type) {
            SCOPED_TRACE(std::to_string(category) + " " + std::to_string(type));
            audit::Problem p = built(category, type, start);
            EXPECT_EQ(audit::checkProblem(p), std::vector<std::string>{}) << p.statement << " /" << p.answer;
            // None of these may equal the right answer of a type built from start, or the check
            // would rightly stay silent. Positive numbers have a leading space where negative ones
            // have their sign.
            for (const char* other : {" 1000", "-3", " .5"}) {
                p.answer = other;
                EXPECT_TRUE(has(audit::checkProblem(p), "answer wrong")) << other;
            }
        }
}

struct Case {
    int category, type;
    OperandValues values;
    const char* finding;
};

// The faults a student met, each made from the operands that showed it.
TEST(ProblemChecks, EachFaultIsFound) {
    // Operands that a row leaves out take the defaults of OperandValues. The name rows use 11 for
    // K1 or K2, which yields an empty name and so two spaces in a row in the statement.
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
        // The statement is printed because the finding alone does not tell the two "name missing"
        // rows apart.
        EXPECT_TRUE(has(audit::checkProblem(p), c.finding)) << p.statement;
    }
}

// Answers as the old formulas gave them, written in by hand.
TEST(ProblemChecks, WrongAnswersAreFound) {
    struct Wrong {
        int category, type;
        OperandValues values;
        const char* oldAnswer;
    };
    // The operands here are sound and only the old answer is wrong. In the first row the two
    // angles add up to 90, as 49.2 + 40.8, so the wrong one is still a believable angle and only
    // solving the question shows the mistake.
    const Wrong cases[] = {
        {3, 4, {.A = 1.5f, .B = .8f}, " 49.2"},              // the larger angle, 40.8 is asked for
        {5, 2, {.C = 1, .D = 6, .E = 10}, " 6"},             // D, where 92% shown gives 5.25
        {5, 1, {.A = 1.3f, .B = 1.7f, .M1 = 7, .M2 = 13}, " 2"},  // from the cents, 1.43 is right
        {10, 1, {.A = .7f, .B = .5f, .D = .2f}, " 1.7"},     // 1.75 rounded down
    };
    for (const Wrong& c : cases) {
        audit::Problem p = built(c.category, c.type, c.values);
        // The builder's own answer must pass first; then the finding after the swap can come only
        // from the old answer.
        EXPECT_EQ(audit::checkProblem(p), std::vector<std::string>{}) << p.statement << " /" << p.answer;
        p.answer = c.oldAnswer;
        EXPECT_TRUE(has(audit::checkProblem(p), "answer wrong")) << p.statement;
    }
}

TEST(ProblemChecks, NumberTextsAndUnreadableStatements) {
    audit::Problem p = built(1, 1, {.A = 2, .B = 1.2f, .I = 6.6f});
    EXPECT_EQ(audit::checkProblem(p), std::vector<std::string>{});
    // This is 6.6 - 1.2 = 5.4 with a binary rounding tail. Only a solution line changes, so the
    // finding shows that the solution texts are checked as well as the statement and the answer.
    p.solution[1] = "If X = the smaller then the larger would be X +  5.399999999999999";
    EXPECT_TRUE(has(audit::checkProblem(p), "number text"));

    p = built(1, 1, start);
    // Both numbers are left out, so there is nothing to solve the question from.
    p.statement = " The sum of two numbers is and the larger exceeds the smaller.";
    EXPECT_TRUE(has(audit::checkProblem(p), "unreadable statement"));

    struct Text {
        const char* text;
        bool plain;
    };
    // Length alone does not decide: 4.498641 and 8.549999 both have seven digits, but the second
    // is 8.55 missed by a rounding error. Exponent forms fail with E and with D alike.
    const Text texts[] = {
        {" 7.8", true},        {"-.0354", true},  {" 1.234567", true}, {" 1000001", true}, {" 4.498641", true},
        {" 7.800000000000001", false}, {" .3400001", false}, {" 8.549999", false},
        {" 9.500001E-02", false},      {" 1.234568E+07", false}, {" 8.300000000000018D-02", false},
    };
    for (const Text& t : texts) EXPECT_EQ(audit::isPlainNumberText(t.text), t.plain) << t.text;
    // The sign belongs to the number, but a comma or full stop after it does not: "12.25." gives
    // 12.25, while the point that opens .5 is kept.
    EXPECT_EQ(audit::numberTexts(" If  4 is subtracted from -3 times .5, the 12.25."),
              (std::vector<std::string>{"4", "-3", ".5", "12.25"}));
}

}  // namespace
