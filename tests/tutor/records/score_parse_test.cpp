// The strict reading of a score file's bytes: what the tutor writes is taken, anything else
// is refused with a reason a teacher can read.
#include "tutor/records/score_parse.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"

namespace tutor {
namespace {

// A file as the tutor writes it: NUMBER type 1 with 3 right and 1 wrong, the rest 0.
std::vector<std::string> goodLines() {
    // Three header lines, then for each category a type count followed by a right, wrong and
    // percent line per type, 103 lines in all. The refusal cases below address these lines by
    // number, so a change in the layout shifts them.
    std::vector<std::string> lines = {"MARY JONES", "03-14-1991", "09:26:53"};
    for (size_t k = 1; k <= categoryCount; ++k) {
        lines.push_back(" " + std::to_string(generatedTypeCount[k]) + " ");
        for (int i = 0; i < 3 * generatedTypeCount[k]; ++i) lines.push_back(" 0 ");
    }
    lines[4] = " 3 ";
    lines[5] = " 1 ";
    lines[6] = " 75 ";
    return lines;
}

// The last line gets a line end too, so a test for a missing one has to cut it off afterwards.
std::string joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string s;
    for (const auto& l : lines) s += l + end;
    return s;
}

// The error number and reason of a refused file; 0 and "" for one taken.
std::pair<int, std::string> refusal(const std::string& bytes) {
    // Only the thrown error matters here, so the parsed record is dropped. An exception of another
    // type passes through and fails the calling test.
    try {
        parseScoreFile(bytes);
    } catch (const common::ProgramError& e) {
        return {e.number(), e.detail()};
    }
    return {0, ""};
}

TEST(ScoreParse, TakesWhatTheTutorWrites) {
    const ScoreRecord r = parseScoreFile(joined(goodLines()));
    EXPECT_EQ(r.fullName, "MARY JONES");
    EXPECT_EQ(r.scoreDate, "03-14-1991");
    EXPECT_EQ(r.scoreTime, "09:26:53");
    EXPECT_EQ(r.typeCount, generatedTypeCount);
    EXPECT_EQ(r.rightCount[1][1], 3);
    EXPECT_EQ(r.wrongCount[1][1], 1);
    EXPECT_EQ(r.percentRight[1][1], 75);
    EXPECT_EQ(r.rightCount[10][2], 0);

    // The forms an earlier tutor, an editor or a copy may give the same file.
    struct Case {
        const char* what;
        std::string bytes;
        const char* name;
    };
    auto quoted = goodLines();
    quoted[0] = "\" NO NAME\"";
    auto unquoted = goodLines();
    unquoted[0] = " NO NAME";  // an earlier tutor wrote names as they stand
    auto midnight = goodLines();
    midnight[2] = "24:00:00";
    auto big = goodLines();
    // The exponent form stands for 16777220, still a whole number. With no wrong answers the
    // percent has to be 100, or the file would be refused for the mismatch instead.
    big[4] = " 1.677722E+07 ";
    big[5] = " 0 ";
    big[6] = " 100 ";
    auto leap = goodLines();
    leap[1] = "02-29-2024";
    auto century = goodLines();
    // 2000 is a leap year because 400 divides it; 1900, in the refusals below, is not.
    century[1] = "02-29-2000";
    auto yearEnd = goodLines();
    yearEnd[1] = "12-31-2026";
    // Quotes decide whether outer blanks survive: the quoted name keeps its leading blank, the
    // bare one loses it. In the last case substr(10) drops exactly "MARY JONES" and leaves its
    // line end in place.
    const Case cases[] = {
        {"a leap day", joined(leap), "MARY JONES"},
        {"a leap day of a century year", joined(century), "MARY JONES"},
        {"the last day of a year", joined(yearEnd), "MARY JONES"},
        {"quoted name", joined(quoted), " NO NAME"},
        {"name as it stands", joined(unquoted), "NO NAME"},
        {"byte-order mark", "\xEF\xBB\xBF" + joined(goodLines()), "MARY JONES"},
        {"LF line ends", joined(goodLines(), "\n"), "MARY JONES"},
        {"no last line end", joined(goodLines()).substr(0, joined(goodLines()).size() - 2), "MARY JONES"},
        {"blank lines after", joined(goodLines()) + "\r\n  \r\n", "MARY JONES"},
        {"last half second of the day", joined(midnight), "MARY JONES"},
        {"largest count", joined(big), "MARY JONES"},
        {"code page 437 letters", "Zo\x94 \x8E" + joined(goodLines()).substr(10), "Zo\x94 \x8E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.bytes).first, 0) << refusal(c.bytes).second;
        // Parsing a refused file again would throw out of the loop and skip the remaining cases.
        if (refusal(c.bytes).first == 0) {
            EXPECT_EQ(parseScoreFile(c.bytes).fullName, c.name);
        }
    }
}

TEST(ScoreParse, RefusesWhatTheTutorNeverWrites) {
    struct Case {
        size_t line;  // 1-based; the line replaced
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {1, "MARY\x1B[2J", "line 1: a control character in the name"},
        {1, "JONES, MARY", "line 1: a comma in a name that is not quoted"},
        {1, "\"MARY", "line 1: a name without its closing quote"},
        {1, "\"MARY\" X", "line 1: text after the quoted name"},
        {1, std::string(512, 'A'), "line 1: a name too long"},
        {2, "yesterday", "line 2: a date not in the form MM-DD-YYYY"},
        {2, "13-01-1991", "line 2: a date that does not exist"},
        {2, "02-31-2026", "line 2: a date that does not exist"},
        {2, "04-31-2026", "line 2: a date that does not exist"},
        {2, "02-29-2026", "line 2: a date that does not exist"},
        {2, "02-29-1900", "line 2: a date that does not exist"},
        {2, "00-10-2026", "line 2: a date that does not exist"},
        {2, "03-14-1991\x1B", "line 2: a date not in the form"},
        {3, "9:26:53", "line 3: a time not in the form HH:MM:SS"},
        {3, "09:60:00", "line 3: a time that does not exist"},
        {4, " 0 ", "line 4: a type count of 0 where the area has 5"},
        {4, " 6 ", "line 4: a type count too large"},
        {46, " 5 ", "line 46: a type count of 5 where the area has 2"},  // MOTION
        {5, "-1 ", "line 5: a negative right count"},
        {5, " 2.5 ", "line 5: a right count that is not a whole number"},
        {5, " NaN ", "line 5: a right count that is not a number"},
        {5, " inf ", "line 5: a right count that is not a number"},
        {5, " abc ", "line 5: a right count that is not a number"},
        {5, " 1 2 ", "line 5: a right count that is not a number"},
        {5, " 1E+39 ", "line 5: a right count too large"},
        {5, "", "line 5: no right count"},
        {6, " &H10 ", "line 6: a wrong count that is not a number"},
        {7, " 150 ", "line 7: a percent too large"},
        {7, " 74 ", "line 7: a percent that does not match its counts"},
        {8, " 0 x", "line 8: a right count that is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto lines = goodLines();
        lines[c.line - 1] = c.text;
        const auto [number, reason] = refusal(joined(lines));
        EXPECT_EQ(number, 13);
        // Compares only as much as the case spells out, so a reason may be given by its beginning.
        EXPECT_EQ(reason.substr(0, std::string(c.reason).size()), c.reason);
    }
    auto lines = goodLines();
    // Blank lines after the last percent are accepted, but a further value is not.
    lines.push_back(" 1 ");
    EXPECT_EQ(refusal(joined(lines)), (std::pair<int, std::string>{13, "line 104: text after the last percent"}));
    // The added line ends alone would pass as blank lines; together with the good file they exceed
    // the longest size allowed.
    EXPECT_EQ(refusal(joined(goodLines()) + std::string(longestScoreFile, '\n')).first, 13);
}

TEST(ScoreParse, AFileCutShortIs62) {
    auto lines = goodLines();
    // From an empty file to one that lacks only its last percent; 3 stops just before the first
    // type count.
    for (size_t kept : {0u, 1u, 3u, 50u, 102u}) {
        SCOPED_TRACE(kept);
        const auto [number, reason] = refusal(joined({lines.begin(), lines.begin() + static_cast<long>(kept)}));
        EXPECT_EQ(number, 62);
        EXPECT_EQ(reason, "the file ends at line " + std::to_string(kept + 1));
    }
}

// The share of right answers among all answers, rounded to a whole number: 1 of 3 gives 33 and 2
// of 3 gives 67. With no answers at all the result is 0, not a division by zero.
TEST(ScoreParse, PercentAsTheWorkFlowKeepsIt) {
    EXPECT_EQ(scorePercent(0, 0), 0);
    EXPECT_EQ(scorePercent(0, 3), 0);
    EXPECT_EQ(scorePercent(1, 0), 100);
    EXPECT_EQ(scorePercent(1, 2), 33);
    EXPECT_EQ(scorePercent(2, 1), 67);
    // Rounding halves to the even number would give 12 here.
    EXPECT_EQ(scorePercent(1, 7), 13);  // 12.5 rounds up
}

}  // namespace
}  // namespace tutor
