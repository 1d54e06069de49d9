// The lines that the score sheet on the screen and the score report on the printer share:
// the header, a category's line, a type's score line and the closing rule of equals signs.
#pragma once

#include <string>

#include "common/console/print_rules.hpp"
#include "tutor/state.hpp"

namespace tutor {

inline const std::string equalsRule(79, '=');
inline const std::string scoreColumnHeader = "            # RIGHT       # WRONG       PERCENT";

// The title line, "An Overall Summary Sheet" at column 28.
void printScoreTitle(common::Destination& out);
// The title, the name, the date and time of the scores, the column header and the rule.
void printScoreHeader(common::Destination& out, const Tutor& t);
// "In the category of " and the category's name, at column 20.
void printCategoryLine(common::Destination& out, const CategoryTable& categories, int category);
// " For #", the type, its right and wrong counts and its percent right, one zone each.
void printTypeLine(common::Destination& out, const ScoreTable& scores, int category, int type);

}  // namespace tutor
