// Score files: the student's name, the date and time of the save, and every type's right
// count, wrong count and percent, one value to a line with CR LF line ends, in the current
// directory under a name ending in ".ZOR". Bytes are kept as they are (code page 437).
//
// A save goes to a new file that replaces the old one only once it is complete (the
// console's output channel does this), so a failed save keeps the old file. A load reads
// and checks the whole file (score_parse.hpp) before it changes anything.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/errors.hpp"
#include "common/key_wait.hpp"
#include "common/values.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/work_frame.hpp"

namespace tutor {

namespace {

using common::Ending;

// Problems worked in a record: every right and wrong count.
long problemCount(const ScoreRecord& r) {
    common::Wide total = 0;
    for (size_t k = 1; k <= categoryCount; ++k)
        for (size_t i = 1; i <= maxTypes; ++i) total += common::Wide{r.rightCount[k][i]} + r.wrongCount[k][i];
    return static_cast<long>(total);
}

bool sameStudent(const std::string& a, const std::string& b) { return studentKeyName(a) == studentKeyName(b); }

// "12-30-2026" and "14:05:09" as one text that sorts in time order.
std::string saveMoment(const ScoreRecord& r) {
    const std::string& d = r.scoreDate;
    return d.size() == 10 ? d.substr(6, 4) + d.substr(0, 2) + d.substr(3, 2) + r.scoreTime : r.scoreTime;
}

// The record replaces the student's: the name, the date and time, the counts and cells,
// and the earlier history. The session becomes that student's, greetings and all.
void takeScoreRecord(Tutor& t, const std::string& name, ScoreRecord in) {
    auto& s = t.settings;
    s.fullName = std::move(in.fullName);
    t.scores.rightCount = in.rightCount;
    t.scores.wrongCount = in.wrongCount;
    t.scores.percentRight = in.percentRight;
    t.scores.scoreDate = std::move(in.scoreDate);
    t.scores.scoreTime = std::move(in.scoreTime);
    t.categories.typeCount = in.typeCount;
    keepResults(t, name);
    t.counters.currentCategory = noCategory;
    // The first name and the last name from either side of the first blank; a name
    // without a blank is the first name alone. Prompts and praise use the first name, or
    // the whole name when it starts with a blank, as long as a typed first name can be.
    const size_t blank = s.fullName.find(' ');
    s.firstName = s.fullName.substr(0, blank);
    if (blank != std::string::npos) s.lastName = s.fullName.substr(blank + 1);
    s.promptName = shownName(s.firstName.empty() ? s.fullName : s.firstName, longestFirstName);
    composeStudyPrompt(t);
    showHistoryReading(t, readStudentHistory(t.console, t.history, t.settings.fullName, name));
}

// The file's counts added to the student's, cell by cell, and the percents recomputed.
void addResults(Tutor& t, const ScoreRecord& old) {
    auto& sc = t.scores;
    for (size_t k = 1; k <= categoryCount; ++k) {
        t.categories.typeCount[k] = std::max(t.categories.typeCount[k], old.typeCount[k]);
        for (size_t i = 1; i <= maxTypes; ++i) {
            sc.rightCount[k][i] = std::min(common::store(common::Wide{sc.rightCount[k][i]} + old.rightCount[k][i]),
                                           largestScoreCount);
            sc.wrongCount[k][i] = std::min(common::store(common::Wide{sc.wrongCount[k][i]} + old.wrongCount[k][i]),
                                           largestScoreCount);
            sc.percentRight[k][i] = scorePercent(sc.rightCount[k][i], sc.wrongCount[k][i]);
        }
    }
}

enum class SaveChoice { save, add, back };

// Prints a line of the question in rows of at most 79 columns, each further row broken at a
// blank (or, in a word longer than a row, at the row's end) and starting with one, so that
// no long name or file name runs past the last column and on into the next row mid-word.
void printInRows(common::Console& c, std::string text) {
    constexpr size_t width = 79;
    while (text.size() > width) {
        size_t cut = text.rfind(' ', width);
        if (cut == std::string::npos || cut <= 1) cut = width;
        c.print(text.substr(0, cut));
        const size_t rest = text.find_first_not_of(' ', cut);
        text = rest == std::string::npos ? std::string() : " " + text.substr(rest);
    }
    c.print(text);
}

// Before a save onto a file that holds another student's results, or this student's that
// this session did not load or save: whose results and how many problems, then ADD (the
// file's counts added to these), REPLACE, or back to the name.
// `old` gets the file's record when the choice is add.
SaveChoice askBeforeReplacing(Tutor& t, const std::string& name, ScoreRecord& old) {
    auto& c = t.console;
    if (!c.fileExists(name)) return SaveChoice::save;
    std::string first, second;
    bool canAdd = true;
    try {
        old = parseScoreFile(c.readFile(name, longestScoreFile));
    } catch (const std::exception&) {
        canAdd = false;
    }
    if (!canAdd) {
        first = " The file " + name + " is here, and it is not a score file the tutor can read.";
        second = " A save would replace it.";
    } else {
        const bool other = !sameStudent(old.fullName, t.settings.fullName);
        if (!other && name == t.scoreFileName) return SaveChoice::save;
        const long count = problemCount(old);
        first = " The file " + name + " holds the results of " + shownName(old.fullName, longestFullName) + ": " +
                std::to_string(count) +
                (count == 1 ? " problem" : " problems") + ", saved " + old.scoreDate + ".";
        second = other ? " They are not the results of " + shownName(t.settings.fullName, longestFullName) + "."
                       : " They were not loaded in this session.";
    }
    printInRows(c, first);
    printInRows(c, second);
    c.print(canAdd ? " 1  ADD these results to them   2  REPLACE them   ENTER  back to the name"
                   : " 2  REPLACE it   ENTER  back to the name");
    for (;;) {
        const std::string key = c.waitKey();
        if (key == "1" && canAdd) return SaveChoice::add;
        if (key == "2") return SaveChoice::save;
        if (key == "\r" || key == "\x1b") return SaveChoice::back;
    }
}

}  // namespace

bool hasUnsavedResults(const Tutor& t) {
    return t.scores.rightCount != t.keptRight || t.scores.wrongCount != t.keptWrong;
}

void keepResults(Tutor& t, const std::string& fileName) {
    t.keptRight = t.scores.rightCount;
    t.keptWrong = t.scores.wrongCount;
    t.scoreFileName = fileName;
    if (t.course.events) t.course.events->scoresKept(t);
}

void loadScores(Tutor& t) {
    auto& c = t.console;
    c.clearScreen();
    c.listFiles("*" + scoreExtension);
    c.print("TYPE the name and extension carefully - PRESS ENTER TO LEAVE ");
    const std::string typed = c.inputLine(" YOU MUST USE CAPITAL LETTERS FOR THE EXTENSION ");
    if (typed.empty()) return;
    // The name under the rule of the save, so every name saved loads back.
    const std::string name = withExtension(typed, scoreExtension);

    // Read and checked in full before any of it is taken.
    ScoreRecord in = parseScoreFile(c.readFile(name, longestScoreFile));
    if (hasUnsavedResults(t)) {
        printInRows(c, " The results of " + shownName(t.settings.fullName, longestFullName) +
                           " are not saved yet and would be lost.");
        c.print(" LOAD " + name + " anyway?   1 for YES   ENTER for NO");
        if (common::waitReturnOrOne(t.console) != "1") return;
    }

    // All of it was good: now it replaces the student's.
    takeScoreRecord(t, name, std::move(in));
    showScoreSheet(t);
}

void loadKeptScores(Tutor& t) {
    const std::string name = t.course.scoreFile;
    t.course.scoreFile.clear();  // loaded once, also when it cannot be
    takeScoreRecord(t, name, parseScoreFile(t.console.readFile(name, longestScoreFile)));
    showScoreSheet(t);
}

void offerToContinue(Tutor& t) {
    // Results not saved yet are never put at risk by the offer, and a student who gave no
    // name is nobody's record.
    if (hasUnsavedResults(t) || t.settings.fullName == noName) return;
    auto& c = t.console;
    std::string found;
    ScoreRecord latest;
    try {
        for (const auto& name : c.fileNames("*" + scoreExtension)) {
            try {
                ScoreRecord r = parseScoreFile(c.readFile(name, longestScoreFile));
                if (!sameStudent(r.fullName, t.settings.fullName)) continue;
                if (found.empty() || saveMoment(r) > saveMoment(latest)) {
                    found = name;
                    latest = std::move(r);
                }
            } catch (const std::exception&) {
                // A file that is not a score file is nobody's record.
            }
        }
    } catch (const std::exception&) {
        return;  // a directory that cannot be listed offers nothing
    }
    // Nothing to offer when the latest is the file this session loaded or saved.
    if (found.empty() || found == t.scoreFileName) return;

    const long count = problemCount(latest);
    clearMessageArea(t.console);
    // Row 20 from column 2 to 78, the columns that clearing the message area blanks: the name
    // is cut to the room the file name leaves, and a file name too long for the row is cut.
    const std::string after = ", a score file of yours is here: " + found + ",";
    const size_t row = static_cast<size_t>(common::layout::tutorMessageBlanks);
    const std::string offer = " " + shownName(latest.fullName, after.size() + 1 < row ? row - 1 - after.size() : 0) + after;
    c.printAt(20, 2, offer.substr(0, row));
    c.printAt(21, 2, " with " + std::to_string(count) + (count == 1 ? " problem" : " problems") + " worked, saved " +
                         latest.scoreDate + " at " + latest.scoreTime + ".");
    c.printAt(22, 2, " 1 to CONTINUE from it   -   ENTER to START AFRESH ", common::Ending::None);
    for (;;) {
        const std::string key = c.waitKey();
        if (key == "1") break;
        if (key == "\r" || key == "\x1b") return;
    }
    takeScoreRecord(t, found, std::move(latest));
}

void saveScores(Tutor& t) {
    auto& c = t.console;
    std::string name;
    ScoreRecord old;
    SaveChoice choice = SaveChoice::back;
    while (choice == SaveChoice::back) {
        c.clearScreen();
        c.listFiles("*.*", " There are no files in this directory yet.");
        name = c.inputLine("TYPE the name and extension carefully - PRESS ENTER TO LEAVE ");
        if (name.empty()) return;
        name = withExtension(name, scoreExtension);
        choice = askBeforeReplacing(t, name, old);
    }

    t.scores.scoreDate = c.dateText();
    t.scores.scoreTime = c.timeText();
    // The sum becomes the student's only once the file holds it.
    const ScoreTable before = t.scores;
    const auto typesBefore = t.categories.typeCount;
    if (choice == SaveChoice::add) addResults(t, old);
    try {
        c.openFile(name, "O", fileChannel);
        writeScores(t);
        // The save went over every area: the summary names none as the last choice.
        t.counters.currentCategory = noCategory;
        c.closeFile(fileChannel);
    } catch (...) {
        t.scores = before;
        t.categories.typeCount = typesBefore;
        throw;
    }
    keepResults(t, name);
    // The scores are saved whatever becomes of the history: its lines wait for the next save.
    int historyError = 0;
    try {
        appendSessionHistory(t.console, t.history, name);
    } catch (const std::exception& e) {
        historyError = common::errorNumberOf(e);
    }
    // Results joined with the file's: the student's earlier problems count from now on.
    if (choice == SaveChoice::add) readStudentHistory(t.console, t.history, t.settings.fullName, name);
    c.print(" The scores are saved in the file " + name);
    if (historyError != 0) {
        c.print(" The history file " + historyFileName(name) + " cannot be written (error " +
                std::to_string(historyError) + ").");
        c.print(" Its new lines go with the next save.");
    }
    c.print(t.messages(2));
    common::waitReturnOrOne(t.console);
}

void writeScores(Tutor& t) {
    writeScoreLines(t.console.channel(fileChannel), t.settings.fullName, t.categories, t.scores, t.scores.scoreDate,
                    t.scores.scoreTime);
}

std::string scoreFileText(const Tutor& t, const std::string& date, const std::string& time) {
    return scoreFileText(t.settings.fullName, t.categories, t.scores, date, time);
}

void showHistoryReading(Tutor& t, const HistoryReading& reading) {
    if (reading.error != 0) {
        showNotice(t, " The history file " + reading.fileName + " cannot be read (error " +
                          std::to_string(reading.error) + "),",
                   " so the problems worked before are left out. Please tell your teacher.");
    } else if (!reading.badLines.empty()) {
        const bool one = reading.badLines.size() == 1;
        showNotice(t, " The history file " + reading.fileName + (one ? " has a line" : " has lines") +
                          " the tutor cannot use,",
                   " left out: line" + std::string(one ? " " : "s ") + lineList(reading.badLines, 40) +
                       ". Please tell your teacher.");
    }
}

}  // namespace tutor
