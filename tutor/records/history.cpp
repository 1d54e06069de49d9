/*
 * Turns attempts into lines of tab-separated, escaped text and back, and derives the name of the
 * file that holds them. On the way out, historyLine escapes each field and then joins them, so a
 * raw TAB stands only between fields and a raw LF only at the end. On the way back, readHistory
 * cuts the text at LF and parseHistoryLine cuts each line at TAB, undoes the escapes and checks
 * ranges. A line that fails a check costs only itself: the reader notes its number and goes on.
 * The functions share no state, but writer and reader must agree on field order.
 */
#include "tutor/records/history.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdio>

#include "tutor/problems/generators.hpp"
#include "tutor/records/file_names.hpp"

namespace tutor {

namespace {

constexpr char unitSeparator = '\x1f';
// Sizes the writer's array and the reader's alike. The reader takes no other count, so changing it
// makes every line already written unreadable under the same tag.
constexpr std::size_t fieldCount = 14;

// The backslash has to be escaped with the rest: otherwise a typed backslash followed by "t" would
// read back as a TAB.
void appendEscaped(std::string& out, std::string_view field) {
    for (const char ch : field) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
}

// The strict inverse of appendEscaped: a backslash before any other letter, or at the end of the
// field, gives nullopt rather than a guess.
std::optional<std::string> unescaped(std::string_view field) {
    // Most fields hold no escape: copied whole.
    if (field.find('\\') == std::string_view::npos) return std::string(field);
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Steps onto the character after the backslash; the bound must be tested before that
        // character is read.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Gives one part more than there are separators, so an empty text yields one empty part, not none.
// The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing
// past U+10FFFF.
bool isUtf8(std::string_view s) {
    // The loop header has no increment: each branch moves i past exactly what it has checked.
    for (std::size_t i = 0; i < s.size();) {
        // Eight ASCII bytes at a time: most of a line is ASCII.
        if (std::uint64_t word; i + 8 <= s.size() && (std::memcpy(&word, s.data() + i, 8), (word & 0x8080808080808080u) == 0)) {
            // No byte of the eight has its top bit set, so each is a whole character. The mask is
            // the same for every byte, so byte order does not matter, and memcpy allows any
            // alignment.
            i += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms and F5 upward only values past U+10FFFF, so
        // they fall through to the refusal, as does a stray continuation byte.
        if (b >= 0xC2 && b <= 0xDF) extra = 1, c = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) extra = 2, c = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) extra = 3, c = b & 0x07;
        else return false;
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as
            // 0x20AC.
            c = (c << 6) | (n & 0x3F);
        }
        if ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) || c > 0x10FFFF ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Digits only, no sign, within [low, high].
std::optional<int> number(std::string_view s, int low, int high) {
    // Nine digits at most always fit an int, so the conversion cannot overflow. Leading zeros are
    // accepted, which isDateTime needs for parts such as "08".
    if (s.empty() || s.size() > 9) return std::nullopt;
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops quietly at the first character it cannot use, so the end is compared too
    // ("12x" is refused). It also takes a minus sign, and "-0" would otherwise pass a range that
    // starts at 0.
    if (ec != std::errc{} || end != s.data() + s.size() || s[0] == '-' || s[0] == '+') return std::nullopt;
    if (v < low || v > high) return std::nullopt;
    return v;
}

// "YYYY-MM-DD HH:MM:SS", digits where digits go and the month, day and clock in range.
bool isDateTime(std::string_view s) {
    // A '0' here stands for any digit; every other character must match as it is.
    static constexpr std::string_view form = "0000-00-00 00:00:00";
    if (s.size() != form.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (form[i] == '0' ? (s[i] < '0' || s[i] > '9') : s[i] != form[i]) return false;
    }
    // The day is not checked against its month: "2023-02-31 10:00:00" passes. Such an attempt
    // still counts in progressByType, but mondayOf gives no date for it, so lastWeeks leaves it
    // out.
    return number(s.substr(5, 2), 1, 12) && number(s.substr(8, 2), 1, 31) && number(s.substr(11, 2), 0, 23) &&
           number(s.substr(14, 2), 0, 59) && number(s.substr(17, 2), 0, 60);
}

// The largest value that number() can read with its nine digits.
constexpr int maxSeconds = 999999999;

}  // namespace

// The zero padding gives the fixed width that isDateTime insists on when the line is read back.
std::string historyTime(const common::ClockReading& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", r.year, r.month, r.day, r.hour, r.minute,
                  r.second);
    return text;
}

// The extension is matched with its capitals, so "smith.zor" gives "smith.zor.HIS".
std::string historyFileName(const std::string& scoreFileName) {
    if (endsWith(scoreFileName, scoreExtension))
        return scoreFileName.substr(0, scoreFileName.size() - scoreExtension.size()) + historyExtension;
    return scoreFileName + historyExtension;
}

// The order of this list is the file format: parseHistoryLine picks the fields by the same
// positions, 0 to 13. Ranges are not checked here, so a value outside them makes a line that the
// reader refuses.
std::string historyLine(const Attempt& a) {
    const std::string fields[fieldCount] = {
        "A1",
        a.when,
        a.session,
        a.student,
        std::to_string(a.category),
        std::to_string(a.type),
        std::to_string(a.rightAtTry),
        std::to_string(a.seconds),
        std::to_string(a.awaySeconds),
        std::to_string(a.hints),
        a.key,
        joined(a.typed, unitSeparator),
        a.statement,
        a.solution,
    };
    std::string line;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        if (i > 0) line += '\t';
        appendEscaped(line, fields[i]);
    }
    line += '\n';
    return line;
}

// Cuts at raw TABs first and undoes escapes afterwards; the other way round, a TAB inside a
// statement would become a field boundary.
std::optional<Attempt> parseHistoryLine(std::string_view line) {
    // The fields in place, without a list on the heap: a history holds many lines.
    std::array<std::string_view, fieldCount> raw;
    std::size_t count = 0;
    for (std::string_view rest = line;;) {
        // Refuses a fifteenth field before it could be stored past the end of the array.
        if (count == fieldCount) return std::nullopt;
        const auto at = rest.find('\t');
        raw[count++] = rest.substr(0, at);
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    // Checking the line while still escaped is enough: undoing an escape swaps ASCII for ASCII and
    // cannot break a UTF-8 sequence.
    if (count != fieldCount || raw[0] != "A1" || !isUtf8(line)) return std::nullopt;
    std::array<std::string, fieldCount> f;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        auto text = unescaped(raw[i]);
        if (!text) return std::nullopt;
        f[i] = std::move(*text);
    }
    Attempt a;
    a.when = std::move(f[1]);
    a.session = std::move(f[2]);
    a.student = std::move(f[3]);
    const auto category = number(f[4], 1, categoryCount);
    // The category must pass first, because it is the index into the table that gives the highest
    // type.
    const auto type = category ? number(f[5], 1, generatedTypeCount[static_cast<std::size_t>(*category)]) : std::nullopt;
    const auto result = number(f[6], 0, 3);
    const auto seconds = number(f[7], 0, maxSeconds);
    const auto away = number(f[8], 0, maxSeconds);
    const auto hints = number(f[9], 0, 2);
    // All the numbers are tested here, before any of them is dereferenced below.
    if (!isDateTime(a.when) || !isDateTime(a.session) || !category || !type || !result || !seconds || !away ||
        !hints)
        return std::nullopt;
    a.category = *category;
    a.type = *type;
    a.rightAtTry = *result;
    a.seconds = *seconds;
    a.awaySeconds = *away;
    a.hints = *hints;
    a.key = std::move(f[10]);
    for (const auto typed : split(f[11], unitSeparator)) a.typed.emplace_back(typed);
    // One answer per try: right at try r took r answers, a miss took all three.
    if (a.typed.size() != static_cast<std::size_t>(a.rightAtTry == 0 ? 3 : a.rightAtTry)) return std::nullopt;
    a.statement = std::move(f[12]);
    a.solution = std::move(f[13]);
    return a;
}

HistoryRead readHistory(std::string_view text) {
    HistoryRead read;
    std::size_t lines = 0;
    // Counts the line ends so that the list is allocated once; the one added covers a last line
    // without LF.
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lines;
    read.attempts.reserve(lines + 1);
    int number = 0;
    while (!text.empty()) {
        // Counted before parsing, so bad lines keep their place in the file. An empty line between
        // others counts as bad, while the LF that ends the text starts no further line.
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Fields never hold a raw CR, so one before the LF is a line end an editor added.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto a = parseHistoryLine(line)) read.attempts.push_back(std::move(*a));
        else read.badLines.push_back(number);
    }
    return read;
}

}  // namespace tutor
