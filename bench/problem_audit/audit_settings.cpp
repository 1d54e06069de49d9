/*
 * Builds the list of named number settings: the starting one, then the lowest and highest seed for
 * each pairing of a power of ten with a sign mode, then some seeds between. The ends are asked of
 * tutor::workingSeeds on every call, while the seeds between are fixed numbers that must first
 * pass tutor::settingsWork. The name is what a setting is looked up by, so names must stay
 * distinct.
 */
#include "bench/problem_audit/audit_settings.hpp"

#include "tutor/problems/number_limits.hpp"

namespace audit {

namespace {

struct Power {
    float powerOfTen;
    const char* name;
};
constexpr Power powers[] = {{-2, "hundredths"}, {-1, "tenths"}, {0, "ones"}, {1, "tens"}};

// Sign mode 1 adds "signs": hundredths with "high" gives hundredths-signs-high, or hundredths-high
// in mode 0.
std::string nameOf(const Power& p, float signMode, const std::string& which) {
    return std::string(p.name) + (signMode == 1 ? "-signs-" : "-") + which;
}

}  // namespace

std::vector<NamedSetting> auditSettings() {
    std::vector<NamedSetting> out;
    out.push_back({"start", {.numberSeed = 10, .signMode = 0, .powerOfTen = 0}});
    for (const Power& p : powers)
        for (float signMode : {0.0f, 1.0f}) {
            const tutor::SeedRange r = tutor::workingSeeds(signMode, p.powerOfTen);
            out.push_back({nameOf(p, signMode, "low"), {r.lowest, signMode, p.powerOfTen}});
            out.push_back({nameOf(p, signMode, "high"), {r.highest, signMode, p.powerOfTen}});
        }
    // Seeds between the ends: those the earlier audit used, and a middle one for the
    // decimals, where large seeds meet the seven digits.
    const struct {
        float seed, signMode, powerOfTen;
        const char* name;
    } between[] = {
        {20, 0, -1, "tenths-20"},         {1000, 0, -1, "tenths-1000"},   {200, 0, -2, "hundredths-200"},
        {5000, 0, -2, "hundredths-5000"}, {10, 1, 0, "ones-signs-10"},    {100, 1, -1, "tenths-signs-100"},
        {1000, 1, -2, "hundredths-signs-1000"},
    };
    for (const auto& b : between) {
        const tutor::NumberSettings n{b.seed, b.signMode, b.powerOfTen};
        // A seed outside the working ranges is dropped silently, so its name is then missing from
        // the list.
        if (tutor::settingsWork(n)) out.push_back({b.name, n});
    }
    return out;
}

}  // namespace audit
