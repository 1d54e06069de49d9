// The history file beside a score file: the session's attempts appended as whole lines at
// each save, and the student's earlier attempts read back at a load.
#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/console/cp437.hpp"
#include "common/errors.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/history.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/work_frame.hpp"

namespace tutor {

namespace {

// A class's history files stay far below this (a line is about 500 bytes); a longer file
// is refused rather than cut.
constexpr std::size_t longestHistoryFile = std::size_t{64} << 20;

std::string readHistoryFile(common::Console& c, const std::string& name) {
    std::string bytes = c.readFile(name, longestHistoryFile);
    if (bytes.size() > longestHistoryFile)
        common::raiseError(common::err::typeMismatch, name + " is too long for a history file");
    return bytes;
}

}  // namespace

bool isStudentsAttempt(const Tutor& t, const Attempt& a) {
    return studentKeyName(a.student) ==
           studentKeyName(common::cp437::toUtf8(t.settings.fullName, common::cp437::Controls::Text));
}

void appendSessionHistory(Tutor& t, const std::string& scoreFileName) {
    auto& h = t.history;
    if (h.written >= h.session.size()) return;
    auto& c = t.console;
    const std::string name = historyFileName(scoreFileName);
    // The old bytes as they are, then the new lines: a failed write leaves the old file.
    std::string bytes = c.fileExists(name) ? readHistoryFile(c, name) : std::string();
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';  // a last line cut short stays alone
    for (std::size_t i = h.written; i < h.session.size(); ++i) bytes += historyLine(h.session[i]);
    auto file = c.files().createFile(name);
    file->write(bytes);
    file->commit();
    h.written = h.session.size();
}

HistoryReading readStudentHistory(Tutor& t, const std::string& scoreFileName) {
    auto& c = t.console;
    HistoryReading reading;
    reading.fileName = historyFileName(scoreFileName);
    std::vector<Attempt> found;
    // The lines taken, so that a copied file adds nothing, and this session's own (already
    // saved in some file), which are not earlier ones.
    std::unordered_set<std::string> seen;
    for (const auto& a : t.history.session) seen.insert(historyLine(a));
    std::vector<std::string> names;
    try {
        names = c.fileNames("*.HIS");
    } catch (const std::exception&) {
        // A directory that cannot be listed has no history to give.
    }
    for (const auto& name : names) {
        HistoryRead read;
        try {
            read = readHistory(readHistoryFile(c, name));
        } catch (const std::exception& e) {
            if (name == reading.fileName) reading.error = common::errorNumberOf(e);
            continue;
        }
        if (name == reading.fileName) reading.badLines = read.badLines;
        for (auto& a : read.attempts) {
            if (!isStudentsAttempt(t, a)) continue;
            if (!seen.insert(historyLine(a)).second) continue;
            found.push_back(std::move(a));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Attempt& a, const Attempt& b) { return a.when < b.when; });
    t.history.earlier = std::move(found);
    return reading;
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
