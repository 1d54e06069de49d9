// One student's history across the class's history files: the session's attempts appended
// beside the score file at each save, and the student's earlier attempts read back at a load.
#pragma once

#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "tutor/records/history.hpp"

namespace tutor {

// The attempts of the student of that full name (code page 437) in order: the history's
// earlier lines, then this session's (compared as the class settings compare names).
std::vector<Attempt> studentAttempts(const StudentHistory& history, const std::string& fullName);

// Whether the attempt names the student of that full name.
bool isStudentsAttempt(const std::string& fullName, const Attempt& a);

// Appends the session's attempts not yet in a history file to the history beside the
// score file: the old bytes and the new lines, committed whole.
void appendSessionHistory(common::Console& console, StudentHistory& history, const std::string& scoreFileName);

// What reading the student's history found wrong in the file beside the score file.
struct HistoryReading {
    std::string fileName;
    std::vector<int> badLines;  // lines skipped
    int error = 0;              // the error number when the file could not be read
};
// history.earlier becomes the student's attempts from every history file of the current
// directory (the lines naming the student, as the own-problems rule compares names; a line
// found in two files counted once, this session's attempts left out), in time order.
// Other students' lines and files that cannot be read are left out.
HistoryReading readStudentHistory(common::Console& console, StudentHistory& history, const std::string& fullName,
                                  const std::string& scoreFileName);

}  // namespace tutor
