/*
 * Converts between what a course holds and what the tutor works with: a name is split into first
 * and last, the score table is summed into totals, and a score file becomes one printable text and
 * back. appendEscaped and unescaped mirror each other and share isEscaped, so a change to the
 * escaped set reaches both directions at once. The functions only read the Tutor they are given.
 */
#include "tutor/course_link.hpp"

#include <cstdio>

#include "common/values.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/state.hpp"

namespace tutor {

namespace {

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

constexpr std::string_view keptTag = "MX1|";

bool isEscaped(unsigned char c) { return c < 32 || c > 126 || c == '%' || c == '~' || c == '|'; }

// A CR LF pair shrinks to one character, while a lone CR or LF takes three: "5%" followed by CR LF
// becomes "5%25~".
void appendEscaped(std::string& out, std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Where char is signed, a byte above 127 would be negative without this cast, and c >> 4
        // would index outside digits.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += '~';
            ++i;
        } else if (isEscaped(c)) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of an escaped text; nullopt at anything appendEscaped does not write.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '~') {
            out += "\r\n";
        } else if (c == '%') {
            // Both digits must lie inside the text: a "%" at index 5 needs a size of at least 8.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            const auto byte = static_cast<unsigned char>(high * 16 + low);
            // A byte that is written plainly is refused in escaped form, so "%41" for "A" fails.
            if (!isEscaped(byte)) return std::nullopt;
            out += static_cast<char>(byte);
            i += 2;
        } else if (isEscaped(c)) {
            return std::nullopt;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool isPlainScoreFileName(std::string_view name) {
    // front() needs a name that is not empty; the extension test before it sees to that as long as
    // scoreExtension has characters.
    if (name.size() > 64 || !endsWith(name, scoreExtension) || name.front() == '.') return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32 || c == '/' || c == '\\') return false;
    return true;
}

}  // namespace

CourseName splitCourseName(std::string_view name) {
    name = trimmed(name);
    const size_t comma = name.find(',');
    if (comma != std::string_view::npos)
        return {std::string(trimmed(name.substr(comma + 1))), std::string(trimmed(name.substr(0, comma)))};
    const size_t blank = name.rfind(' ');
    if (blank == std::string_view::npos) return {std::string(name), {}};
    // The whole name was trimmed above, so a word follows the last blank; the part before it may
    // still end in blanks. "Jane Ann Doe" gives "Jane Ann" and "Doe".
    return {std::string(trimmed(name.substr(0, blank))), std::string(name.substr(blank + 1))};
}

namespace {

struct Counts {
    float right = 0, wrong = 0;
};

Counts countsOf(const Tutor& t) {
    common::Wide right = 0, wrong = 0;
    for (size_t k = 1; k <= categoryCount; ++k)
        for (size_t i = 1; i <= static_cast<size_t>(t.categories.typeCount[k]); ++i) {
            right += t.scores.rightCount[k][i];
            wrong += t.scores.wrongCount[k][i];
        }
    return {common::store(right), common::store(wrong)};
}

}  // namespace

float overallPercentRight(const Tutor& t) {
    const Counts c = countsOf(t);
    return scorePercent(c.right, c.wrong);
}

float problemsCounted(const Tutor& t) {
    const Counts c = countsOf(t);
    return common::store(common::Wide{c.right} + c.wrong);
}

// One right or wrong answer in any type makes an area worked; when no area is offered the result
// is true.
bool everyOfferedAreaWorked(const Tutor& t) {
    for (int k = 1; k <= categoryCount; ++k) {
        if (!t.classSettings.isOffered(k)) continue;
        const auto c = static_cast<size_t>(k);
        bool worked = false;
        for (int i = 1; i <= t.categories.typeCount[c]; ++i)
            if (t.scores.rightCount[c][static_cast<size_t>(i)] > 0 || t.scores.wrongCount[c][static_cast<size_t>(i)] > 0)
                worked = true;
        if (!worked) return false;
    }
    return true;
}

std::string encodeKeptScores(const KeptScores& kept) {
    std::string text(keptTag);
    appendEscaped(text, kept.fileName);
    text += '|';
    appendEscaped(text, kept.bytes);
    return text;
}

std::optional<KeptScores> decodeKeptScores(std::string_view text) {
    if (text.substr(0, keptTag.size()) != keptTag) return std::nullopt;
    text.remove_prefix(keptTag.size());
    // The first bar ends the name, because bars inside the name are written "%7C"; a further bar
    // in the body makes unescaped fail.
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    auto name = unescaped(text.substr(0, bar));
    auto bytes = unescaped(text.substr(bar + 1));
    if (!name || !bytes || !isPlainScoreFileName(*name)) return std::nullopt;
    return KeptScores{std::move(*name), std::move(*bytes)};
}

std::string keptScoresFileName(const std::string& scoreFileName) {
    return scoreFileName.empty() ? "COURSE.ZOR" : scoreFileName;
}

}  // namespace tutor
