#include "common/errors.hpp"
#include "tutor/records/records.hpp"

namespace tutor {

// Not yet written: being built.
void showScoreSheet(Tutor&) { common::raise(common::err::internalError, "not built"); }

}  // namespace tutor
