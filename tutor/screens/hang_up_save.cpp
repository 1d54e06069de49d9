// The save made when the session is cut off (window closed, connection dropped, SIGHUP,
// SIGTERM) with results not yet on disk: a new score file beside the student's others,
// under a name that no existing file has, and never in place of one.
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "tutor/records/file_names.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/screens/records.hpp"

namespace tutor {

namespace {
// Names the load accepts: at most 12 characters with the extension.
constexpr size_t longestStem = 8;
constexpr int lastNumber = 999;
constexpr char marker = '~';

// The letters and digits of a name, for the start of the file name.
std::string stemOf(const std::string& text) {
    std::string stem;
    for (char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalnum(u) && u < 128) stem += ch;
        if (stem.size() == longestStem) break;
    }
    return stem;
}

std::string baseName(const Tutor& t) {
    std::string base;
    if (!t.scoreFileName.empty()) {
        const std::string& n = t.scoreFileName;
        base = stemOf(endsWith(n, scoreExtension) ? n.substr(0, n.size() - scoreExtension.size()) : n);
    }
    if (base.empty()) base = stemOf(t.settings.firstName);
    if (base.empty()) base = "SCORES";
    return base;
}

bool isHangUpName(const std::string& name) {
    if (!endsWith(name, scoreExtension)) return false;
    const std::string stem = name.substr(0, name.size() - scoreExtension.size());
    const size_t mark = stem.rfind(marker);
    if (mark == std::string::npos || mark == 0 || mark + 1 == stem.size()) return false;
    for (size_t i = mark + 1; i < stem.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return false;
    return true;
}

// The session's attempts beside the new score file; a failure loses only these lines.
void appendHistoryAfterHangUp(Tutor& t, const std::string& name) {
    try {
        appendSessionHistory(t.console, t.history, name);
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string saveAfterHangUp(Tutor& t) {
    if (!hasUnsavedResults(t)) return {};
    auto& c = t.console;
    const std::string base = baseName(t);
    try {
        c.abandonFile(fileChannel);  // whatever the cut-off operation had open
        t.scores.scoreDate = c.dateText();
        t.scores.scoreTime = c.timeText();
        for (int n = 1; n <= lastNumber; ++n) {
            const std::string suffix = marker + std::to_string(n);
            const std::string name = base.substr(0, longestStem - suffix.size()) + suffix + scoreExtension;
            c.openFile(name, "O", fileChannel);
            writeScores(t);
            if (c.closeNewFile(fileChannel)) {
                keepResults(t, name);
                appendHistoryAfterHangUp(t, name);
                return name;
            }
        }
    } catch (const std::exception&) {
        // A disk that cannot take the file: nothing more can be done without the student.
        c.abandonFile(fileChannel);
    }
    return {};
}

// Whether the file is a score file as this program writes them: only those are named, not
// any other file whose name happens to look like one.
bool isScoreFile(common::Console& c, const std::string& name) {
    try {
        parseScoreFile(c.readFile(name, longestScoreFile));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> hangUpFiles(Tutor& t) {
    std::vector<std::string> names;
    try {
        for (auto& name : t.console.fileNames("*" + scoreExtension))
            if (isHangUpName(name) && isScoreFile(t.console, name)) names.push_back(std::move(name));
    } catch (const std::exception&) {
        // A directory that cannot be read has nothing to tell.
    }
    return names;
}

}  // namespace tutor
