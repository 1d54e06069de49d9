#include "tutor/records/mastery.hpp"

#include "common/values.hpp"

namespace tutor {

float masteryStep(float known, bool firstTryRight, const KnowledgeParameters& p) {
    using common::Wide;
    const Wide k = known, unknown = Wide(1) - Wide(known);
    // P(known | answer) = P(known) P(answer | known) / P(answer)
    const Wide ifKnown = firstTryRight ? Wide(1) - Wide(p.slip) : Wide(p.slip);
    const Wide ifUnknown = firstTryRight ? Wide(p.guess) : Wide(1) - Wide(p.guess);
    const Wide revised = common::divide(k * ifKnown, k * ifKnown + unknown * ifUnknown);
    return common::store(revised + (Wide(1) - revised) * Wide(p.learn));
}

float masteryAfter(const std::vector<bool>& firstTryRight, const KnowledgeParameters& p) {
    float known = p.start;
    for (bool right : firstTryRight) known = masteryStep(known, right, p);
    return known;
}

}  // namespace tutor
