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
// MY PROGRESS: per area and type the problems worked, the percent right at the first try,
// the mastery as a bar and the time of work, then the last four weeks; in pages.
void showProgress(Tutor& t);

// This student's attempts in order: the history's earlier lines, then this session's,
// those of the current full name only (compared as the class settings compare names).
std::vector<Attempt> studentAttempts(const Tutor& t);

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
