#include "common/errors.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

// Not yet written: being built.
void showKeyConcept(Tutor&) { common::raise(common::err::internalError, "not built"); }

}  // namespace tutor
