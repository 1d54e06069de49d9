#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {

// Not yet written: being built.
void generateMixtureProblems(Operands&, ProblemSet&) { common::raise(common::err::internalError, "not built"); }

}  // namespace tutor
