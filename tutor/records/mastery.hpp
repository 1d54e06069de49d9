// The student's mastery of each problem type, estimated from the answers by Bayesian
// knowledge tracing: a hidden "knows the type" state, revised after every problem from
// whether it was right at the first try, with one set of parameters for every type.
#pragma once

#include <vector>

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
// two do not (0.890); a miss on a mastered type drops it below 0.95 again.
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

}  // namespace tutor
