#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {

// Not yet written: being built.
void generateCoinProblems(Operands&, ProblemSet&) { common::raise(common::err::internalError, "not built"); }

}  // namespace tutor
