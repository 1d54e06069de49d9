#include "common/errors.hpp"
#include "tutor/problems/generators.hpp"

namespace tutor {

// Not yet written: being built.
void generateProblemSet(int, const NumberSettings&, common::RandomSource&, Operands&, ProblemSet&) {
    common::raise(common::err::internalError, "not built");
}
void drawOperands(Operands&, const NumberSettings&, common::RandomSource&) {
    common::raise(common::err::internalError, "not built");
}

}  // namespace tutor
