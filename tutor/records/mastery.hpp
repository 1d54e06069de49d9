// The student's mastery of each problem type, estimated from the answers by Bayesian
// knowledge tracing: a hidden "knows the type" state, revised after every problem from
// whether it was right at the first try, with one set of parameters for every type.
#pragma once

#include <string>
#include <vector>

#include "tutor/records/history.hpp"

namespace tutor {

// The four probabilities of the model.
// - start 0.2: a type not worked yet is most likely not known; a student who already
//   knows it shows so within two or three problems.
// - learn 0.15: the chance of coming to know a type from one problem worked, with its
//   hints and the worked solution shown after a miss.
// - slip 0.1: a student who knows the type still mistypes or miscounts one first answer
//   in ten.
// - guess 0.2: answers are typed numbers, not choices, so a right first answer without
//   knowing the type is rare; 0.2 leaves room for a set-up half understood.
// With these, three first-try rights in a row from the start reach mastery (0.977) and
// two do not (0.890); a miss just after that drops it below 0.95 again.
struct KnowledgeParameters {
    float start = 0.2f, learn = 0.15f, slip = 0.1f, guess = 0.2f;
};
inline constexpr float masteredAt = 0.95f;

// The probability of knowing the type after one more observation: the known-state
// probability `known` revised by the answer (right at the first try or not), then the
// chance of learning from the problem added.
float masteryStep(float known, bool firstTryRight, const KnowledgeParameters& p = {});

// The probability of knowing the skill after these observations, in order.
float masteryAfter(const std::vector<bool>& firstTryRight, const KnowledgeParameters& p = {});

struct TypeProgress {
    int category = 0, type = 0;
    int worked = 0, firstTryRight = 0, seconds = 0;
    float mastery = 0;  // start value when nothing worked
    bool started() const { return worked > 0; }
    bool mastered() const { return mastery >= masteredAt; }
};

// Every category and type of the tutor (the areas of areas.hpp and their type counts), in
// tutor order, from these attempts (in the order given, which is the history's order).
// Attempts of a category or type the tutor does not have are left out.
std::vector<TypeProgress> progressByType(const std::vector<Attempt>& attempts,
                                         const KnowledgeParameters& p = {});

// The work of one week, Monday to Sunday.
struct WeekFigures {
    std::string monday;     // "YYYY-MM-DD", the Monday that starts the week
    int sessions = 0;       // sessions with a problem worked in that week
    int problems = 0;
    int firstTryRight = 0;
    long long seconds = 0;  // of work, time away left out
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (negative before it).
long long daysFromCivil(int year, int month, int day);

// The Monday of the week of a "YYYY-MM-DD ..." date, as "YYYY-MM-DD"; empty when the text
// does not start with a valid date.
std::string mondayOf(const std::string& when);
// The date `days` days after a "YYYY-MM-DD" date (before it when negative); empty when the
// text is not a valid date.
std::string dateAfter(const std::string& date, int days);

// The `count` weeks that end with the week of `today` ("YYYY-MM-DD"), oldest first, with
// the attempts finished in each (by their date and time); weeks without work have zeros.
std::vector<WeekFigures> lastWeeks(const std::vector<Attempt>& attempts, const std::string& today, int count);

}  // namespace tutor
