/*
 * Reads the bytes of a score file into a ScoreRecord and refuses the whole file at the first line
 * that does not fit. parseScoreFile takes the lines in the order writeScores puts them: name,
 * date, time, then for each category its type count and three numbers per type. Each reader takes
 * exactly one line from the shared Lines cursor, so the order of the calls is the file format. The
 * record is returned only once everything has passed, which lets loadScores leave the current
 * results alone until then.
 */
#include "tutor/records/score_parse.hpp"

#include <cmath>
#include <vector>

#include "common/console/console.hpp"
#include "common/errors.hpp"
#include "common/values.hpp"

namespace tutor {

namespace {

// Raised for content that does not fit; running out of lines raises inputPastEnd instead.
constexpr int malformed = common::err::typeMismatch;
// The longest name the name entry makes: a first and a last name of 255 characters each.
constexpr size_t longestName = common::maxLineLength + 1 + common::maxLineLength;
// Counts this large were written in the exponent form, rounded to seven digits, so the
// percent kept with them may be one off the percent of the rounded counts.
constexpr float roundedCounts = 1e7f;

// The lines and a cursor over them. They are views into the bytes given, which must stay alive
// while lines are taken.
struct Lines {
    std::vector<std::string_view> lines;
    size_t next = 0;

    // Accepts LF with or without a CR before it; a line end at the very end adds no empty line.
    explicit Lines(std::string_view bytes) {
        while (!bytes.empty()) {
            size_t end = bytes.find('\n');
            std::string_view line = bytes.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back(line);
            bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        }
    }
    // The cursor already stands one past the line taken last, which makes it that line's number
    // counted from 1.
    int number() const { return static_cast<int>(next); }  // of the line taken last
    std::string_view take() {
        if (next >= lines.size())
            common::raiseError(common::err::inputPastEnd, "the file ends at line " + std::to_string(next + 1));
        return lines[next++];
    }
};

// Call it after taking the line at fault, since the message gives the number of the line taken
// last.
[[noreturn]] void refuse(const Lines& in, const std::string& reason) {
    common::raiseError(malformed, "line " + std::to_string(in.number()) + ": " + reason);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text is not a number, which is also what makes isNumberText refuse "5." with nothing
// after its point.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Whether a text has the number text form the tutor writes for a value that is not
// negative: digits, ".digits" or "digits.digits", or a digit, optional ".digits" and an
// exponent "E+dd" or "E-dd".
bool isNumberText(std::string_view s) {
    size_t e = s.find('E');
    std::string_view mantissa = s.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view exponent = s.substr(e + 1);
        // The sign and at least two digits are required: "1E+07" passes, "1E7" does not.
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') || !allDigits(exponent.substr(1)))
            return false;
        // With an exponent the mantissa must start with a digit, so ".5E+01" is refused although
        // ".5" alone has a valid form.
        if (mantissa.empty() || !isDigit(mantissa[0])) return false;
    }
    size_t point = mantissa.find('.');
    if (point == std::string_view::npos) return allDigits(mantissa);
    std::string_view whole = mantissa.substr(0, point);
    return (whole.empty() || allDigits(whole)) && allDigits(mantissa.substr(point + 1));
}

// Takes one line as a whole number from 0 to largest. The form is checked before the conversion,
// so readNumber sees only the forms that isNumberText accepts.
float countValue(Lines& in, float largest, const char* what) {
    std::string_view text = trimmed(in.take());
    if (text.empty()) refuse(in, std::string("no ") + what);
    if (text[0] == '-') refuse(in, std::string("a negative ") + what);
    if (!isNumberText(text)) refuse(in, std::string("a ") + what + " that is not a number");
    const double value = common::readNumber(text);
    // Judged by value, not by spelling: "1.5E+01" is 15 and passes, "2.5" does not.
    if (value != std::floor(value)) refuse(in, std::string("a ") + what + " that is not a whole number");
    if (value > largest) refuse(in, std::string("a ") + what + " too large");
    return static_cast<float>(value);
}

bool hasControl(std::string_view s) {
    for (char c : s) {
        // Without the cast, bytes above 127 would be negative where char is signed and count as
        // control characters, so names with code page 437 letters would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) return true;
    }
    return false;
}

// The name line: between double quotes, or as it stands after any leading blanks.
std::string nameValue(Lines& in) {
    std::string_view line = in.take();
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    // Only leading blanks are dropped from an unquoted name; blanks at its end stay part of it.
    std::string_view name = line;
    if (!line.empty() && line.front() == '"') {
        // The first quote after the opening one closes the name, because nameItem turns quotes
        // inside a quoted name into apostrophes.
        size_t close = line.find('"', 1);
        if (close == std::string_view::npos) refuse(in, "a name without its closing quote");
        if (!trimmed(line.substr(close + 1)).empty()) refuse(in, "text after the quoted name");
        // Blanks inside the quotes are kept, which is how a name with leading blanks survives a
        // save and a load.
        name = line.substr(1, close - 1);
    } else if (line.find(',') != std::string_view::npos) {
        refuse(in, "a comma in a name that is not quoted");
    }
    if (hasControl(name)) refuse(in, "a control character in the name");
    if (name.size() > longestName) refuse(in, "a name too long");
    return std::string(name);
}

// Checks nothing itself: both characters must already be known to be digits.
int twoDigitValue(std::string_view s, size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); }

// The days of a month of the Gregorian calendar.
int daysIn(int month, int year) {
    // Indexed by month - 1, so the month must be from 1 to 12; dateValue tests that earlier in the
    // same condition.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// "MM-DD-YYYY", a day of the calendar (02-29 only in leap years).
std::string dateValue(Lines& in) {
    std::string_view s = trimmed(in.take());
    // The length comes first, so the positions read after it exist.
    bool form = s.size() == 10 && s[2] == '-' && s[5] == '-' && allDigits(s.substr(0, 2)) &&
                allDigits(s.substr(3, 2)) && allDigits(s.substr(6, 4));
    if (!form) refuse(in, "a date not in the form MM-DD-YYYY");
    const int month = twoDigitValue(s, 0), day = twoDigitValue(s, 3);
    const int year = twoDigitValue(s, 6) * 100 + twoDigitValue(s, 8);
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year)) refuse(in, "a date that does not exist");
    return std::string(s);
}

// "HH:MM:SS" on the 24-hour clock; 24:00:00 is the last half second before midnight
// rounded up.
std::string timeValue(Lines& in) {
    std::string_view s = trimmed(in.take());
    bool form = s.size() == 8 && s[2] == ':' && s[5] == ':' && allDigits(s.substr(0, 2)) &&
                allDigits(s.substr(3, 2)) && allDigits(s.substr(6, 2));
    if (!form) refuse(in, "a time not in the form HH:MM:SS");
    const int hour = twoDigitValue(s, 0), minute = twoDigitValue(s, 3), second = twoDigitValue(s, 6);
    // Hour 24 is accepted only in this one form; 24:00:01 is refused.
    const bool midnight = hour == 24 && minute == 0 && second == 0;
    if (!midnight && (hour > 23 || minute > 59 || second > 59)) refuse(in, "a time that does not exist");
    return std::string(s);
}

}  // namespace

// Rounds halves up: 1 right and 7 wrong is 12.5 and gives 13. The parser compares the percent in a
// file with this result, so a change in the rounding would make it refuse files saved before.
float scorePercent(float right, float wrong) {
    const common::Wide sum = common::Wide{right} + common::Wide{wrong};
    // A type without answers has 0 percent, and the division by zero is avoided.
    if (sum == 0) return 0;
    const common::Wide percent = common::divide(common::Wide{right}, sum) * 100;
    return common::store(common::floorOf(percent + 0.5L));
}

ScoreRecord parseScoreFile(std::string_view bytes) {
    // Checked before the line list is built, which bounds the work for an oversized input.
    if (bytes.size() > longestScoreFile) common::raiseError(malformed, "too long for a score file");
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become the first bytes of the name and could hide an opening
    // quote.
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) bytes.remove_prefix(byteOrderMark.size());

    Lines in(bytes);
    ScoreRecord r;
    r.fullName = nameValue(in);
    r.scoreDate = dateValue(in);
    r.scoreTime = timeValue(in);
    // Categories and types count from 1, as in the tables of the tutor's scores.
    for (size_t k = 1; k <= categoryCount; ++k) {
        const float types = countValue(in, maxTypes, "type count");
        // The count must equal the tutor's own, so a number from the file never sets how far the
        // loop below runs.
        if (types != static_cast<float>(generatedTypeCount[k]))
            refuse(in, "a type count of " + std::to_string(static_cast<int>(types)) + " where the area has " +
                           std::to_string(generatedTypeCount[k]));
        r.typeCount[k] = generatedTypeCount[k];
        for (size_t i = 1; i <= static_cast<size_t>(r.typeCount[k]); ++i) {
            const float right = countValue(in, largestScoreCount, "right count");
            const float wrong = countValue(in, largestScoreCount, "wrong count");
            const float percent = countValue(in, 100, "percent");
            // The percent is worked out again from the counts: 2 right and 1 wrong must come with
            // 67, and 66 is refused.
            const float expected = scorePercent(right, wrong);
            const bool rounded = right + wrong >= roundedCounts;
            if (percent != expected && !(rounded && std::fabs(percent - expected) <= 1))
                refuse(in, "a percent that does not match its counts");
            r.rightCount[k][i] = right;
            r.wrongCount[k][i] = wrong;
            r.percentRight[k][i] = percent;
        }
    }
    // Blank lines at the end are tolerated. Each is taken through the cursor, so a refusal names
    // the line that holds the extra text.
    while (in.next < in.lines.size())
        if (!trimmed(in.take()).empty()) refuse(in, "text after the last percent");
    return r;
}

}  // namespace tutor
