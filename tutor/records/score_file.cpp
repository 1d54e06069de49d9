// Score files: the student's name, the date and time of the save, and every type's right
// count, wrong count and percent, one value to a line with CR LF line ends, in the current
// directory under a name ending in ".ZOR". Bytes are kept as they are (code page 437).
//
// A save goes to a new file that replaces the old one only once it is complete (the
// console's output channel does this), so a failed save keeps the old file. A load reads
// and checks the whole file (score_parse.hpp) before it changes anything.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/errors.hpp"
#include "common/values.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/records/records.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/shell/work_frame.hpp"

namespace tutor {

namespace {

using common::Ending;

constexpr int scoreChannel = 1;
const std::string scoreExtension = ".ZOR";

// The name line as written. A name that a text item would not give back whole (empty,
// leading blanks, a comma, a line end, an opening double quote) goes between double
// quotes; a double quote cannot stand inside those, so in such a name it becomes an
// apostrophe. Any other name is written as it stands.
std::string nameItem(const std::string& name) {
    const bool plain = !name.empty() && name[0] != ' ' && name[0] != '"' &&
                       name.find_first_of(",\r\n") == std::string::npos;
    if (plain) return name;
    std::string quoted = name;
    for (char& ch : quoted)
        if (ch == '"') ch = '\'';
    return '"' + quoted + '"';
}

}  // namespace

bool hasUnsavedResults(const Tutor& t) {
    return t.scores.rightCount != t.keptRight || t.scores.wrongCount != t.keptWrong;
}

void keepResults(Tutor& t, const std::string& fileName) {
    t.keptRight = t.scores.rightCount;
    t.keptWrong = t.scores.wrongCount;
    t.scoreFileName = fileName;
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
        c.print(" The results of " + t.settings.fullName + " are not saved yet and would be lost.");
        c.print(" LOAD " + name + " anyway?   1 for YES   ENTER for NO");
        if (waitReturnOrOne(t) != "1") return;
    }

    // All of it was good: now it replaces the name, the date and time, the counts and cells.
    auto& s = t.settings;
    s.fullName = std::move(in.fullName);
    t.scores.rightCount = in.rightCount;
    t.scores.wrongCount = in.wrongCount;
    t.scores.percentRight = in.percentRight;
    t.scores.scoreDate = std::move(in.scoreDate);
    t.scores.scoreTime = std::move(in.scoreTime);
    t.categories.typeCount = in.typeCount;
    keepResults(t, name);
    t.counters.currentCategory = categoryCount + 1;
    t.counters.currentType = in.typeCount[categoryCount] + 1;
    // The first name and the last name from either side of the first blank; the name used
    // in prompts stays as it is.
    const size_t blank = s.fullName.find(' ');
    if (blank != std::string::npos) {
        s.firstName = s.fullName.substr(0, blank);
        s.lastName = s.fullName.substr(blank + 1);
    }
    showScoreSheet(t);
}

void saveScores(Tutor& t) {
    auto& c = t.console;
    c.clearScreen();
    c.listFiles("*.*", " There are no files in this directory yet.");
    std::string name = c.inputLine("TYPE the name and extension carefully - PRESS ENTER TO LEAVE ");
    if (name.empty()) return;
    t.scores.scoreDate = c.dateText();
    t.scores.scoreTime = c.timeText();
    name = withExtension(name, scoreExtension);

    c.openFile(name, "O", scoreChannel);
    writeScores(t);
    c.closeFile(scoreChannel);
    keepResults(t, name);
    c.print(" The scores are saved in the file " + name);
    c.print(t.messages(2));
    waitReturnOrOne(t);
}

void writeScores(Tutor& t) {
    auto& n = t.counters;
    auto& file = t.console.channel(scoreChannel);
    common::printText(file, nameItem(t.settings.fullName), Ending::LineEnd);
    common::printText(file, t.scores.scoreDate, Ending::LineEnd);
    common::printText(file, t.scores.scoreTime, Ending::LineEnd);
    for (n.currentCategory = 1; n.currentCategory <= categoryCount; ++n.currentCategory) {
        const auto k = static_cast<size_t>(n.currentCategory);
        const int types = t.categories.typeCount[k];
        common::printNumber(file, static_cast<float>(types), Ending::LineEnd);
        for (n.currentType = 1; n.currentType <= types; ++n.currentType) {
            const auto i = static_cast<size_t>(n.currentType);
            common::printNumber(file, t.scores.rightCount[k][i], Ending::LineEnd);
            common::printNumber(file, t.scores.wrongCount[k][i], Ending::LineEnd);
            common::printNumber(file, t.scores.percentRight[k][i], Ending::LineEnd);
        }
    }
}

}  // namespace tutor
