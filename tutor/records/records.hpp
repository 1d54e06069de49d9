// Records and reports: the score sheet, the printer report, score files and worksheets.
#pragma once

#include "tutor/state.hpp"

namespace tutor {

void showScoreSheet(Tutor& t);
void printScoreReport(Tutor& t);
void loadScores(Tutor& t);
void saveScores(Tutor& t);
void makeWorksheet(Tutor& t);

}  // namespace tutor
