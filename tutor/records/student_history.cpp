#include "tutor/records/student_history.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/console/cp437.hpp"
#include "common/errors.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/file_names.hpp"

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

// The name as the history's student field holds it, as studentKeyName reads it.
std::string studentKey(const std::string& fullName) {
    return studentKeyName(common::cp437::toUtf8(fullName, common::cp437::Controls::Text));
}

}  // namespace

std::vector<Attempt> studentAttempts(const StudentHistory& history, const std::string& fullName) {
    const std::string name = studentKey(fullName);
    std::vector<Attempt> out;
    for (const auto* part : {&history.earlier, &history.session})
        for (const Attempt& a : *part)
            if (studentKeyName(a.student) == name) out.push_back(a);
    return out;
}

bool isStudentsAttempt(const std::string& fullName, const Attempt& a) {
    return studentKeyName(a.student) == studentKey(fullName);
}

void appendSessionHistory(common::Console& c, StudentHistory& h, const std::string& scoreFileName) {
    if (h.written >= h.session.size()) return;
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

HistoryReading readStudentHistory(common::Console& c, StudentHistory& history, const std::string& fullName,
                                  const std::string& scoreFileName) {
    HistoryReading reading;
    reading.fileName = historyFileName(scoreFileName);
    std::vector<Attempt> found;
    // The lines taken, so that a copied file adds nothing, and this session's own (already
    // saved in some file), which are not earlier ones.
    std::unordered_set<std::string> seen;
    for (const auto& a : history.session) seen.insert(historyLine(a));
    std::vector<std::string> names;
    try {
        names = c.fileNames("*" + historyExtension);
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
            if (!isStudentsAttempt(fullName, a)) continue;
            if (!seen.insert(historyLine(a)).second) continue;
            found.push_back(std::move(a));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Attempt& a, const Attempt& b) { return a.when < b.when; });
    history.earlier = std::move(found);
    return reading;
}

}  // namespace tutor
