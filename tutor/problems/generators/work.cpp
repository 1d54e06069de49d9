#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {

// Not yet written: being built.
void generateWorkProblems(Operands&, ProblemSet&) { common::raise(common::err::internalError, "not built"); }

}  // namespace tutor
