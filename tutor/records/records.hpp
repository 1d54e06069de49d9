// Records and reports: the score sheet, the printer report, score files and worksheets.
#pragma once

#include <string>
#include <vector>

#include "tutor/state.hpp"

namespace tutor {

void showScoreSheet(Tutor& t);
void printScoreReport(Tutor& t);
void loadScores(Tutor& t);
void saveScores(Tutor& t);
void makeWorksheet(Tutor& t);

// Writes the name, the date and time and every score to channel 1, open for output.
void writeScores(Tutor& t);

// Whether any right or wrong count differs from the last save or load.
bool hasUnsavedResults(const Tutor& t);
// Takes the scores as they stand as saved (or loaded) in the file of that name.
void keepResults(Tutor& t, const std::string& fileName);

// After a hang-up: writes the scores, if any are unsaved, to a new score file in the
// current directory (the name of the last score file, or the first name, with "~" and a
// number; never in place of an existing file). Shows nothing and reads no key; a failure
// to write loses only this save. Returns the name written, or the empty text.
std::string saveAfterHangUp(Tutor& t);

// The score files that saveAfterHangUp wrote in the current directory.
std::vector<std::string> hangUpFiles(Tutor& t);

}  // namespace tutor
