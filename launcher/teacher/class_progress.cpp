/*
 * Turns the score and history files of the current directory into a class's progress figures, and
 * lays those figures out as screen lines, printed pages or CSV text. readClassProgress does the
 * file reading: it parses the histories, splits them into students, works out mastery and weeks
 * for each, sorts the students by need and then counts the items across them. The other public
 * functions take the finished ClassProgress by const reference. progressSections builds the
 * sections of one view; progressLines joins them under the summary, and progressPages breaks the
 * three views into pages. Student names and answers stay in UTF-8 until a row is built, when
 * screenText turns them into code page 437, one byte to a column.
 */
#include "launcher/teacher/class_progress.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <unordered_map>

#include "common/console/cp437.hpp"
#include "common/console/layout.hpp"
#include "common/errors.hpp"
#include "common/values.hpp"
#include "launcher/teacher/csv_cells.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/records/score_parse.hpp"

namespace launcher::teacher {

namespace {

using common::cp437::Controls;
using tutor::categoryCount;
using tutor::generatedTypeCount;

constexpr auto pageLines = static_cast<size_t>(common::layout::printerPageLines);
constexpr size_t lineWidth = 78;
// A grid row spends 39 of its 78 columns outside the cells: a blank, the 22 of the name, a blank,
// then 9 and 6 for the figures. That leaves 39 for the cells and the gaps between areas, and
// nothing cuts a grid row that grows longer.
constexpr size_t gridNameWidth = 22;
// How many wrong answers itemsOf keeps for a type; itemsSection may print fewer when the line is
// full.
constexpr size_t commonWrongKept = 3;
// These are bytes of code page 437 and go straight into finished rows; they must not pass through
// screenText, which reads UTF-8.
constexpr char symbolMastered = '\xDB';    // full block
constexpr char symbolInProgress = '\xB1';  // medium shade
constexpr char symbolNotStarted = '\xFA';  // middle dot

// For comparing names. Bytes outside a to z stay as they are, so accented letters in UTF-8 are
// compared byte by byte.
std::string folded(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

// The text cut or filled with blanks to `width`; right-aligned when `right`.
std::string column(std::string text, size_t width, bool right = false) {
    // The cut has to come before the fill: with a longer text the unsigned subtraction below would
    // wrap round to a huge count. Width is counted in bytes, so names go through screenText first.
    if (text.size() > width) text.resize(width);
    const std::string fill(width - text.size(), ' ');
    return right ? fill + text : text + fill;
}

// Cuts at the line's width but, unlike column, adds no blanks to a shorter line.
std::string fitted(std::string line) {
    if (line.size() > lineWidth) line.resize(lineWidth);
    return line;
}

std::string screenText(const std::string& utf8) { return common::cp437::fromUtf8(utf8); }

// The way back from screenText, for the names that come in code page 437 from the directory and
// the score files.
std::string fileText(const std::string& cp437) { return common::cp437::toUtf8(cp437, Controls::Text); }

// scorePercent takes right and wrong counts, hence the subtraction. Both callers ask only when
// something was worked, so the two counts are not both 0. The cast drops any fraction.
std::string percentText(int right, int worked) {
    return std::to_string(static_cast<long long>(tutor::scorePercent(static_cast<float>(right),
                                                                     static_cast<float>(worked - right))));
}

// Minutes of work, to the nearest minute.
long long minutesOf(long long seconds) {
    // Adding a half before the floor rounds halves up: 89 seconds give 1.98 and so 1 minute, 90
    // seconds give 2.0 and so 2.
    return static_cast<long long>(common::floorOf(common::Wide(seconds) / 60 + 0.5L));
}

std::string reasonOf(const std::exception& e) {
    const int number = common::errorNumberOf(e);
    if (number == common::err::pathFileAccessError) return "not a file that can be read (error 75)";
    return "cannot be read (error " + std::to_string(number) + ")";
}

// Tells a student who has no history yet from a history that is there but fails to read;
// readClassProgress keeps the first as a student and lists the second as skipped.
bool isMissing(const std::exception& e) { return common::errorNumberOf(e) == common::err::fileNotFound; }

// The weeks with work, oldest first. One pass: a history's attempts come day by day, so the
// week is worked out again only when the date changes.
std::vector<tutor::WeekFigures> weeksOf(const std::vector<tutor::Attempt>& attempts) {
    // Keyed by the Monday's text, so the map's order becomes the order of the result. The session
    // views point into `attempts`, which must stay unchanged until the sessions are counted below.
    std::map<std::string, std::pair<tutor::WeekFigures, std::vector<std::string_view>>> weeks;
    std::string_view date;
    // The week of the attempt before. Adding other weeks does not move a map's entries, so the
    // pointer stays good through the loop.
    decltype(weeks)::mapped_type* week = nullptr;
    for (const tutor::Attempt& a : attempts) {
        const std::string_view day = std::string_view(a.when).substr(0, 10);
        if (day != date || !week) {
            const std::string monday = tutor::mondayOf(a.when);
            // An empty Monday means the date could not be placed: the attempt is left out of the
            // weeks, and the date is cleared so that the next attempt is worked out afresh.
            week = monday.empty() ? nullptr : &weeks[monday];
            date = week ? day : std::string_view();
            if (!week) continue;
        }
        auto& [figures, sessions] = *week;
        // Drops only repeats that follow one another, which keeps the list short. Sessions A, A,
        // B, A are stored as A, B, A; the sort and unique below bring that to 2.
        if (sessions.empty() || sessions.back() != a.session) sessions.push_back(a.session);
        ++figures.problems;
        figures.firstTryRight += a.firstTryRight() ? 1 : 0;
        figures.seconds += a.seconds;
    }
    std::vector<tutor::WeekFigures> out;
    for (auto& [monday, week] : weeks) {
        auto& [figures, sessions] = week;
        std::sort(sessions.begin(), sessions.end());
        figures.monday = monday;
        figures.sessions = static_cast<int>(std::unique(sessions.begin(), sessions.end()) - sessions.begin());
        out.push_back(std::move(figures));
    }
    return out;
}

// Takes the attempts by value so that a caller can move them in, and derives every figure of the
// student from them.
StudentProgress studentOf(std::string name, std::string fileName, std::vector<tutor::Attempt> attempts) {
    StudentProgress s;
    s.name = std::move(name);
    s.fileName = std::move(fileName);
    s.types = tutor::progressByType(attempts);
    // The mean runs over every entry of `types`, started or not, so work on one type alone moves
    // it little. The sum is kept in Wide and rounded to float once; an empty list gives 0 instead
    // of a division by zero.
    common::Wide sum = 0;
    for (const tutor::TypeProgress& t : s.types) {
        s.mastered += t.mastered() ? 1 : 0;
        sum += t.mastery;
    }
    s.meanMastery = s.types.empty() ? 0 : common::store(sum / static_cast<common::Wide>(s.types.size()));
    s.weeks = weeksOf(attempts);
    // Moved last, because progressByType and weeksOf read the attempts above.
    s.attempts = std::move(attempts);
    return s;
}

// Orders names without regard to ASCII case, then by file name, then by exact spelling. The last
// two steps give "Ann" and "ANN" a fixed order whether they come from two files or from one.
bool nameBefore(const StudentProgress& a, const StudentProgress& b) {
    const std::string x = folded(a.name), y = folded(b.name);
    if (x != y) return x < y;
    return a.fileName != b.fileName ? a.fileName < b.fileName : a.name < b.name;
}

// Takes off blanks only, not tabs, and returns a view into the argument, so the text behind it
// must outlive the result.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Index of a type in the tutor's order of every type.
size_t typeIndex(int category, int type) {
    // Categories and types count from 1, the index from 0: type 1 of category 2 lands at
    // generatedTypeCount[1], just past the first category's types. The order must match the loops
    // that fill `items` in itemsOf, and the caller must have checked both numbers.
    size_t index = 0;
    for (int k = 1; k < category; ++k) index += static_cast<size_t>(generatedTypeCount[static_cast<size_t>(k)]);
    return index + static_cast<size_t>(type - 1);
}

// Starts with an entry for every type, so that types nobody worked are reported too, then makes
// one pass over all attempts to count and one over the types to pick the common wrong answers.
std::vector<TypeItems> itemsOf(const std::vector<StudentProgress>& students) {
    std::vector<TypeItems> items;
    for (int k = 1; k <= categoryCount; ++k)
        for (int t = 1; t <= generatedTypeCount[static_cast<size_t>(k)]; ++t) items.push_back({k, t, 0, 0, {}});
    // Each wrong answer typed, with the problem's right answer after a 0x1F, counted per type.
    std::vector<std::unordered_map<std::string, int>> wrong(items.size());
    // Kept outside the loops so that its storage is reused from one answer to the next.
    std::string answer;
    for (const StudentProgress& s : students)
        for (const tutor::Attempt& a : s.attempts) {
            // A type outside the tables has no entry, and typeIndex would lead to a wrong one or
            // past the end. Such an attempt is left out here, though it still counts in the
            // summary's problems worked.
            if (a.category < 1 || a.category > categoryCount || a.type < 1 ||
                a.type > generatedTypeCount[static_cast<size_t>(a.category)])
                continue;
            const size_t i = typeIndex(a.category, a.type);
            ++items[i].worked;
            items[i].firstTryRight += a.firstTryRight() ? 1 : 0;
            // The answers before the right one; every answer of a missed problem.
            const size_t wrongTries = a.rightAtTry > 0 ? static_cast<size_t>(a.rightAtTry - 1) : a.typed.size();
            // Right at try 3 counts the first two answers, right at try 1 counts none, and a miss
            // with three answers counts all three. The smaller of the two sizes keeps a history
            // that claims more tries than it holds within `typed`.
            for (size_t n = 0; n < std::min(wrongTries, a.typed.size()); ++n) {
                // Without the trim, "12" and "12 " would be counted as two different answers.
                answer = trimmed(a.typed[n]);
                answer += '\x1f';
                answer += a.key;
                ++wrong[i][answer];
            }
        }
    for (size_t i = 0; i < items.size(); ++i) {
        // The three met most often; among equals the text first in order ("typed", 0x1F,
        // "key" sorts as the typed text, then the key, since 0x1F is below every letter).
        using Entry = const std::pair<const std::string, int>*;
        // Holds pointers into wrong[i], which is not changed from here on, so texts are copied
        // only for the entries that are kept.
        std::vector<Entry> top;
        auto before = [](Entry a, Entry b) { return a->second != b->second ? a->second > b->second : a->first < b->first; };
        for (const auto& entry : wrong[i]) {
            // `top` stays sorted and never exceeds three. With counts 5, 3 and 2 in it, a 4 pushes
            // out the 2 and goes in between, giving 5, 4, 3. No two entries share a text, so
            // `before` leaves no ties and the result does not depend on the hash map's order.
            if (top.size() == commonWrongKept && !before(&entry, top.back())) continue;
            if (top.size() == commonWrongKept) top.pop_back();
            top.insert(std::upper_bound(top.begin(), top.end(), &entry, before), &entry);
        }
        for (Entry e : top) {
            // The first 0x1F ends the typed text; what follows is the right answer.
            const size_t cut = e->first.find('\x1f');
            items[i].commonWrong.push_back({e->first.substr(0, cut), e->first.substr(cut + 1), e->second});
        }
    }
    return items;
}

// The abbreviation of each area over its types' columns: "NU", "AG", ...
std::string gridAreaRow() {
    // Each abbreviation is cut or filled to as many columns as its area has types, with one blank
    // between areas. gridTypeRow and gridCells use the same spacing, which is what keeps the three
    // aligned.
    std::string row;
    for (int k = 1; k <= categoryCount; ++k) {
        if (k > 1) row += ' ';
        row += column(areaShortName(k).substr(0, 2), static_cast<size_t>(generatedTypeCount[static_cast<size_t>(k)]));
    }
    return row;
}

// Each type gets one digit, so this holds for areas of up to nine types.
std::string gridTypeRow() {
    std::string row;
    for (int k = 1; k <= categoryCount; ++k) {
        if (k > 1) row += ' ';
        for (int t = 1; t <= generatedTypeCount[static_cast<size_t>(k)]; ++t) row += static_cast<char>('0' + t);
    }
    return row;
}

std::string gridCells(const StudentProgress& s) {
    std::string row;
    // Categories count from 1, so 0 stands for no area yet and keeps a blank from going before the
    // first cell. The gaps fall where the category changes, which relies on `types` being grouped
    // by area.
    int area = 0;
    for (const tutor::TypeProgress& t : s.types) {
        if (area != 0 && t.category != area) row += ' ';
        area = t.category;
        row += t.mastered() ? symbolMastered : t.started() ? symbolInProgress : symbolNotStarted;
    }
    return row;
}

// Rounds to the nearest percent, so 0.996 gives 100.1 before the floor and shows as 100%: a full
// figure here does not mean an estimate of exactly 1.
std::string masteryPercent(float mastery) {
    return std::to_string(static_cast<long long>(common::floorOf(common::Wide(mastery) * 100 + 0.5L))) + "%";
}

// The rows follow the order of p.students, which readClassProgress has already sorted by need.
ProgressSection masterySection(const ClassProgress& p) {
    ProgressSection s;
    // As wide as the blank, name and blank that open each row, so the type digits stand over their
    // cells.
    const std::string pad(1 + gridNameWidth + 1, ' ');
    s.heading = {
        " MASTERY BY TYPE, MOST NEED FIRST:  " + std::string(1, symbolMastered) + " mastered   " +
            std::string(1, symbolInProgress) + " in progress   " + std::string(1, symbolNotStarted) + " not started",
        " " + column("NAME", gridNameWidth) + " " + gridAreaRow() + " MASTERED  MEAN",
        pad + gridTypeRow() + "    TYPES",
        " " + std::string(lineWidth - 2, '-'),
    };
    for (const StudentProgress& st : p.students)
        s.rows.push_back(" " + column(screenText(st.name), gridNameWidth) + " " + gridCells(st) +
                         column(std::to_string(st.mastered), 9, true) + column(masteryPercent(st.meanMastery), 6, true));
    if (p.students.empty()) s.rows.push_back(" No student of this folder has a score file or a history.");
    return s;
}

std::string areaLegend(int from, int to) {
    std::string line = " ";
    for (int k = from; k <= to; ++k) line += " " + areaShortName(k).substr(0, 2) + " " + areaShortName(k) + " ";
    return line;
}

// Has no heading, so progressPages does not repeat it on a new page. The area ranges are written
// out rather than taken from categoryCount, and have to be changed along with it.
ProgressSection legendSection() {
    return {{}, {"", areaLegend(1, 5), areaLegend(6, 10), " MEAN: the mean of the mastery estimates of every type."}};
}

// Returns no rows when every history was read; progressSections then leaves the section out. The
// titles are rows, not a heading, and so are not repeated on a new page.
ProgressSection unreadableSection(const ClassProgress& p) {
    ProgressSection s;
    if (!p.unreadable.empty()) {
        s.rows = {"", " HISTORY LINES THAT COULD NOT BE READ (left out)", " " + std::string(lineWidth - 2, '-')};
        for (const UnreadableLines& u : p.unreadable) {
            std::string line = " " + u.fileName + ": line" + (u.lines.size() > 1 ? "s" : "");
            for (size_t i = 0; i < u.lines.size(); ++i) {
                const std::string number = (i > 0 ? ", " : " ") + std::to_string(u.lines[i]);
                // One column is held back for the comma that ends a broken line: 77 characters and
                // the comma make 78.
                if (line.size() + number.size() > lineWidth - 1) {
                    s.rows.push_back(line + ",");
                    line = "   ";
                    // Takes off the separator, so ", 57" continues as "   57" on the new line.
                    line += number.substr(i > 0 ? 2 : 1);
                } else {
                    line += number;
                }
            }
            s.rows.push_back(line);
        }
    }
    if (!p.skipped.empty()) {
        s.rows.insert(s.rows.end(), {"", " HISTORY FILES THAT COULD NOT BE READ", " " + std::string(lineWidth - 2, '-')});
        for (const SkippedFile& f : p.skipped) s.rows.push_back(fitted(" " + f.fileName + ": " + f.reason));
    }
    return s;
}

ProgressSection weeksSection(const ClassProgress& p) {
    ProgressSection s;
    s.heading = {
        " WORK PER WEEK, BY NAME (weeks from Monday; minutes of work, not of time away)",
        " " + column("NAME", 26) + column("WEEK OF", 12) + column("SESSIONS", 10, true) + column("PROBLEMS", 10, true) +
            column("MINUTES", 9, true),
        " " + std::string(lineWidth - 2, '-'),
    };
    for (const StudentProgress* st : byName(p)) {
        // A student without work still gets a row, so that nobody is missing from the list.
        if (st->weeks.empty()) {
            s.rows.push_back(" " + column(screenText(st->name), 26) + "no problems worked");
            continue;
        }
        // The name stands on the student's first week only; later weeks leave that column blank.
        bool first = true;
        for (const tutor::WeekFigures& w : st->weeks) {
            s.rows.push_back(" " + column(first ? screenText(st->name) : "", 26) + column(w.monday, 12) +
                             column(std::to_string(w.sessions), 10, true) + column(std::to_string(w.problems), 10, true) +
                             column(std::to_string(minutesOf(w.seconds)), 9, true));
            first = false;
        }
    }
    if (p.students.empty()) s.rows.push_back(" No student of this folder has a score file or a history.");
    return s;
}

ProgressSection itemsSection(const ClassProgress& p) {
    ProgressSection s;
    s.heading = {
        " ITEM ANALYSIS: EACH TYPE ACROSS THE CLASS",
        " " + column("TYPE", 13) + column("WORKED", 7, true) + column("1ST TRY", 9, true) +
            "   COMMON WRONG ANSWERS: typed (right) x times",
        " " + std::string(lineWidth - 2, '-'),
    };
    for (const TypeItems& item : p.items) {
        std::string line = " " + column(areaShortName(item.category) + " " + std::to_string(item.type), 13) +
                           column(std::to_string(item.worked), 7, true);
        // Ends the row before the percentage, which has no meaning for 0 problems.
        if (item.worked == 0) {
            s.rows.push_back(line + "   not worked");
            continue;
        }
        // The fixed columns end here after 32 characters, leaving 46 for the wrong answers.
        line += column(percentText(item.firstTryRight, item.worked) + "%", 9, true) + "  ";
        for (const WrongAnswer& w : item.commonWrong) {
            // An answer of nothing but blanks was trimmed to an empty text, which would leave a
            // hole in the line.
            const std::string typed = w.typed.empty() ? "(none)" : screenText(w.typed);
            const std::string entry = std::string(&w == &item.commonWrong.front() ? " " : "  ") + typed + " (" +
                                      screenText(w.key) + ") x" + std::to_string(w.count);
            // Stops at the first entry that does not fit instead of trying a shorter one after it,
            // so the answers shown are the most frequent ones, with no gap in their order.
            if (line.size() + entry.size() > lineWidth) break;
            line += entry;
        }
        s.rows.push_back(fitted(line));
    }
    return s;
}

std::string resultText(const tutor::Attempt& a) { return a.rightAtTry > 0 ? "right" : "missed"; }

// Mastery is tested first, since a mastered type may also count as started.
std::string stateText(const tutor::TypeProgress& t) {
    return t.mastered() ? "mastered" : t.started() ? "in progress" : "not started";
}

}  // namespace

// A history or score file that fails to read or parse does not stop the class: the failure is
// caught for that file and the loop goes on. An error from listing the directory goes to the
// caller.
ClassProgress readClassProgress(common::FileSystem& files) {
    ClassProgress p;
    p.folder = files.currentDirectory();
    std::vector<std::string> names;
    // The score files lead the search: a history is read only under the name made from a score
    // file's name.
    for (const auto& entry : files.listDirectory())
        if (!entry.isDirectory && isScoreFileName(entry.name)) names.push_back(entry.name);
    // Makes the result independent of the order in which the directory lists its files.
    std::sort(names.begin(), names.end());
    for (const std::string& scoreName : names) {
        const std::string historyName = tutor::historyFileName(scoreName);
        std::string bytes;
        try {
            bytes = files.readFile(historyName, longestHistoryFile);
        } catch (const std::exception& e) {
            if (!isMissing(e)) {
                p.skipped.push_back({historyName, reasonOf(e)});
                continue;
            }
            // No history yet: the score file's student, with nothing worked.
            try {
                const auto record = tutor::parseScoreFile(files.readFile(scoreName, tutor::longestScoreFile));
                p.students.push_back(studentOf(fileText(record.fullName), historyName, {}));
            } catch (const std::exception&) {
                // Not a score file: the class report names it.
            }
            continue;
        }
        // A history over the limit is skipped whole, so no figures come from part of a file. The
        // shift by 20 turns bytes into units of 1048576.
        if (bytes.size() > longestHistoryFile) {
            p.skipped.push_back({historyName, "longer than " + std::to_string(longestHistoryFile >> 20) + " MB"});
            continue;
        }
        ++p.historyFiles;
        tutor::HistoryRead read = tutor::readHistory(bytes);
        if (!read.badLines.empty()) {
            p.unreadableLines += read.badLines.size();
            p.unreadable.push_back({historyName, read.badLines});
        }
        p.attempts += read.attempts.size();
        // A student per name, in the order of their first line; most files hold one.
        const bool oneStudent = std::all_of(read.attempts.begin(), read.attempts.end(), [&](const tutor::Attempt& a) {
            return a.student == read.attempts.front().student;
        });
        // all_of is true for an empty list too, so the second test is what keeps front() from
        // being called on one.
        if (oneStudent && !read.attempts.empty()) {
            // Copied out first, because the same statement that passes the name also moves the
            // attempts it lives in.
            std::string name = read.attempts.front().student;
            p.students.push_back(studentOf(std::move(name), historyName, std::move(read.attempts)));
            continue;
        }
        std::vector<std::pair<std::string, std::vector<tutor::Attempt>>> byStudent;
        for (tutor::Attempt& a : read.attempts) {
            // Tries the student of the previous attempt before searching the list, since one
            // student's attempts tend to follow one another.
            auto it = !byStudent.empty() && byStudent.back().first == a.student
                          ? byStudent.end() - 1
                          : std::find_if(byStudent.begin(), byStudent.end(), [&](const auto& s) { return s.first == a.student; });
            // Adding a student may move the whole list, so the iterator is taken anew from insert.
            if (it == byStudent.end()) it = byStudent.insert(byStudent.end(), {a.student, {}});
            it->second.push_back(std::move(a));
        }
        for (auto& [name, attempts] : byStudent) p.students.push_back(studentOf(name, historyName, std::move(attempts)));
    }
    // Fewest types mastered first, then the lowest mean, then the name: with 2 mastered, a mean of
    // 0.31 comes before 0.40, and both come before anyone with 3.
    std::stable_sort(p.students.begin(), p.students.end(), [](const StudentProgress& a, const StudentProgress& b) {
        if (a.mastered != b.mastered) return a.mastered < b.mastered;
        if (a.meanMastery != b.meanMastery) return a.meanMastery < b.meanMastery;
        return nameBefore(a, b);
    });
    p.items = itemsOf(p.students);
    return p;
}

// The pointers lead into progress.students and hold only while `progress` lives and that list is
// unchanged; the need order there is left alone.
std::vector<const StudentProgress*> byName(const ClassProgress& progress) {
    std::vector<const StudentProgress*> out;
    for (const StudentProgress& s : progress.students) out.push_back(&s);
    std::stable_sort(out.begin(), out.end(), [](const StudentProgress* a, const StudentProgress* b) { return nameBefore(*a, *b); });
    return out;
}

// Gives one line, and a second only when something could not be read, such as "2 history lines and
// 1 history file".
std::vector<std::string> progressSummary(const ClassProgress& p) {
    std::vector<std::string> lines{fitted(" " + std::to_string(p.students.size()) + " students, " +
                                          std::to_string(p.historyFiles) + " history files, " +
                                          std::to_string(p.attempts) + " problems worked")};
    auto count = [](size_t n, const std::string& what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); };
    std::string unread;
    if (p.unreadableLines > 0) unread = count(p.unreadableLines, "history line");
    if (!p.skipped.empty()) unread += (unread.empty() ? "" : " and ") + count(p.skipped.size(), "history file");
    if (!unread.empty()) lines.push_back(fitted(" " + unread + " could not be read, listed under the grid"));
    return lines;
}

std::vector<ProgressSection> progressSections(const ClassProgress& progress, ProgressView view) {
    switch (view) {
    case ProgressView::Mastery: {
        std::vector<ProgressSection> sections{masterySection(progress), legendSection()};
        ProgressSection problems = unreadableSection(progress);
        if (!problems.rows.empty()) sections.push_back(std::move(problems));
        return sections;
    }
    case ProgressView::Weeks: return {weeksSection(progress)};
    case ProgressView::Items: return {itemsSection(progress)};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::vector<std::string> progressLines(const ClassProgress& progress, ProgressView view) {
    std::vector<std::string> lines = progressSummary(progress);
    lines.emplace_back();
    for (const ProgressSection& s : progressSections(progress, view)) {
        lines.insert(lines.end(), s.heading.begin(), s.heading.end());
        lines.insert(lines.end(), s.rows.begin(), s.rows.end());
    }
    return lines;
}

std::vector<std::vector<std::string>> progressPages(const ClassProgress& progress, const std::string& date) {
    // The summary goes in as a section without a heading, so the loop below places it like any
    // other.
    std::vector<ProgressSection> sections{{{}, progressSummary(progress)}};
    for (ProgressView view : {ProgressView::Mastery, ProgressView::Weeks, ProgressView::Items})
        for (ProgressSection& s : progressSections(progress, view)) {
            // A blank line before each section that has a heading of its own.
            if (!s.heading.empty()) s.heading.insert(s.heading.begin(), "");
            sections.push_back(std::move(s));
        }
    // The three lines taken off are the title, the folder and the blank put on top of each page
    // below; a change there has to be made here too.
    const size_t room = pageLines - 3;
    // The bodies first; the titles, which give the page count, after.
    std::vector<std::vector<std::string>> bodies(1);
    for (const ProgressSection& s : sections) {
        // The mastery heading is five lines with its blank, so with a first row it asks for six
        // free lines; with fewer it moves to the next page instead of standing alone at the foot.
        auto heading = s.heading;
        // At the top of a page the blank before the heading goes.
        auto headingAtTop = [&] {
            return !heading.empty() && heading.front().empty() ? std::vector<std::string>(heading.begin() + 1, heading.end())
                                                               : heading;
        };
        // A heading starts on a new page unless its first row fits under it.
        if (!heading.empty() && bodies.back().size() + heading.size() + 1 > room && !bodies.back().empty())
            bodies.emplace_back();
        const auto& first = bodies.back().empty() ? headingAtTop() : heading;
        bodies.back().insert(bodies.back().end(), first.begin(), first.end());
        for (const std::string& row : s.rows) {
            // A full page is closed only when another row is waiting, so no page is left with a
            // heading and nothing under it. The new page repeats the section's heading.
            if (bodies.back().size() >= room) {
                bodies.emplace_back();
                const auto top = headingAtTop();
                bodies.back().insert(bodies.back().end(), top.begin(), top.end());
                if (row.empty()) continue;  // no blank right under a heading or at a page's top
            }
            bodies.back().push_back(row);
        }
    }
    std::vector<std::vector<std::string>> pages;
    for (size_t n = 0; n < bodies.size(); ++n) {
        std::vector<std::string> page{" MERIDOX CLASS PROGRESS   " + date + "   page " + std::to_string(n + 1) + " of " +
                                          std::to_string(bodies.size()),
                                      " " + progress.folder.substr(0, lineWidth - 1), ""};
        for (std::string line : bodies[n]) {
            // For a line of blanks the search finds nothing and returns npos; adding 1 wraps it to
            // 0, so the whole line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
            page.push_back(std::move(line));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string attemptsCsv(const ClassProgress& progress) {
    std::string out;
    // Seventeen columns; the rows built below must keep the same number and order.
    appendCsvRow(out, {"Student", "File", "When", "Session", "Area", "Type", "Result", "Right at try", "Seconds",
                       "Away seconds", "Hints", "Right answer", "Try 1", "Try 2", "Try 3", "Problem", "Solution"});
    for (const StudentProgress* s : byName(progress)) {
        const std::string file = fileText(s->fileName);
        for (const tutor::Attempt& a : s->attempts) {
            std::string solution = a.solution;
            // 0x1F separates the parts of a solution in the history; in the cell they become
            // lines.
            std::replace(solution.begin(), solution.end(), '\x1f', '\n');
            std::vector<std::string> row{s->name, file, a.when, a.session, areaShortName(a.category),
                                         std::to_string(a.type), resultText(a),
                                         a.rightAtTry > 0 ? std::to_string(a.rightAtTry) : "",
                                         std::to_string(a.seconds), std::to_string(a.awaySeconds),
                                         std::to_string(a.hints), a.key};
            // Fills three cells however many answers there are, because a shorter row would shift
            // the problem and solution under the wrong headings.
            for (size_t n = 0; n < 3; ++n) row.push_back(n < a.typed.size() ? a.typed[n] : "");
            row.push_back(a.statement);
            row.push_back(solution);
            appendCsvRow(out, row);
        }
    }
    return out;
}

// Writes a row for each type of each student, unworked types included, by name rather than by
// need.
std::string masteryCsv(const ClassProgress& progress) {
    std::string out;
    appendCsvRow(out, {"Student", "File", "Area", "Type", "Worked", "Right at first try", "Percent right at first try",
                       "Mastery", "State", "Minutes"});
    for (const StudentProgress* s : byName(progress)) {
        const std::string file = fileText(s->fileName);
        for (const tutor::TypeProgress& t : s->types) {
            char mastery[16];
            // Four decimals keep apart estimates that the grid rounds together: 0.9731 and 0.9689
            // both show there as 97%.
            std::snprintf(mastery, sizeof mastery, "%.4f", static_cast<double>(t.mastery));
            // The percentage stays empty for a type not worked, since a 0 would read as every
            // first try wrong.
            appendCsvRow(out, {s->name, file, areaShortName(t.category), std::to_string(t.type), std::to_string(t.worked),
                               std::to_string(t.firstTryRight), t.worked > 0 ? percentText(t.firstTryRight, t.worked) : "",
                               mastery, stateText(t), std::to_string(minutesOf(t.seconds))});
        }
    }
    return out;
}

}  // namespace launcher::teacher
