#include <cstring>

#include "common/console/screen.hpp"
#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/problems/problem_layout.hpp"

namespace tutor {

namespace {

// Whether every number text of the type's cells is written out: a value too large or too
// small for seven digits shows in exponent form (« 1.234568E+07»), which no problem uses.
bool hasPlainNumbers(const ProblemSet& set, int category, int type) {
    auto plain = [](const std::string& text) {
        for (const char mark : {'E', 'D'}) {
            const char* const begin = text.data();
            const char* const end = begin + text.size();
            for (const char* at = begin; (at = static_cast<const char*>(std::memchr(at, mark, static_cast<size_t>(end - at)))); ++at)
                if (at > begin && at + 1 < end && (at[1] == '+' || at[1] == '-') && at[-1] >= '0' && at[-1] <= '9')
                    return false;
        }
        return true;
    };
    const auto c = static_cast<size_t>(category), t = static_cast<size_t>(type);
    if (!plain(set.statement[c][t]) || !plain(set.answer[c][t])) return false;
    for (size_t line = 1; line <= 3; ++line)
        if (!plain(set.solution[t][line])) return false;
    return true;
}

// Sound, written out, and small enough to be shown whole on the work and study screens,
// with every line broken at a blank where its row would end inside a word (the statement's
// first line with the item number before it).
bool buildSound(int category, int type, Operands& op, ProblemSet& set) {
    if (!buildProblem(category, type, op, set) || !hasPlainNumbers(set, category, type)) return false;
    const auto c = static_cast<size_t>(category), t = static_cast<size_t>(type);
    constexpr auto row = static_cast<size_t>(common::Screen::columns);
    breakAtBlanks(set.statement[c][t], row - itemNumberWidth, row);
    for (size_t line = 1; line <= 3; ++line) breakAtBlanks(set.solution[t][line], row, row);
    return fitsOnScreens(set.statement[c][t], {set.solution[t][1], set.solution[t][2], set.solution[t][3]});
}

// Lets the builders drop unsound problems for as long as it lives (the generation draws
// again for them), then puts the set back as it was.
class DroppingUnsound {
public:
    explicit DroppingUnsound(ProblemSet& set) : set_(set), before_(set.dropUnsound) { set.dropUnsound = true; }
    ~DroppingUnsound() { set_.dropUnsound = before_; }
    DroppingUnsound(const DroppingUnsound&) = delete;
    DroppingUnsound& operator=(const DroppingUnsound&) = delete;

private:
    ProblemSet& set_;
    bool before_;
};

}  // namespace

bool buildProblem(int category, int type, Operands& op, ProblemSet& set) {
    return isCategory(category) && area(category).generator(type, op, set);
}

void generateAllTypes(int category, Operands& op, ProblemSet& set) {
    for (int type = 1; type <= area(category).typeCount; ++type) buildProblem(category, type, op, set);
}

// The redraw bound sits far above what any accepted setting needs (number_limits.cpp keeps
// the settings to those where the rarest problem comes up at least once in 2,000 draws on
// average), so reaching it means the settings cannot give that problem.
void generateProblemSet(int category, const NumberSettings& settings, common::RandomSource& random,
                        Operands& operands, ProblemSet& set) {
    drawOperands(operands, settings, random);
    if (!isCategory(category)) return;
    const DroppingUnsound dropping(set);
    for (int type = 1; type <= area(category).typeCount; ++type) {
        // Each type from its own copy, so that a type's changes to the operands stay its own.
        Operands op = operands;
        long redraws = 0;
        while (!buildSound(category, type, op, set)) {
            if (++redraws > maxProblemRedraws)
                common::raiseError(common::err::illegalFunctionCall, "number settings can't give the problem");
            drawOperands(op, settings, random);
        }
        if (redraws == 0) operands = op;
    }
}

}  // namespace tutor
