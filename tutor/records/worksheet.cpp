#include "tutor/records/records.hpp"

namespace tutor {

// Not yet written: the item returns to the main menu until worksheets are built.
void makeWorksheet(Tutor&) {}

}  // namespace tutor
