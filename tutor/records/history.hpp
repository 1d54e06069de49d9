// The student's history: one text line per problem worked, appended beside the score file.
//
// A line is UTF-8 with TAB between its 14 fields and LF at its end: the tag "A1", when
// (the last answer), session (its start), student, category, type, result (1 to 3 = right
// at that try, 0 = missed), work seconds, away seconds, hints seen, the key, the typed
// answers (joined by 0x1F), the statement and the solution lines (joined by 0x1F). Within a
// field a backslash is written "\\", TAB "\t", LF "\n" and CR "\r"; nothing else is escaped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/devices.hpp"

namespace tutor {

struct Attempt {
    std::string when;       // "YYYY-MM-DD HH:MM:SS"
    std::string session;    // "YYYY-MM-DD HH:MM:SS"
    std::string student;    // UTF-8
    int category = 0;       // 1..10
    int type = 0;           // 1..5
    int rightAtTry = 0;     // 1..3; 0 = missed
    int seconds = 0;        // work seconds
    int awaySeconds = 0;
    int hints = 0;          // 0..2
    std::string key;
    std::vector<std::string> typed;  // UTF-8, 1..3 entries
    std::string statement;  // UTF-8
    std::string solution;   // UTF-8, lines joined by '\x1f'
    bool firstTryRight() const { return rightAtTry == 1; }
};

// A clock reading as a history line writes it: "YYYY-MM-DD HH:MM:SS" (the second as read,
// not rounded).
std::string historyTime(const common::ClockReading& r);

// "ORTIZ.ZOR" -> "ORTIZ.HIS"; a name without ".ZOR" gets ".HIS" appended.
std::string historyFileName(const std::string& scoreFileName);

// One line ending in '\n'.
std::string historyLine(const Attempt& a);

// A line without its '\n'; nullopt when it is not a readable A1 line.
std::optional<Attempt> parseHistoryLine(std::string_view line);

struct HistoryRead {
    std::vector<Attempt> attempts;
    std::vector<int> badLines;  // 1-based numbers of lines skipped
};

// Every line of a history file's text; a line that is not a readable A1 line (damaged, or
// of another tag) is skipped and its number kept in badLines.
HistoryRead readHistory(std::string_view text);

// The student's history: what the history file beside the loaded or saved score file held
// when it was read, and this session's attempts in order (the first `written` of them are
// in the file already).
struct StudentHistory {
    std::vector<Attempt> earlier;
    std::vector<Attempt> session;
    std::size_t written = 0;
    // When this run of the tutor started, as historyTime writes it.
    std::string started;
};

}  // namespace tutor
