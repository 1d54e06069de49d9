/*
 * Checks worksheets by running the dialogue on scripted keys and comparing what reaches the
 * captured printer or disk with problems generated separately from a copy of the same random
 * state. The output bytes are cut into pages, the numbered lines are located on them, and the text
 * under each number is compared with the expected statement, answer and solution. The expected
 * problems have to be drawn before the worksheet is made, because making it moves the tutor's
 * random source on. Other tests cover leaving the dialogue early, failures of generation, printer
 * and disk, and the layout, file name and print functions called directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common/console/cp437.hpp"
#include "common/devices/posix_files.hpp"
#include "common/errors.hpp"
#include "support/console_fixture.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/records/file_names.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/worksheet_dialogue.hpp"

namespace {

using tutor::WorksheetPage;
using tutor::WorksheetProblem;

// Turns a thrown ProgramError into its number so a test can compare it; 0 means that f returned
// normally. Exceptions of unrelated types pass through and fail the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const common::ProgramError& e) {
        return e.number();
    }
    return 0;
}

// Cuts text at each separator and keeps empty pieces, so the result has at least one element:
// "A\r\nB\r\n" on CR LF gives "A", "B" and "". The separator must not be empty, since the search
// would then find the same place again without end.
std::vector<std::string> splitOn(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

// Output bytes as pages of lines: pages are separated by a form feed, on paper as in a
// file (no job ends with one); every line ends with CR LF.
std::vector<WorksheetPage> pagesOf(const std::string& bytes) {
    // Empty output still gives one chunk, the empty string, so back() is valid and the check below
    // reports it.
    std::vector<std::string> chunks = splitOn(bytes, "\f");
    EXPECT_NE(chunks.back(), "") << "a form feed at the end would eject an empty sheet";
    std::vector<WorksheetPage> pages;
    for (const std::string& chunk : chunks) {
        // The size is tested first because size() - 2 would wrap around on a shorter chunk.
        EXPECT_TRUE(chunk.size() >= 2 && chunk.compare(chunk.size() - 2, 2, "\r\n") == 0);
        std::vector<std::string> lines = splitOn(chunk, "\r\n");
        // Drops the empty piece that splitOn leaves behind the closing CR LF. The check above does
        // not stop the test, so a chunk without that line end loses its last real line here, after
        // the failure has been reported.
        lines.pop_back();  // after the last CR LF
        pages.push_back(lines);
    }
    return pages;
}

std::string rtrim(std::string s) {
    // Without a non-blank character the erase starts at 0 and empties the string. For "AB  " the
    // last non-blank is at 1, so the erase starts at 2.
    s.erase(s.find_last_not_of(' ') == std::string::npos ? 0 : s.find_last_not_of(' ') + 1);
    return s;
}

// The problems a worksheet must hold, drawn independently from the same random state:
// area by area, type by type, each type once from each of perType generations.
std::vector<WorksheetProblem> expectedProblems(const tutor::Tutor& t, int area, int perType) {
    // A copy, so that t.random stays where it is and makeWorksheet later draws the same numbers.
    common::RandomSource random = t.random;
    // Operands and problem set live across all generations and areas and are not cleared between
    // rounds.
    tutor::Operands operands;
    tutor::ProblemSet set;
    std::vector<WorksheetProblem> all;
    int first = area == tutor::worksheetAllAreas ? 1 : area;
    int last = area == tutor::worksheetAllAreas ? 10 : area;
    for (int k = first; k <= last; ++k) {
        // Taken from the generator's own table and not from t.categories, whose counts a loaded
        // score file can change.
        int types = tutor::generatedTypeCount[static_cast<size_t>(k)];
        std::vector<std::vector<WorksheetProblem>> rounds(static_cast<size_t>(perType));
        for (auto& round : rounds) {
            // One call generates a whole set for area k, all its types together, so perType
            // problems of a type need perType calls.
            tutor::generateProblemSet(k, t.settings, random, operands, set);
            // Copied out at once because the next call reuses set. The number stays 0 until the
            // final order is known.
            for (int ty = 1; ty <= types; ++ty)
                round.push_back({0, k, ty, set.statement[k][ty], set.answer[k][ty],
                                 {set.solution[ty][1], set.solution[ty][2], set.solution[ty][3]}});
        }
        // Turns the rounds into type order. With 3 types and perType 2 the rounds hold 1 2 3 and 1
        // 2 3, and the result is 1 1 2 2 3 3, each pair in the order it was generated.
        for (int ty = 0; ty < types; ++ty)
            for (auto& round : rounds) {
                all.push_back(round[static_cast<size_t>(ty)]);
                // The size after the push is the problem's number, counted from 1 and running on
                // from one area to the next.
                all.back().number = static_cast<int>(all.size());
            }
    }
    return all;
}

// A numbered line found on the pages. The page and line are indexes from 0 into the whole page
// list, and rest is the text after ".)" with its leading blanks.
struct Placed {
    int number;
    size_t page, line;
    std::string rest;
};

// The lines that begin with a problem number (" 12 .)") on the given pages.
std::vector<Placed> numberedLines(const std::vector<WorksheetPage>& pages, size_t from, size_t to) {
    // The line must begin with exactly one blank before the number. " 1 .)  The answer is 1001"
    // gives number 1 and the rest "  The answer is 1001".
    static const std::regex numbered(R"(^ (\d+) \.\)(.*)$)");
    std::vector<Placed> found;
    // The range excludes page `to`, yet p stays an index into all pages, so results for the key
    // pages can be used on the same vector.
    for (size_t p = from; p < to; ++p)
        for (size_t i = 0; i < pages[p].size(); ++i) {
            std::smatch m;
            if (std::regex_match(pages[p][i], m, numbered)) found.push_back({std::stoi(m[1]), p, i, m[2]});
        }
    return found;
}

// The lines of a page from `line` up to the next numbered line or the end of the page.
std::string blockText(const WorksheetPage& page, size_t line, size_t end) {
    // Each row ends with a newline, so blank rows show up as a run of newlines; the check for work
    // room searches for such a run.
    std::string text;
    for (size_t i = line; i < end && i < page.size(); ++i) text += page[i] + "\n";
    return text;
}

// Every printed line of a text as it must appear somewhere in its block.
std::vector<std::string> expectedPieces(const std::string& text) {
    // A line longer than 80 columns is checked by its first 80 only; where the rest goes is
    // covered by the printedLines test. Trailing blanks are cut because the layout drops them at a
    // break, and a blank line yields no piece.
    std::vector<std::string> pieces;
    for (const std::string& seg : splitOn(text, "\r")) {
        std::string piece = rtrim(seg.substr(0, 80));
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// Checks printed pages against the problems expected, in the given encoding.
void checkWorksheet(const std::vector<WorksheetPage>& pages, const std::vector<WorksheetProblem>& expected,
                    bool utf8) {
    // Expected texts are in code page 437. The printer gets them unchanged, while a saved file
    // holds UTF-8, so they are converted before the comparison.
    auto encode = [utf8](const std::string& s) {
        return utf8 ? common::cp437::toUtf8(s, common::cp437::Controls::Text) : s;
    };
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_FALSE(pages.empty());
    for (const auto& page : pages) {
        EXPECT_LE(page.size(), 66u);
        for (const auto& line : page) {
            size_t columns = 0;
            // In UTF-8 the continuation bytes, those of the form 10xxxxxx, take no column of their
            // own: the degree sign C2 B0 counts once. In code page 437 every byte is a column.
            for (char c : line) columns += !utf8 || (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            EXPECT_LE(columns, 80u) << line;
        }
    }
    EXPECT_EQ(pages[0][1].find("WORKSHEET") != std::string::npos, true);
    // The first page with the key's title on its second row divides the pages: problems stand
    // before it, key entries from it onward. Both parts carry the same numbers, so they have to be
    // searched separately.
    size_t keyPage = 0;
    while (keyPage < pages.size() && pages[keyPage][1].find("ANSWER KEY") == std::string::npos) ++keyPage;
    ASSERT_LT(keyPage, pages.size()) << "no answer key";
    EXPECT_EQ(pages[keyPage][0].find("MERIDOX") != std::string::npos, true);

    std::vector<Placed> problems = numberedLines(pages, 0, keyPage);
    std::vector<Placed> keys = numberedLines(pages, keyPage, pages.size());
    // Equal counts make the index n below valid in all three lists.
    ASSERT_EQ(problems.size(), expected.size());
    ASSERT_EQ(keys.size(), expected.size());
    for (size_t n = 0; n < expected.size(); ++n) {
        const WorksheetProblem& e = expected[n];
        SCOPED_TRACE("problem " + std::to_string(n + 1));
        // Numbered without gaps, each with its own statement and room to work on its page.
        const Placed& p = problems[n];
        EXPECT_EQ(p.number, static_cast<int>(n + 1));
        // A block runs to the next numbered line when that is on the same page, otherwise to the
        // page's end. The heading of a following area can fall into the block, which does no harm
        // as the pieces are only searched for.
        size_t end = n + 1 < problems.size() && problems[n + 1].page == p.page ? problems[n + 1].line
                                                                               : pages[p.page].size();
        std::string block = blockText(pages[p.page], p.line, end);
        for (const std::string& piece : expectedPieces(e.statement))
            EXPECT_NE(block.find(encode(piece)), std::string::npos) << piece << "\nin\n" << block;
        EXPECT_NE(block.find(std::string(tutor::worksheetWorkRoom, '\n')), std::string::npos)
            << "room to work on the same page";
        // The key entry of the same number holds that problem's answer and solution lines.
        const Placed& k = keys[n];
        EXPECT_EQ(k.number, static_cast<int>(n + 1));
        // No blank is put after "is" because the answer brings its own: numberText(1001) begins
        // with one.
        EXPECT_EQ(k.rest, encode("  The answer is" + e.answer));
        // The same limit as for the problems, so a solution line that slipped to another page or
        // into the next entry is not found.
        size_t keyEnd = n + 1 < keys.size() && keys[n + 1].page == k.page ? keys[n + 1].line : pages[k.page].size();
        std::string entry = blockText(pages[k.page], k.line, keyEnd);
        for (const std::string& line : e.solution)
            for (const std::string& piece : expectedPieces(line))
                EXPECT_NE(entry.find(encode(piece)), std::string::npos) << piece << "\nin\n" << entry;
    }
}

// Runs the tutor on a console without a screen, with scripted keys and a captured printer and
// disk. GoogleTest builds a new fixture for each test, but cases looped inside one test share it
// and must reset what they change.
struct WorksheetTest : ::testing::Test {
    // Declared before t, which is built on h.console; members are constructed in this order and
    // destroyed in reverse.
    HeadlessConsole h;
    tutor::Tutor t{h.console};
    void SetUp() override {
        tutor::fillTables(t);
        t.settings.fullName = "MARY JONES";
    }
    // Answers to the questions: the area line, the count key, then the printer or a file;
    // and the RETURN that closes a worksheet made.
    void answerForPrinter(const std::string& area, const std::string& count, bool made = true) {
        h.keys.line(area);
        h.keys.key(count);
        // RETURN at the third question chooses the printer.
        h.keys.enter();
        // Pass made = false when the run is expected to fail or to ask something more. An unused
        // RETURN would otherwise stay in the queue and answer a later question or upset the
        // pending() checks.
        if (made) h.keys.enter();
    }
    void answerForFile(const std::string& area, const std::string& count, const std::string& name,
                       bool made = true) {
        h.keys.line(area);
        h.keys.key(count);
        // "1" at the third question chooses a file, whose name is asked next.
        h.keys.key("1");
        h.keys.line(name);
        if (made) h.keys.enter();
    }
};

// One run of the dialogue: the area, how many of each type, and the values for numberSeed,
// signMode and powerOfTen.
struct Case {
    int area;
    int perType;
    float seed, sign, power;
};

TEST_F(WorksheetTest, PrintsEveryTypeTheChosenNumberOfTimesWithItsKey) {
    const Case cases[] = {
        {3, 2, 10, 0, 0},   // GEOMETRY, the starting settings
        {4, 5, 45, 1, -1},  // MOTION, signs and tenths
        {8, 3, 10, 0, 1},   // PERCENT, tens
        {9, 1, 20, 0, -1},  // WORK, tenths
        {tutor::worksheetAllAreas, 5, 10, 0, 0},  // all ten, 150 problems
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.area));
        // The fixture is shared by all the cases, so the old job goes, and the random source below
        // starts afresh.
        h.paper.jobs.clear();
        t.random = common::RandomSource{};
        t.settings.numberSeed = c.seed;
        t.settings.signMode = c.sign;
        t.settings.powerOfTen = c.power;
        // Values other than zero, so that counters left alone can be told from counters that were
        // reset.
        t.counters.currentCategory = 2;
        t.counters.problemNumber = 3;
        t.counters.totalTries = 4;
        const tutor::TutorCounters before = t.counters;
        // Has to come before makeWorksheet, which draws from t.random itself.
        std::vector<WorksheetProblem> expected = expectedProblems(t, c.area, c.perType);
        // The full worksheet's 150 problems at 5 of each type come from 30 types over the ten
        // areas.
        if (c.area != tutor::worksheetAllAreas)
            ASSERT_EQ(expected.size(), static_cast<size_t>(tutor::generatedTypeCount[c.area] * c.perType));
        else
            ASSERT_EQ(expected.size(), 150u);

        answerForPrinter(std::to_string(c.area), std::to_string(c.perType));
        tutor::makeWorksheet(t);

        ASSERT_EQ(h.paper.jobs.size(), 1u) << "one print job, ended";
        checkWorksheet(pagesOf(h.paper.jobs[0]), expected, false);
        // No key left over means that the dialogue asked exactly the questions answered above.
        EXPECT_EQ(h.keys.pending(), 0u);
        // Nothing is scored; the summary names no category afterwards.
        EXPECT_EQ(t.counters.currentCategory, 11);
        EXPECT_EQ(t.counters.problemNumber, before.problemNumber);
        EXPECT_EQ(t.counters.totalTries, before.totalTries);
        EXPECT_EQ(t.counters.correctCount, before.correctCount);
        EXPECT_EQ(t.counters.incorrectCount, before.incorrectCount);
        EXPECT_EQ(t.counters.menuItem, before.menuItem);
        EXPECT_EQ(t.counters.lastSection, before.lastSection);
        // Nothing was answered in this fixture, so the score table must still equal a new one.
        EXPECT_EQ(t.scores.rightCount, tutor::ScoreTable{}.rightCount);
        EXPECT_EQ(t.scores.wrongCount, tutor::ScoreTable{}.wrongCount);
    }
}

TEST_F(WorksheetTest, TypeCountsFromALoadedFileDoNotChangeTheTypesPrinted) {
    // A score file may carry other type counts; the worksheet prints the types that exist.
    t.categories.typeCount[2] = 5;
    // Both areas have 3 generated types; the tables now claim 5 for one and none for the other, so
    // following them would print too many or too few.
    t.categories.typeCount[6] = 0;
    for (int area : {2, 6}) {
        h.paper.jobs.clear();
        std::vector<WorksheetProblem> expected = expectedProblems(t, area, 2);
        // Two of each of the 3 types, whatever typeCount says.
        ASSERT_EQ(expected.size(), static_cast<size_t>(2 * 3));
        answerForPrinter(std::to_string(area), "2");
        tutor::makeWorksheet(t);
        ASSERT_EQ(h.paper.jobs.size(), 1u);
        checkWorksheet(pagesOf(h.paper.jobs[0]), expected, false);
    }
}

TEST_F(WorksheetTest, HeaderShowsNameDateAndSettings) {
    // With power 1 the header's range ends at 45 times ten, which is 450.
    t.settings.numberSeed = 45;
    t.settings.powerOfTen = 1;
    t.settings.signMode = 1;
    answerForPrinter("6", "\r");  // RETURN: one of each
    tutor::makeWorksheet(t);
    std::vector<WorksheetPage> pages = pagesOf(h.paper.all());
    const WorksheetPage& first = pages.at(0);
    ASSERT_GE(first.size(), 10u);
    // The titles are centred in 80 columns with the odd column on the right: 7 letters leave 73,
    // so 36 blanks go before them, and 9 letters leave 71, so 35.
    EXPECT_EQ(first[0], std::string(36, ' ') + "MERIDOX");
    EXPECT_EQ(first[1], std::string(35, ' ') + "WORKSHEET");
    EXPECT_EQ(first[3], " For MARY JONES");
    EXPECT_EQ(first[4], " On 03-14-1991");
    EXPECT_EQ(first[6], " Digits =  45    Power 10 =  1    Range =  10  to  450");
    EXPECT_EQ(first[7], " and we will use Positive and Negative numbers");
    EXPECT_EQ(first[8], " COIN PROBLEMS - 1 of each type, 3 problems");
    EXPECT_EQ(numberedLines(pages, 0, 1).size(), 3u);
}

TEST_F(WorksheetTest, TheAreaQuestionListsEveryAreaByItsNumberAndAll) {
    // With no keys scripted the dialogue throws at its first wait, and the question stays on the
    // screen to be read.
    EXPECT_THROW(tutor::makeWorksheet(t), common::KeysExhausted);
    EXPECT_EQ(h.row(20), " MAKE A WORKSHEET of which area?   1 NUMBER   2 AGE   3 GEOMETRY   4 MOTION");
    EXPECT_EQ(h.row(21), " 5 MIXTURE   6 COIN   7 INVESTMENT   8 PERCENT   9 WORK   10 LEVER   11 ALL");
    EXPECT_EQ(h.row(22), " Type the number and press RETURN  -  RETURN alone to leave ?");
}

TEST_F(WorksheetTest, ReturnAtTheFirstQuestionLeavesWithoutPrinting) {
    t.counters.currentCategory = 4;
    // Remembered because any generation would move the random state.
    const std::uint32_t state = t.random.state();
    h.keys.line("12");  // not an area: asked again
    h.keys.enter();
    tutor::makeWorksheet(t);
    // The parameter screens' frame: the title box at row 6, column 22, the message area below.
    EXPECT_EQ(h.cell(6, 22).ch, 0xC9);
    EXPECT_TRUE(h.isReverse(7, 30));
    EXPECT_EQ(h.at(19, 1, 3), "\x0F\x0F\x0F");
    EXPECT_EQ(h.row(20).substr(0, 33), " MAKE A WORKSHEET of which area? ");
    // Both entries were used, which shows that "12" led to a second question and not to leaving.
    EXPECT_EQ(h.keys.pending(), 0u);
    EXPECT_TRUE(h.paper.all().empty());
    EXPECT_TRUE(h.paper.jobs.empty());
    EXPECT_TRUE(h.disk.files.empty());
    EXPECT_EQ(t.random.state(), state) << "nothing generated";
    // A worksheet that is made sets the category to 11; leaving must keep the old one.
    EXPECT_EQ(t.counters.currentCategory, 4);
}

TEST_F(WorksheetTest, ReturnAtTheFileNameLeavesWithoutWriting) {
    h.keys.line("3");
    h.keys.key("2");
    h.keys.key("1");
    // An empty file name, after area 3, two of each type and the choice of a file.
    h.keys.enter();
    const std::uint32_t state = t.random.state();
    tutor::makeWorksheet(t);
    EXPECT_TRUE(h.disk.files.empty());
    EXPECT_TRUE(h.paper.all().empty());
    // The name is asked before anything is generated, so backing out here costs no random numbers.
    EXPECT_EQ(t.random.state(), state);
}

TEST_F(WorksheetTest, SavesAUtf8TextFileWithTheSamePages) {
    // Drawn with the same settings and random state that the dialogue is about to use.
    std::vector<WorksheetProblem> expected = expectedProblems(t, 3, 2);
    answerForFile("3", "2", "SHEET");
    tutor::makeWorksheet(t);
    ASSERT_EQ(h.disk.files.count("SHEET.TXT"), 1u);
    const std::string& text = h.disk.files["SHEET.TXT"];
    EXPECT_NE(text.find("90\xC2\xB0"), std::string::npos) << "the degree sign in UTF-8";
    // 0xF8 is the degree sign in code page 437 and a byte that valid UTF-8 does not contain, so
    // finding it would mean unconverted text.
    EXPECT_EQ(text.find('\xF8'), std::string::npos);
    // The first line tells how to print the file whole; the pages follow it.
    const std::string command = "To print this worksheet whole: lp -o cpi=12 -o lpi=8 SHEET.TXT\r\n";
    // rfind from position 0 can match only at the start, which makes this a test for a prefix.
    ASSERT_EQ(text.rfind(command, 0), 0u) << text.substr(0, 100);
    // The command line is cut off first, because the page checks expect the titles at the top of
    // page one.
    checkWorksheet(pagesOf(text.substr(command.size())), expected, true);
    EXPECT_TRUE(h.paper.all().empty());
    EXPECT_FALSE(h.console.isOpen(1));
    EXPECT_NE(h.row(20).find("SHEET.TXT"), std::string::npos);
}

TEST_F(WorksheetTest, AnExistingFileIsReplacedOnlyWhenTheStudentSaysSo) {
    h.disk.files["NOTES.TXT"] = "a teacher's notes";
    // RETURN at the question: another name.
    answerForFile("3", "1", "NOTES", false);
    h.keys.enter();
    h.keys.line("SHEET");
    h.keys.enter();
    tutor::makeWorksheet(t);
    EXPECT_EQ(h.disk.files["NOTES.TXT"], "a teacher's notes");
    EXPECT_EQ(h.disk.files.count("SHEET.TXT"), 1u);
    EXPECT_EQ(h.keys.pending(), 0u);

    // "1": replaced, after the question was seen.
    answerForFile("3", "1", "NOTES.TXT", false);
    h.keys.key("1");
    h.keys.enter();
    tutor::makeWorksheet(t);
    EXPECT_NE(h.disk.files["NOTES.TXT"].find("ANSWER KEY"), std::string::npos);
    EXPECT_EQ(h.keys.pending(), 0u);
    // NOTES.TXT and SHEET.TXT: replacing a file must not add another one.
    EXPECT_EQ(h.disk.files.size(), 2u);
}

TEST_F(WorksheetTest, ThePrintedMessageStandsAloneOnItsRow) {
    answerForPrinter("3", "1");
    tutor::makeWorksheet(t);
    EXPECT_EQ(h.row(20).substr(0, 17), "   The worksheet ");
    // The waiting text must be gone from the row below once the result is shown.
    EXPECT_EQ(h.row(21).find("please be patient"), std::string::npos);
}

// On the real file system: the file appears whole under its name, and a worksheet that
// fails part-way leaves the old file and no temporary behind.
TEST(WorksheetOnDisk, WritesTheWholeFileOrLeavesTheOldOne) {
    namespace fs = std::filesystem;
    // The current directory belongs to the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const fs::path old = fs::current_path();
    // A writable array, because mkdtemp replaces the X's in place with the name it made.
    char pattern[] = "/tmp/worksheet-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    fs::current_path(dir);
    auto contentOf = [](const char* name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    {
        // The devices are declared before the console that refers to them, so they outlive it.
        common::ScriptedTerminal keys;
        common::CapturePrinter paper;
        common::PosixFileSystem disk;
        common::FixedClock clock;
        common::Console console{keys, paper, disk, clock};
        tutor::Tutor t{console};
        tutor::fillTables(t);
        keys.line("6");
        keys.key("1");
        keys.key("1");
        keys.line("SHEET");
        keys.enter();
        tutor::makeWorksheet(t);
        // Kept to compare byte for byte after the failed second run.
        const std::string written = contentOf("SHEET.TXT");
        EXPECT_NE(written.find("ANSWER KEY"), std::string::npos);

        t.settings.numberSeed = 1;  // impossible: fails after the file was opened
        keys.line("6");
        keys.key("1");
        keys.key("1");
        keys.line("SHEET.TXT");
        keys.key("1");  // replace it
        EXPECT_EQ(errorOf([&] { tutor::makeWorksheet(t); }), common::err::illegalFunctionCall);
        console.closeFile(tutor::fileChannel);  // what the error trap does
        EXPECT_EQ(contentOf("SHEET.TXT"), written);
        std::vector<std::string> names;
        // Lists whatever is in the directory, so a leftover temporary file under any name fails
        // the comparison.
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"SHEET.TXT"});
    }
    // Leaves the directory before it is removed.
    fs::current_path(old);
    fs::remove_all(dir);
}

TEST(WorksheetFileName, ThePrintCommandQuotesANameTheShellWouldSplit) {
    const std::string start = "To print this worksheet whole: lp -o cpi=12 -o lpi=8 ";
    // Slash, hyphen and dot need no quotes, while blanks, shell signs and letters beyond ASCII do.
    // Inside single quotes an apostrophe is written by closing them, adding \' and opening them
    // again: ANN'S.TXT becomes 'ANN'\''S.TXT'.
    const std::pair<std::string, std::string> cases[] = {
        {"SHEET.TXT", "SHEET.TXT"},
        {"class/QUIZ-A.TXT", "class/QUIZ-A.TXT"},
        {"MY SHEET.TXT", "'MY SHEET.TXT'"},
        {"ANN'S.TXT", "'ANN'\\''S.TXT'"},
        {"$(rm -rf x).TXT", "'$(rm -rf x).TXT'"},
        {"\x90L\x8AVE.TXT", "'\xC3\x89L\xC3\xA8VE.TXT'"},  // code page 437 to UTF-8
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(tutor::worksheetPrintCommand(name), start + shown) << name;
}

TEST(WorksheetFileName, TakesTheTxtExtensionAsScoreFilesTakeTheirs) {
    // Only the exact ending ".TXT" in capitals counts as present. Small letters or another
    // extension get it added, and a bare ".TXT" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"SHEET", "SHEET.TXT"},         {"SHEET.TXT", "SHEET.TXT"}, {"sheet.txt", "sheet.txt.TXT"},
        {"MARY.ZOR", "MARY.ZOR.TXT"}, {"X", "X.TXT"},             {".TXT", ".TXT"},
    };
    for (auto [typed, name] : cases) EXPECT_EQ(tutor::worksheetFileName(typed), name) << typed;
}

TEST_F(WorksheetTest, AFailedWriteLeavesNoFileAndKeepsAnOldOne) {
    h.disk.files["OLD.TXT"] = "old worksheet";
    // The disk fails when the finished file is committed, so this covers an error after the text
    // was generated.
    h.disk.failCommitWith = common::err::diskFull;
    answerForFile("3", "1", "OLD", false);
    h.keys.key("1");  // replace it
    EXPECT_EQ(errorOf([&] { tutor::makeWorksheet(t); }), common::err::diskFull);
    EXPECT_EQ(h.disk.files["OLD.TXT"], "old worksheet");
    EXPECT_EQ(h.disk.files.size(), 1u);
    // The error must also leave the channel closed, or a later open on it would find it in use.
    EXPECT_FALSE(h.console.isOpen(1));
}

TEST_F(WorksheetTest, ANameOutsideTheCurrentDirectoryIsRefusedBeforeGenerating) {
    const std::uint32_t state = t.random.state();
    answerForFile("3", "1", "../SHEET", false);
    EXPECT_EQ(errorOf([&] { tutor::makeWorksheet(t); }), common::err::badFileName);
    EXPECT_TRUE(h.disk.files.empty());
    // An unchanged state shows that the name was refused before a problem was drawn.
    EXPECT_EQ(t.random.state(), state);
}

TEST_F(WorksheetTest, AFailedGenerationPrintsNothingAndWritesNothing) {
    // The settings and area that make generation fail, and the error number expected.
    struct Failure {
        float seed, sign;
        int area;
        int error;
    };
    const Failure cases[] = {
        {1, 0, 3, common::err::illegalFunctionCall},  // the operands can never meet their relations
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.error);
        t.settings.numberSeed = c.seed;
        t.settings.signMode = c.sign;
        // The printer run and the file run start from the same random state, so both meet the same
        // failure.
        t.random = common::RandomSource{};
        answerForPrinter(std::to_string(c.area), "2", false);
        EXPECT_EQ(errorOf([&] { tutor::makeWorksheet(t); }), c.error);
        // Generation has to finish before the first line is printed, otherwise part of a worksheet
        // would be on paper.
        EXPECT_TRUE(h.paper.all().empty());

        t.random = common::RandomSource{};
        answerForFile(std::to_string(c.area), "2", "SHEET", false);
        EXPECT_EQ(errorOf([&] { tutor::makeWorksheet(t); }), c.error);
        EXPECT_TRUE(h.disk.files.empty());
        EXPECT_FALSE(h.console.isOpen(1)) << "the channel is dropped, not left for the trap to close";
        // All answers were taken in both runs, so the failure came after the questions.
        EXPECT_EQ(h.keys.pending(), 0u);
    }
}

TEST_F(WorksheetTest, APrinterNotOnLineRaises25) {
    // The printer raises its fault when it is used; the same error must reach the caller with
    // nothing captured.
    h.paper.failWith = common::err::printerFault;
    answerForPrinter("3", "1", false);
    EXPECT_EQ(errorOf([&] { tutor::makeWorksheet(t); }), common::err::printerFault);
    EXPECT_TRUE(h.paper.all().empty());
}

// ---- Layout with problems of known shapes

WorksheetProblem made(int number, int category, int statementLines) {
    WorksheetProblem p;
    p.number = number;
    p.category = category;
    p.type = 1;
    for (int i = 1; i <= statementLines; ++i)
        p.statement += (i > 1 ? "\r" : "") + std::string(" STATEMENT ") + std::to_string(number) + " LINE " +
                       std::to_string(i);
    p.answer = common::numberText(static_cast<float>(1000 + number));
    // The second text holds a line break, so the three solution texts take four rows, and the key
    // entry takes five with its answer line.
    p.solution = {"SOLUTION " + std::to_string(number), "SECOND\rOVER TWO LINES", "THIRD"};
    return p;
}

// The fields are filled by position, so their order must follow WorksheetHeading.
tutor::WorksheetHeading heading() {
    return {"MERIDOX", "MARY JONES", "03-14-1991", {" Digits =  10", " and we will use only Positive Numbers"},
            " NUMBER PROBLEMS - 5 of each type, 25 problems", "", ""};
}

// Stands in for the real area titles; the layout asks for them through this function.
std::string areaName(int k) { return " AREA " + std::to_string(k); }

TEST(PrintedLines, BreakAtLineBreaksAndAfterEightyColumns) {
    const std::string eighty(80, 'x');
    // Empty text is still one line, and a break at the end opens an empty one. Exactly 80 columns
    // make no extra line. In the last case the first 80 columns are 70 letters and 10 blanks,
    // which are dropped, while the other 2 blanks begin the next line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"AB\rCD", {"AB", "CD"}},
        {"AB  \r", {"AB", ""}},
        {eighty, {eighty}},
        {eighty + "yz", {eighty, "yz"}},
        {std::string(70, 'a') + std::string(12, ' ') + "Do not", {std::string(70, 'a'), "  Do not"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(tutor::printedLines(text), lines) << text;
}

TEST(WorksheetLayout, KeepsEveryProblemAndKeyEntryOnOnePage) {
    std::vector<WorksheetProblem> problems;
    // Problems 1 to 10 are in area 1, 11 to 20 in area 2 and 21 to 25 in area 3. Statements have 2
    // to 4 lines, so page breaks fall at uneven places.
    for (int n = 1; n <= 25; ++n) problems.push_back(made(n, 1 + (n - 1) / 10, 2 + n % 3));
    std::vector<WorksheetPage> pages = tutor::layoutWorksheet(heading(), problems, areaName);

    size_t keyPage = 0;
    while (pages[keyPage][1].find("ANSWER KEY") == std::string::npos) ++keyPage;
    ASSERT_GT(keyPage, 2u) << "the problems take several pages";
    std::vector<Placed> placed = numberedLines(pages, 0, keyPage);
    std::vector<Placed> keys = numberedLines(pages, keyPage, pages.size());
    ASSERT_EQ(placed.size(), 25u);
    ASSERT_EQ(keys.size(), 25u);
    for (size_t i = 0; i < 25; ++i) {
        const WorksheetProblem& p = problems[i];
        int lines = 2 + p.number % 3;
        const Placed& at = placed[i];
        const WorksheetPage& page = pages[at.page];
        // Statement and work room must fit on the page; this also keeps the row indexes below in
        // range.
        ASSERT_LE(at.line + lines + tutor::worksheetWorkRoom, page.size()) << "problem " << p.number << " is cut";
        EXPECT_EQ(page[at.line], " " + std::to_string(p.number) + " .) STATEMENT " + std::to_string(p.number) + " LINE 1");
        EXPECT_EQ(page[at.line + lines - 1], " STATEMENT " + std::to_string(p.number) + " LINE " + std::to_string(lines));
        for (int r = 0; r < tutor::worksheetWorkRoom; ++r) EXPECT_EQ(page[at.line + lines + r], "");
        // The next problem did not fit: it starts a new page.
        if (i + 1 < 25 && placed[i + 1].page != at.page) {
            // The rows the next problem would have needed here. A new area adds 2, its title and
            // the row under it: problem 11 needs 4 statement lines, the work room and those 2.
            int next = 2 + problems[i + 1].number % 3 + tutor::worksheetWorkRoom;
            if (problems[i + 1].category != p.category) next += 2;
            // A page may be left early only if the next problem would have passed row 66.
            EXPECT_GT(page.size() + next, 66u);
        }
        const WorksheetPage& kp = pages[keys[i].page];
        // Five rows of text and one more after them.
        ASSERT_LE(keys[i].line + 6, kp.size()) << "key entry " << p.number << " is cut";
        EXPECT_EQ(kp[keys[i].line], tutor::answerKeyLine(p));
        EXPECT_EQ(kp[keys[i].line + 1], "   SOLUTION " + std::to_string(p.number));
        // A solution text with a line break is printed from the first column, without the three
        // blanks that a single line gets.
        EXPECT_EQ(kp[keys[i].line + 2], "SECOND");
        EXPECT_EQ(kp[keys[i].line + 3], "OVER TWO LINES");
        EXPECT_EQ(kp[keys[i].line + 4], "   THIRD");
    }
    for (const auto& page : pages) EXPECT_LE(page.size(), 66u);
    // An area heading stands above the first problem of each area, on the same page.
    EXPECT_EQ(pages[placed[10].page][placed[10].line - 2], " AREA 2");
    EXPECT_EQ(tutor::answerKeyLine(problems[0]), " 1 .)  The answer is 1001");
}

TEST(WorksheetLayout, AStatementTooLongForTheNumberStartsOnTheNextLine) {
    WorksheetProblem p = made(7, 1, 1);
    // The first statement line has 77 columns. Behind " 7 .)", which takes 5, it would reach 82,
    // so the number stands alone and the statement starts below it uncut.
    p.statement = " " + std::string(76, 'w') + "\r second";
    std::vector<WorksheetPage> pages = tutor::layoutWorksheet(heading(), {p}, areaName);
    std::vector<Placed> placed = numberedLines(pages, 0, 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].rest, "");
    EXPECT_EQ(pages[0][placed[0].line + 1], p.statement.substr(0, 77));
    EXPECT_EQ(pages[0][placed[0].line + 2], " second");
}

TEST(PrintWorksheet, AFormFeedBetweenPagesNoneAtTheEndAndAFullLineWithOneLineEnd) {
    HeadlessConsole h;
    const std::string eighty(80, '=');
    // The 80-column line must get one CR LF and no blank line after it, and the byte F8 goes to
    // the printer unconverted.
    tutor::printWorksheet(h.console, {{"ONE", eighty, "TWO"}, {"\xF8"}});
    ASSERT_EQ(h.paper.jobs.size(), 1u);
    EXPECT_EQ(h.paper.jobs[0], "ONE\r\n" + eighty + "\r\nTWO\r\n\f\xF8\r\n");
    // A last page of exactly 66 lines ends the job without a form feed: a printer that
    // fits 66 lines would otherwise eject an empty sheet.
    tutor::WorksheetPage full;
    for (int i = 1; i <= 66; ++i) full.push_back("L" + std::to_string(i));
    tutor::printWorksheet(h.console, {full});
    ASSERT_EQ(h.paper.jobs.size(), 2u);
    EXPECT_EQ(h.paper.jobs[1].find('\f'), std::string::npos);
    // The last ten bytes are two rows of three characters, each with its CR LF.
    EXPECT_EQ(h.paper.jobs[1].substr(h.paper.jobs[1].size() - 10), "L65\r\nL66\r\n");
}

}  // namespace
