/*
 * Turns the class settings text into a ClassSettings value and back, and derives each student's
 * starting random state from name, class number and area. parseClassSettings cuts the text into
 * lines and passes each to takeLine, which stores a value only if its converter accepts it;
 * refused lines are gathered with a number and a reason. formatClassSettings writes the standard
 * text, and its longer form puts refused lines and the teacher's notes back, so a rewrite does not
 * lose them. Both directions share the setting indexes 0 to 6, and the parser calls the formatter
 * to learn which notes are the tutor's own.
 */
#include "tutor/records/class_settings.hpp"

#include <algorithm>
#include <set>
#include <charconv>
#include <utility>
#include <cmath>
#include <optional>

#include "common/console/cp437.hpp"
#include "common/errors.hpp"
#include "common/values.hpp"
#include "tutor/problems/areas.hpp"
#include "tutor/problems/number_limits.hpp"

namespace tutor {

namespace {

constexpr size_t largestSettingsFile = 64 * 1024;

// Strips blanks and tabs only, so a carriage return has to be removed beforehand. The result views
// the argument's own storage and must not outlive it; a text of nothing but blanks gives an empty
// view.
std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Raises ASCII letters only and leaves other bytes as they are. Keys and values pass through here
// before they are compared, which is why the words in the tables and converters below are spelled
// in capitals.
std::string upper(std::string_view s) {
    std::string u(s);
    for (char& ch : u)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return u;
}

std::optional<bool> yesNo(const std::string& v) {
    if (v == "YES") return true;
    if (v == "NO") return false;
    return std::nullopt;
}

// A decimal number that fills the whole text.
std::optional<double> wholeNumberText(const std::string& v) {
    auto value = common::decimalOf(v);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The starting seed: a number the seed prompt accepts and single precision can hold.
std::optional<float> seedValue(const std::string& v) {
    auto value = wholeNumberText(v);
    if (!value || !(*value > 0)) return std::nullopt;
    // Checked again after narrowing: a positive double too small for single precision becomes 0
    // here, and a seed of 0 must not get through.
    const auto f = static_cast<float>(*value);
    if (!std::isfinite(f) || !(f > 0)) return std::nullopt;
    return f;
}

std::optional<float> signValue(const std::string& v) {
    if (v == "POSITIVE") return 0.0f;
    if (v == "BOTH") return 1.0f;
    return std::nullopt;
}

// The order carries the value: index minus 2 is the power of ten, so HUNDREDTHS at 0 gives -2 and
// TENS at 3 gives 1. formatClassSettings goes the other way with power + 2.
const std::array<const char*, 4> powerWords = {"HUNDREDTHS", "TENTHS", "ONES", "TENS"};

std::optional<float> powerValue(const std::string& v) {
    for (size_t i = 0; i < powerWords.size(); ++i)
        if (v == powerWords[i]) return static_cast<float>(static_cast<int>(i) - 2);
    return std::nullopt;
}

// Takes ALL, or a list of areas parted by any run of blanks, tabs and commas. One word that
// categoryOf does not know refuses the whole list and is handed back through `unknown`; a list
// without a single word is refused too, with `unknown` left untouched. Naming an area twice does
// no harm.
std::optional<std::array<bool, categoryCount + 1>> areasValue(const std::string& v, std::string* unknown = nullptr) {
    std::array<bool, categoryCount + 1> offered{};
    if (v == "ALL") return ClassSettings::allAreasOffered();
    bool any = false;
    size_t i = 0;
    while (i < v.size()) {
        const size_t start = v.find_first_not_of(" \t,", i);
        if (start == std::string::npos) break;
        size_t end = v.find_first_of(" \t,", start);
        if (end == std::string::npos) end = v.size();
        const std::string word = v.substr(start, end - start);
        const int area = categoryOf(word);
        if (area == 0) {
            if (unknown) *unknown = word;
            return std::nullopt;
        }
        offered[static_cast<size_t>(area)] = true;
        any = true;
        // `end` is on a separator or at the end of the text, so the next search starts past this
        // word and the loop always moves on.
        i = end;
    }
    if (!any) return std::nullopt;
    return offered;
}

std::optional<long> classNumberValue(const std::string& v) {
    long n = 0;
    const char* end = v.data() + v.size();
    auto [ptr, ec] = std::from_chars(v.data(), end, n);
    // from_chars skips no blanks and takes no plus sign. An empty text or a number too large for
    // long sets `ec`, and trailing characters, as in 12A, leave `ptr` short of the end; all of
    // these are refused.
    if (ec != std::errc() || ptr != end || n < 0 || n > largestClassNumber) return std::nullopt;
    return n;
}

// The note the file is written with above a line the tutor leaves out.
constexpr std::string_view keptNote = "# The tutor leaves the next line out (";

// A key's position is the setting's index everywhere: in lineOf, in RefusedLine::setting, in the
// order of starting numbers and in the cases of takeLine. The list in takeLine must keep the same
// order.
const std::array<const char*, 7> settingKeys = {"SEED", "SIGN", "POWER", "STUDENT-MAY-CHANGE",
                                                "AREAS", "OWN-PROBLEMS", "CLASS-NUMBER"};

// The setting a line names, or -1.
int settingOf(std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return -1;
    const std::string key = upper(trimmed(line.substr(0, eq)));
    for (size_t i = 0; i < settingKeys.size(); ++i)
        if (key == settingKeys[i]) return static_cast<int>(i);
    return -1;
}

// Why a line that takeLine refused was refused.
std::string reasonOf(std::string_view line, const std::array<int, 7>& lineOf) {
    // The tests run in the same order as takeLine's refusals, so the reason given is the one that
    // stopped the line.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return "not of the form name = value";
    const int which = settingOf(line);
    if (which < 0) return "no setting of that name";
    if (lineOf[static_cast<size_t>(which)] != 0)
        return "given a second time (first on line " + std::to_string(lineOf[static_cast<size_t>(which)]) + ")";
    // Only the areas setting (index 4) can name the offending word; it appears in capitals because
    // the value was raised before the split.
    std::string unknown;
    if (which == 4 && !areasValue(upper(trimmed(line.substr(eq + 1))), &unknown) && !unknown.empty())
        return unknown + " is not an area";
    return "a value the tutor does not take";
}

// One "name = value" line into the settings; false when it is not understood.
// lineOf[setting] is the number of the line that gave it, 0 while none has.
bool takeLine(std::string_view line, int number, ClassSettings& s, std::array<int, 7>& lineOf) {
    // Only the first equals sign divides the line; a later one belongs to the value.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string key = upper(trimmed(line.substr(0, eq)));
    const std::string value = upper(trimmed(line.substr(eq + 1)));
    const std::array<const char*, 7> keys = {"SEED", "SIGN", "POWER", "STUDENT-MAY-CHANGE",
                                             "AREAS", "OWN-PROBLEMS", "CLASS-NUMBER"};
    size_t which = keys.size();
    for (size_t i = 0; i < keys.size(); ++i)
        if (key == keys[i]) which = i;
    // A setting given twice is reported: the teacher meant one of the two.
    if (which == keys.size() || lineOf[which] != 0) return false;
    bool good = false;
    switch (which) {
    case 0:
        if (auto f = seedValue(value)) s.start.numberSeed = *f, good = true;
        break;
    case 1:
        if (auto f = signValue(value)) s.start.signMode = *f, good = true;
        break;
    case 2:
        if (auto f = powerValue(value)) s.start.powerOfTen = *f, good = true;
        break;
    case 3:
        if (auto b = yesNo(value)) s.mayChange = *b, good = true;
        break;
    case 4:
        if (auto a = areasValue(value)) s.offered = *a, good = true;
        break;
    case 5:
        if (auto b = yesNo(value)) s.ownProblems = *b, good = true;
        break;
    case 6:
        if (auto n = classNumberValue(value)) s.classNumber = *n, good = true;
        break;
    }
    // Recorded only on success, so a line with a bad value does not use up its setting: a later
    // good line for the same setting still counts.
    if (good) lineOf[which] = number;
    return good;
}

// Bytes are compared unsigned, since code page 437 letters above 127 would be negative in a signed
// char and be taken for control characters.
bool printable(std::string_view line) {
    for (char ch : line)
        if (static_cast<unsigned char>(ch) < 32 && ch != '\t') return false;
    return true;
}

}  // namespace

bool ClassSettings::allOffered() const {
    for (int k = 1; k <= categoryCount; ++k)
        if (!isOffered(k)) return false;
    return true;
}

// Never stops at a bad line: whatever is not understood leaves its setting at the starting value
// and is listed in badLines and refused. An empty text gives the defaults with `found` set.
ClassSettingsReading parseClassSettings(std::string_view text) {
    // The notes the file is written with are not the teacher's own.
    static const std::set<std::string> ownNotes = [] {
        std::set<std::string> lines;
        // The default settings serve for any file, because no line starting with # in the standard
        // text depends on a setting's value. A note that did would be mistaken for the teacher's
        // on the next read and written twice.
        const std::string standard = formatClassSettings(ClassSettings{});
        for (size_t start = 0; start < standard.size();) {
            const size_t end = standard.find('\n', start);
            const std::string line = standard.substr(start, end - start);
            if (!line.empty() && line[0] == '#') lines.insert(line);
            start = end + 1;
        }
        return lines;
    }();
    ClassSettingsReading r;
    r.found = true;
    std::array<int, 7> lineOf{};
    int number = 0;
    size_t start = 0;
    // A byte-order mark left by an editor is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        // Blank lines and notes are counted as well, so that the number reported is the one an
        // editor shows.
        ++number;
        const std::string_view body = trimmed(line);
        if (body.empty()) continue;
        if (body[0] == '#') {
            // Both kinds of tutor's note are written afresh by formatClassSettings; keeping them
            // here would add another copy at every read and rewrite. The comparison is exact, so a
            // standard note the teacher has changed counts as the teacher's own.
            if (ownNotes.count(std::string(body)) == 0 && body.rfind(keptNote, 0) != 0) r.notes.emplace_back(body);
            continue;
        }
        if (!printable(body)) {
            r.badLines.push_back(number);
            r.refused.push_back({number, -1, std::string(body), "a control character"});
        } else if (const std::array<int, 7> before = lineOf; !takeLine(body, number, r.settings, lineOf)) {
            r.badLines.push_back(number);
            // A setting given again is kept apart from the one that counts.
            const int which = settingOf(body);
            // With -1 the repeated line goes to the end of a rewritten file; with its setting's
            // index it would take the place of the line that counted.
            const bool again = which >= 0 && before[static_cast<size_t>(which)] != 0;
            r.refused.push_back({number, again ? -1 : which, std::string(body), reasonOf(body, before)});
        }
    }
    // Starting numbers the tutor's prompts would refuse together (a seed that never gives
    // every problem with that sign and power of ten): the seed line is left out first, then
    // the power of ten's, then the sign's, until what is left works.
    const NumberSettings defaults;
    const std::array<std::pair<size_t, float NumberSettings::*>, 3> order = {
        {{0, &NumberSettings::numberSeed}, {2, &NumberSettings::powerOfTen}, {1, &NumberSettings::signMode}}};
    // A setting no line gave already has its default and is passed over. The refused entry carries
    // an empty text, so a rewrite does not put the old line back but writes the default value in
    // the setting's usual place.
    for (const auto& [setting, field] : order) {
        if (settingsWork(r.settings.start)) break;
        if (lineOf[setting] == 0) continue;
        r.settings.start.*field = defaults.*field;
        r.badLines.push_back(lineOf[setting]);
        r.refused.push_back({lineOf[setting], static_cast<int>(setting), "", "starting numbers that never give every problem"});
    }
    // The loop above adds its lines after the others and in its own order, so both lists are put
    // back in file order. No line number occurs twice in either list, since a line is either
    // refused when read or dropped later.
    std::sort(r.badLines.begin(), r.badLines.end());
    std::sort(r.refused.begin(), r.refused.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
    return r;
}

std::string formatClassSettings(const ClassSettings& s) {
    auto yes = [](bool b) { return b ? std::string("yes") : std::string("no"); };
    std::string areas;
    if (s.allOffered()) {
        areas = "all";
    } else {
        for (int k = 1; k <= categoryCount; ++k)
            if (s.isOffered(k)) {
                if (!areas.empty()) areas += ' ';
                areas += areaName(k);
            }
    }
    // A power outside -2 to 1 is written as ones, which also keeps the index into powerWords
    // within 0 to 3.
    const int power = static_cast<int>(s.start.powerOfTen);
    std::string powerWord = "ones";
    if (power >= -2 && power <= 1) {
        powerWord = powerWords[static_cast<size_t>(power + 2)];
        for (char& ch : powerWord) ch = static_cast<char>(ch - 'A' + 'a');
    }
    // The shortest text that reads back as the same float.
    const std::string seed = common::shortestDecimal(s.start.numberSeed);

    std::string out;
    out += "# MERIDOX class settings, read by VENTRIK when it starts in this folder.\n";
    out += "# One setting a line, as  name = value ; lines starting with # are notes.\n";
    out += "# A line the tutor does not understand is reported by its number at start\n";
    out += "# and left out; a setting left out keeps the tutor's own starting value.\n";
    out += "\n";
    out += "# The DIGITS: operands are built from whole numbers 1 to this (the tutor starts with 10).\n";
    out += "seed = " + seed + "\n";
    out += "# positive (positive numbers only) or both (positive and negative numbers).\n";
    out += std::string("sign = ") + (s.start.signMode == 1 ? "both" : "positive") + "\n";
    out += "# hundredths, tenths, ones (whole numbers) or tens.\n";
    out += "power = " + powerWord + "\n";
    out += "# yes: the student may change the seed, the sign and the power of ten; no: they stay.\n";
    out += "student-may-change = " + yes(s.mayChange) + "\n";
    // The area names five to a row.
    out += "# all, or the areas offered by name or number:";
    // A new row starts before areas 6, 11, 16 and so on; each row needs its own # to be read back
    // as a note.
    for (int k = 1; k <= categoryCount; ++k) out += (k % 5 == 1 && k > 1 ? "\n# " : " ") + areaName(k);
    out += " (1 to " + std::to_string(categoryCount) + ").\n";
    out += "areas = " + areas + "\n";
    out += "# no: every student gets the same problems in the same order. yes: each student's\n";
    out += "# problems start from a value made from the name typed at start and the class\n";
    out += "# number, so each student gets other problems and the same student the same again.\n";
    out += "own-problems = " + yes(s.ownProblems) + "\n";
    out += "# A whole number 0 to 999999; another number gives every student other problems.\n";
    out += "class-number = " + std::to_string(s.classNumber) + "\n";
    return out;
}

ClassSettingsReading readClassSettings(common::FileSystem& files) {
    std::string text;
    try {
        text = files.readFile(classSettingsFileName, largestSettingsFile);
    } catch (const common::ProgramError& e) {
        // A folder without the file is an ordinary case and gives a default reading; any other
        // error goes on to the caller.
        if (e.number() == common::err::fileNotFound) return {};
        throw;
    }
    if (text.size() > largestSettingsFile) {
        // Not a settings file a teacher wrote; nothing in it is used.
        ClassSettingsReading r;
        r.found = true;
        r.badLines.push_back(1);
        return r;
    }
    return parseClassSettings(text);
}

void writeClassSettings(common::FileSystem& files, const ClassSettings& settings) {
    writeClassSettings(files, settings, {}, {});
}

void writeClassSettings(common::FileSystem& files, const ClassSettings& settings,
                        const std::vector<RefusedLine>& keptLines, const std::vector<std::string>& notes) {
    auto writer = files.createFile(classSettingsFileName);
    writer->write(formatClassSettings(settings, keptLines, notes));
    // Reached only when the whole text has been formatted and written; an exception from either
    // step skips the commit.
    writer->commit();
}

// Works through the standard text line by line and swaps a setting's line for the teacher's
// refused one. With `sign = maybe` refused, the line `sign = positive` gives way to a note with
// the reason and then `sign = maybe`, which the next read refuses again in the same way.
std::string formatClassSettings(const ClassSettings& settings, const std::vector<RefusedLine>& keptLines,
                                const std::vector<std::string>& notes) {
    std::string out;
    const std::string standard = formatClassSettings(settings);
    for (size_t start = 0; start < standard.size();) {
        // Relies on every standard line ending in a line feed. Without one, `end` would be npos,
        // end + 1 would wrap to 0 and the loop would start over.
        const size_t end = standard.find('\n', start);
        const std::string line = standard.substr(start, end - start);
        start = end + 1;
        const int which = line.empty() || line[0] == '#' ? -1 : settingOf(line);
        bool replaced = false;
        for (const RefusedLine& k : keptLines)
            if (which >= 0 && k.setting == which && !k.text.empty()) {
                out += std::string(keptNote) + k.reason + "); it is kept as it was written.\n";
                out += k.text + "\n";
                replaced = true;
            }
        if (!replaced) out += line + "\n";
    }
    // Lines that name no setting, or one given again, at the end as they stood.
    for (const RefusedLine& k : keptLines)
        if (k.setting < 0 && !k.text.empty())
            out += std::string(keptNote) + k.reason + "); it is kept as it was written.\n" + k.text + "\n";
    if (!notes.empty()) {
        out += "\n";
        for (const std::string& note : notes) out += note + "\n";
    }
    return out;
}

// Brings different typings of a name to one key: outer blanks go, and an inner run of blanks and
// tabs becomes one space, so ` BETH   JILL ` gives `BETH JILL`. The space is added only when the
// next character comes.
std::string studentKeyName(std::string_view name) {
    std::string key;
    bool blank = false;
    for (char ch : trimmed(name)) {
        if (ch == ' ' || ch == '\t') {
            blank = true;
            continue;
        }
        if (blank) key += ' ';
        blank = false;
        key += static_cast<char>(common::cp437::toCapital(static_cast<std::uint8_t>(ch)));
    }
    return key;
}

// The same name, class number and area must give the same state on every run, so a change to the
// text hashed or to any mixing step gives every student other problems.
std::uint32_t studentRandomState(std::string_view name, long classNumber, int area) {
    // FNV-1a over the class number and the name, then folded to the source's 24 bits.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    // The colons keep the parts apart: class 7, key BETH and area 3 give `7:BETH:3`. Area 0 adds
    // nothing, leaving `7:BETH`.
    std::string text = std::to_string(classNumber) + ':' + studentKeyName(name);
    if (area != 0) text += ':' + std::to_string(area);
    for (char ch : text) mix(static_cast<unsigned char>(ch));
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // Bits 24 to 47 and 48 to 63 are folded onto the low 24 before the mask, so the upper bits
    // count too. The result lies between 0 and 16777215.
    return static_cast<std::uint32_t>((h ^ (h >> 24) ^ (h >> 48)) & 0xFFFFFFu);
}

}  // namespace tutor
