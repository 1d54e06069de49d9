// Class settings: a plain text file in the class folder that the teacher writes (from the
// launcher's TEACHER entry, or by hand) and the tutor reads at start. It gives the starting
// number settings, whether the student may change them, which areas are offered, and
// whether each student gets problems of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/devices.hpp"
#include "tutor/problems/operands.hpp"
#include "tutor/problems/problem_set.hpp"

namespace tutor {

inline const std::string classSettingsFileName = "CLASS.CFG";
inline constexpr long largestClassNumber = 999999;

struct ClassSettings {
    NumberSettings start;      // the number settings the tutor starts with
    bool mayChange = true;     // the student may change the seed, the sign and the power of ten
    std::array<bool, categoryCount + 1> offered = allAreasOffered();  // [1..categoryCount]
    bool ownProblems = false;  // each student's random source starts from their name
    long classNumber = 0;      // mixed into every student's start, 0 to largestClassNumber

    static constexpr std::array<bool, categoryCount + 1> allAreasOffered() {
        std::array<bool, categoryCount + 1> a{};
        for (size_t k = 1; k <= categoryCount; ++k) a[k] = true;
        return a;
    }
    bool isOffered(int area) const {
        return area >= 1 && area <= categoryCount && offered[static_cast<size_t>(area)];
    }
    bool allOffered() const;
    bool operator==(const ClassSettings&) const = default;
};

// A line that was left out, as it stands in the file, and why.
struct RefusedLine {
    int line = 0;          // from 1
    int setting = -1;      // 0 seed, 1 sign, 2 power, 3 student-may-change, 4 areas,
                           // 5 own-problems, 6 class-number; -1 when no setting is named
    std::string text;      // the line as it stands, blanks at its ends dropped
    std::string reason;    // "11 is not an area"
};

struct ClassSettingsReading {
    ClassSettings settings;      // what the good lines say; defaults for the rest
    std::vector<int> badLines;   // line numbers, from 1, of lines that were left out
    std::vector<RefusedLine> refused;  // the same lines, in line order, with their reasons
    std::vector<std::string> notes;    // the teacher's own # lines (not those the file is written with)
    bool found = false;          // false: no settings file, today's defaults
};

// Reads the text of a settings file. A line that is not understood, or whose value is not
// one the tutor accepts, is left out and its number kept; the rest is used.
ClassSettingsReading parseClassSettings(std::string_view text);

// The settings file's text: every setting with a note on its values, so that a teacher
// can edit it by hand. parseClassSettings gives back the same settings.
std::string formatClassSettings(const ClassSettings& settings);

// Reads the settings file of the current directory; a missing file gives today's
// defaults with found false. Other failures of the file system raise their error numbers.
ClassSettingsReading readClassSettings(common::FileSystem& files);

// The same text with what a teacher's file held beyond the settings: a refused line of a
// setting stays as it stood, in place of that setting's line and under a note saying why
// the tutor leaves it out (so that a class is never widened to a default the teacher did
// not choose), and the teacher's own notes follow at the end.
std::string formatClassSettings(const ClassSettings& settings, const std::vector<RefusedLine>& keptLines,
                                const std::vector<std::string>& notes);

// Writes the settings file whole, in place of an old one.
void writeClassSettings(common::FileSystem& files, const ClassSettings& settings);
void writeClassSettings(common::FileSystem& files, const ClassSettings& settings,
                        const std::vector<RefusedLine>& keptLines, const std::vector<std::string>& notes);

// The starting state of a student's random source in one area (1 to categoryCount): derived
// from the name as studentKeyName reads it, the class number and the area, so that what a student
// meets in one area never depends on what was opened before. Area 0 gives a start that
// belongs to no area (the lettered worksheet versions use it).
std::uint32_t studentRandomState(std::string_view name, long classNumber, int area);

// The name as studentRandomState reads it: blanks at the ends dropped, runs of blanks taken
// as one, small letters as capitals, the accented ones included where code page 437 has
// both cases (é as É, ñ as Ñ, ç as Ç ...).
std::string studentKeyName(std::string_view name);

}  // namespace tutor
