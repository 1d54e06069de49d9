// History lines: the exact bytes written, read back whole, and damaged or foreign lines
// skipped with their numbers.
#include "tutor/records/history.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tutor {
namespace {

// Turns attempts into tab-separated history lines and back, and checks that nothing changes on the
// way. historyLine writes one Attempt, parseHistoryLine reads one line or returns no value, and
// readHistory applies that to a whole text, keeping the good attempts and the numbers of the other
// lines. The tests copy and alter one valid attempt, and the damaged lines are cut from its
// written form, so its values matter: the bad type number, for one, is bad only because category 4
// has two types.
Attempt sample() {
    Attempt a;
    a.when = "2026-12-30 14:05:09";
    a.session = "2026-12-30 13:58:00";
    a.student = "BEN ORTIZ";
    a.category = 4;
    a.type = 2;
    a.rightAtTry = 2;
    a.seconds = 75;
    a.awaySeconds = 0;
    a.hints = 1;
    a.key = "12.5";
    a.typed = {"12", "12.5"};
    a.statement = "2.)  A train leaves";
    // The literal is split after \x1f because a hex escape takes every hex digit that follows:
    // unsplit, the 5 and 0 of 50X would join the escape.
    a.solution = "Let X = time\x1f" "50X = 625\x1f" "X = 12.5";
    return a;
}

// EXPECT rather than ASSERT, so one run reports every field that differs. A field added to Attempt
// needs a line here, or the round trip passes without checking it.
void expectSame(const Attempt& a, const Attempt& b) {
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.session, b.session);
    EXPECT_EQ(a.student, b.student);
    EXPECT_EQ(a.category, b.category);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.rightAtTry, b.rightAtTry);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.awaySeconds, b.awaySeconds);
    EXPECT_EQ(a.hints, b.hints);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.typed, b.typed);
    EXPECT_EQ(a.statement, b.statement);
    EXPECT_EQ(a.solution, b.solution);
}

TEST(History, FileNameBesideTheScoreFile) {
    // Only a final .ZOR in capitals is replaced; any other name, even one ending in .zor, gets
    // .HIS appended whole.
    const std::pair<const char*, const char*> cases[] = {
        {"ORTIZ.ZOR", "ORTIZ.HIS"},
        {"class/ORTIZ.ZOR", "class/ORTIZ.HIS"},
        {"smith.zor", "smith.zor.HIS"},
        {"BEN~1", "BEN~1.HIS"},
        {".ZOR", ".HIS"},
    };
    for (const auto& [score, history] : cases) EXPECT_EQ(historyFileName(score), history) << score;
}

TEST(History, LineBytes) {
    EXPECT_EQ(historyLine(sample()),
              "A1\t2026-12-30 14:05:09\t2026-12-30 13:58:00\tBEN ORTIZ\t4\t2\t2\t75\t0\t1\t12.5\t12\x1f"
              "12.5\t2.)  A train leaves\tLet X = time\x1f" "50X = 625\x1fX = 12.5\n");

    // Tab, LF, CR and backslash are written as two-character escapes, since a raw tab would start
    // a new field and a raw LF a new line. UTF-8 bytes and the \x1f between answers go out
    // unchanged.
    Attempt a = sample();
    a.student = "Zo\xc3\xab\tO\\N";
    a.typed = {"a\nb", "c\rd"};
    a.statement = "\\t is not a tab";
    EXPECT_EQ(historyLine(a),
              "A1\t2026-12-30 14:05:09\t2026-12-30 13:58:00\tZo\xc3\xab\\tO\\\\N\t4\t2\t2\t75\t0\t1\t12.5\t"
              "a\\nb\x1f" "c\\rd\t\\\\t is not a tab\tLet X = time\x1f" "50X = 625\x1fX = 12.5\n");
}

TEST(History, RoundTripKeepsEveryField) {
    Attempt escapes = sample();
    escapes.student = "Ren\xc3\xa9\\e \xe2\x98\xba O'BRIEN";  // UTF-8 of two and three bytes
    // A backslash and an n, not a line feed: it is written as \\n with both backslashes, so
    // reading must not take the second one with the n.
    escapes.key = "\\n";
    // Two answers to match rightAtTry 2, the last one empty: the \x1f before it is all that shows
    // it was given.
    escapes.typed = {"\t1\t", ""};
    escapes.statement = "line one\nline two\r\n\\\\";
    Attempt missed = sample();
    missed.rightAtTry = 0;
    missed.hints = 2;
    missed.typed = {"1", "2", "3"};
    missed.seconds = 0;
    missed.awaySeconds = 86400;
    Attempt first = sample();
    first.rightAtTry = 1;
    first.hints = 0;
    first.typed = {""};  // RETURN alone on a key of nothing

    for (const Attempt& a : {sample(), escapes, missed, first}) {
        std::string line = historyLine(a);
        ASSERT_EQ(line.back(), '\n');
        // parseHistoryLine takes a line without its LF, so the ending is checked and removed
        // first.
        line.pop_back();
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const auto back = parseHistoryLine(line);
        ASSERT_TRUE(back.has_value()) << line;
        expectSame(*back, a);
    }
}

TEST(History, DamagedAndForeignLinesAreSkippedAndNumbered) {
    const std::string good = historyLine(sample());
    std::string line = good.substr(0, good.size() - 1);
    // Rebuilds the good line with one field exchanged, counting fields from 0 at the tag:
    // replaced(4, "0") changes category 4 to 0. The loop runs one step past the last character so
    // that the final field, which no tab follows, is copied too.
    auto replaced = [&](std::size_t field, const std::string& with) {
        std::string s;
        std::size_t k = 0, start = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i == line.size() || line[i] == '\t') {
                s += (k == field ? with : line.substr(start, i - start));
                if (i < line.size()) s += '\t';
                ++k;
                start = i + 1;
            }
        }
        return s;
    };
    // Several values sit just outside what is accepted: hints 3 fails where the round trip passes
    // 2. One answer in field 11 contradicts field 6, which says right at the second try.
    const std::pair<const char*, std::string> bad[] = {
        {"another tag", replaced(0, "A2")},
        {"cut short", line.substr(0, line.size() / 2)},
        {"a field more", line + "\tx"},
        {"empty", ""},
        {"date not a date", replaced(1, "2026-13-30 14:05:09")},
        {"session without seconds", replaced(2, "2026-12-30 13:58")},
        {"category 0", replaced(4, "0")},
        {"category 11", replaced(4, "11")},
        {"type past the category's", replaced(5, "4")},  // motion has 2 types
        {"result 4", replaced(6, "4")},
        {"negative seconds", replaced(7, "-5")},
        {"away in words", replaced(8, "ten")},
        {"hints 3", replaced(9, "3")},
        {"an escape of nothing", replaced(10, "12\\x")},
        {"a backslash at the end", replaced(12, "text\\")},
        {"answers and result disagree", replaced(11, "12")},
        {"not UTF-8", replaced(3, "BEN \xe9")},
        {"a surrogate", replaced(3, "\xed\xa0\x80")},
    };
    for (const auto& [what, text] : bad) EXPECT_FALSE(parseHistoryLine(text).has_value()) << what;

    // A file whose lines 2 and 4 are damaged and line 5 of another tag: the others are read.
    Attempt other = sample();
    other.student = "ANA DIAZ";
    // Seven lines: 1, 3, 6 and 7 are good, so the CR LF line, number 6, becomes attempts[2].
    // Skipped lines still count in the numbering.
    const std::string text = good + "A1\tgarbage\n" + historyLine(other) + replaced(6, "9") + "\n" +
                             replaced(0, "B1") + "\n" + good.substr(0, good.size() - 1) + "\r\n" + good;
    const HistoryRead read = readHistory(text);
    ASSERT_EQ(read.attempts.size(), 4u);
    expectSame(read.attempts[0], sample());
    EXPECT_EQ(read.attempts[1].student, "ANA DIAZ");
    expectSame(read.attempts[2], sample());  // the line an editor ended with CR LF
    EXPECT_EQ(read.badLines, (std::vector<int>{2, 4, 5}));

    // A last line without its LF is still a line; nothing at all is no line.
    EXPECT_EQ(readHistory(line).attempts.size(), 1u);
    EXPECT_TRUE(readHistory("").attempts.empty());
    EXPECT_TRUE(readHistory("").badLines.empty());
    EXPECT_EQ(readHistory("\n\n").badLines, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tutor
