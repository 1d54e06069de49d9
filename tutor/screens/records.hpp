// Records and reports: the score sheet, the printer report, score files and worksheets.
#pragma once

#include <string>
#include <vector>

#include "tutor/records/student_history.hpp"
#include "tutor/state.hpp"

namespace tutor {

void showScoreSheet(Tutor& t);
void printScoreReport(Tutor& t);
void loadScores(Tutor& t);
// A save onto a file of another student's, or of this student's not loaded or saved in
// this session, asks first: add to those results, replace them, or type another name.
void saveScores(Tutor& t);
// At the end of the name entry: when a score file of the current directory holds this
// student's name, and the latest such save is not the one this session loaded or saved,
// offers to continue from it (it is loaded, with the student's history) or to start
// afresh. Nothing is offered while results are not saved.
void offerToContinue(Tutor& t);
void makeWorksheet(Tutor& t);
// MY PROGRESS: per area and type the problems worked, the percent right at the first try,
// the mastery as a bar and the time of work, then the last four weeks; in pages.
void showProgress(Tutor& t);

// Writes the name, the date and time and every score to channel 1, open for output.
void writeScores(Tutor& t);
// The bytes writeScores would write, dated `date` and `time`; changes nothing.
std::string scoreFileText(const Tutor& t, const std::string& date, const std::string& time);

// In a course, after the name entry at start: loads the score file the course kept
// (t.course.scoreFile, then cleared) and shows the score sheet, as DISK SCORES - INPUT
// does. Raises the load's errors.
void loadKeptScores(Tutor& t);

// Whether any right or wrong count differs from the last save or load.
bool hasUnsavedResults(const Tutor& t);
// Takes the scores as they stand as saved (or loaded) in the file of that name.
void keepResults(Tutor& t, const std::string& fileName);

// Tells of lines skipped, or of the file not read, on a notice of its own; nothing when
// all was read.
void showHistoryReading(Tutor& t, const HistoryReading& reading);

// After a hang-up: writes the scores, if any are unsaved, to a new score file in the
// current directory (the name of the last score file, or the first name, with "~" and a
// number; never in place of an existing file). Shows nothing and reads no key; a failure
// to write loses only this save. Returns the name written, or the empty text.
std::string saveAfterHangUp(Tutor& t);

// The score files that saveAfterHangUp wrote in the current directory.
std::vector<std::string> hangUpFiles(Tutor& t);

}  // namespace tutor
