/*
 * Estimates from a list of attempts how well each problem type is known, and sums the work by
 * calendar week. The mastery side folds the attempts one by one through masteryStep, so their
 * order changes the result. The weekly side turns dates into day numbers, steps back to the Monday
 * and uses that Monday's text as the key of the week, so order does not matter there. Nothing is
 * kept between calls.
 */
#include "tutor/records/mastery.hpp"

#include <cstdio>
#include <map>
#include <set>

#include "common/values.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {

// From 0.2 with the default parameters, a right first answer gives 0.18 / (0.18 + 0.16) = 0.529,
// and learning lifts that to 0.6. A miss gives 0.02 / 0.66 = 0.030, lifted to 0.176.
float masteryStep(float known, bool firstTryRight, const KnowledgeParameters& p) {
    using common::Wide;
    const Wide k = known, unknown = Wide(1) - Wide(known);
    // P(known | answer) = P(known) P(answer | known) / P(answer)
    const Wide ifKnown = firstTryRight ? Wide(1) - Wide(p.slip) : Wide(p.slip);
    const Wide ifUnknown = firstTryRight ? Wide(p.guess) : Wide(1) - Wide(p.guess);
    // With slip and guess strictly between 0 and 1, the divisor stays above zero for any known
    // from 0 to 1.
    const Wide revised = common::divide(k * ifKnown, k * ifKnown + unknown * ifUnknown);
    return common::store(revised + (Wide(1) - revised) * Wide(p.learn));
}

// No observations give the start value.
float masteryAfter(const std::vector<bool>& firstTryRight, const KnowledgeParameters& p) {
    float known = p.start;
    for (bool right : firstTryRight) known = masteryStep(known, right, p);
    return known;
}

// Lays out a row for every type first, so types without work appear too, then adds each attempt to
// its row.
std::vector<TypeProgress> progressByType(const std::vector<Attempt>& attempts, const KnowledgeParameters& p) {
    std::vector<TypeProgress> out;
    // Slot 0 stays unused because categories count from 1. If category 1 had three types, category
    // 2 would start at row 3, and its type 2 would be row 3 + 1 = 4.
    std::array<size_t, categoryCount + 1> first{};  // index in out of each category's type 1
    for (int k = 1; k <= categoryCount; ++k) {
        first[static_cast<size_t>(k)] = out.size();
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type) {
            TypeProgress tp;
            tp.category = k;
            tp.type = type;
            tp.mastery = p.start;
            out.push_back(tp);
        }
    }
    for (const Attempt& a : attempts) {
        // The category is checked before it serves as an index on the next line.
        if (a.category < 1 || a.category > categoryCount) continue;
        if (a.type < 1 || a.type > generatedTypeCount[static_cast<size_t>(a.category)]) continue;
        TypeProgress& tp = out[first[static_cast<size_t>(a.category)] + static_cast<size_t>(a.type - 1)];
        ++tp.worked;
        if (a.firstTryRight()) ++tp.firstTryRight;
        tp.seconds += a.seconds;
        // Each row carries its own running estimate, so it ends at what masteryAfter would give
        // for that type's answers alone.
        tp.mastery = masteryStep(tp.mastery, a.firstTryRight(), p);
    }
    return out;
}

long long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down instead.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days since 1 March: 0 for that day and (153 + 2) / 5 = 31 for 1 April.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year cycle has 146097 days. For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468,
    // which gives day 0.
    return era * 146097 + doe - 719468;
}

namespace {

// The date of a day number from 1970-01-01, as "YYYY-MM-DD".
std::string civilFromDays(long long z) {
    // Runs daysFromCivil backwards, again with years that start in March.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term keeps day 146096, the last of
    // a cycle, in year 399: without it the quotient would be 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    return text;
}

// The day number of a text starting "YYYY-MM-DD"; false when it does not start with a
// valid date.
bool dayOf(const std::string& text, long long& day) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
    // With every position known to be a digit, stoi below cannot throw.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    const int y = std::stoi(text.substr(0, 4)), m = std::stoi(text.substr(5, 2)), d = std::stoi(text.substr(8, 2));
    if (m < 1 || m > 12 || d < 1) return false;
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The table allows 29 days in February, so common years are refused separately. The month was
    // checked above, before it is used as an index.
    if (d > monthDays[m - 1] || (m == 2 && d == 29 && !leap)) return false;
    day = daysFromCivil(y, m, d);
    return true;
}

// 1970-01-01 was a Thursday: days since the Monday before it, 0 on a Monday.
long long weekdayFromMonday(long long day) { return ((day + 3) % 7 + 7) % 7; }

}  // namespace

std::string mondayOf(const std::string& when) {
    long long day = 0;
    if (!dayOf(when, day)) return {};
    // For "2024-02-29", a Thursday, this goes back three days to "2024-02-26".
    return civilFromDays(day - weekdayFromMonday(day));
}

std::string dateAfter(const std::string& date, int days) {
    long long day = 0;
    if (!dayOf(date, day)) return {};
    // Going through the day number carries over month ends: "2024-02-26" and 7 give "2024-03-04".
    return civilFromDays(day + days);
}

std::vector<WeekFigures> lastWeeks(const std::vector<Attempt>& attempts, const std::string& today, int count) {
    std::vector<WeekFigures> weeks;
    const std::string thisMonday = mondayOf(today);
    if (thisMonday.empty() || count <= 0) return weeks;
    std::map<std::string, size_t> index;
    // Counts down so that the oldest week comes first: a count of 4 starts 21 days back and ends
    // at this Monday.
    for (int i = count - 1; i >= 0; --i) {
        WeekFigures w;
        w.monday = dateAfter(thisMonday, -7 * i);
        index[w.monday] = weeks.size();
        weeks.push_back(w);
    }
    std::vector<std::set<std::string>> sessions(weeks.size());
    for (const Attempt& a : attempts) {
        const auto found = index.find(mondayOf(a.when));
        if (found == index.end()) continue;
        WeekFigures& w = weeks[found->second];
        // The session's start time identifies it, so many problems count as one session; one that
        // runs past Sunday midnight counts in both weeks.
        sessions[found->second].insert(a.session);
        ++w.problems;
        if (a.firstTryRight()) ++w.firstTryRight;
        w.seconds += a.seconds;
    }
    for (size_t i = 0; i < weeks.size(); ++i) weeks[i].sessions = static_cast<int>(sessions[i].size());
    return weeks;
}

}  // namespace tutor
