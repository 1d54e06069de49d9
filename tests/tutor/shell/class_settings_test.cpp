// The class settings file: reading and writing it, and what it changes in the tutor.
#include "tutor/records/class_settings.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/tutor/shell/shell_fixture.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/worksheet_dialogue.hpp"
#include "tutor/shell/class_rules.hpp"

namespace tutor::testing {
namespace {

TEST(ClassSettingsFile, GoodLinesAreTakenBadOnesReportedByNumber) {
    // The numbers at the right are those the reader must report, so notes and blank lines count
    // too. Line ends are mixed on purpose, CR LF, LF and none at the end.
    const std::string text =
        "\xEF\xBB\xBF# notes are skipped\r\n"  // 1 (a byte-order mark is not part of it)
        "seed = 45\r\n"                         // 2
        "\r\n"                                  // 3
        "  SIGN=Both\n"                         // 4
        "power = tenths\n"                      // 5
        "student-may-change = no\n"             // 6
        "areas = number, 4 LEVER\n"             // 7
        "own-problems = yes\n"                  // 8
        "class-number = 712\n"                  // 9
        "seed = 50\n"                           // 10 a second seed
        "colour = blue\n"                       // 11 unknown
        "no equals sign\n"                      // 12
        "power = 3\n"                           // 13 a second power, and not a word
        "areas = SPELLING";                     // 14 unknown area, no line end
    const ClassSettingsReading r = parseClassSettings(text);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.badLines, (std::vector<int>{10, 11, 12, 13, 14}));
    const ClassSettings& s = r.settings;
    EXPECT_EQ(s.start.numberSeed, 45);
    EXPECT_EQ(s.start.signMode, 1);
    EXPECT_EQ(s.start.powerOfTen, -1);
    EXPECT_FALSE(s.mayChange);
    // Areas can be given by name or number, with commas or blanks between them: "number, 4 LEVER"
    // offers 1, 4 and 10.
    for (int k = 1; k <= categoryCount; ++k) EXPECT_EQ(s.isOffered(k), k == 1 || k == 4 || k == 10) << k;
    EXPECT_TRUE(s.ownProblems);
    EXPECT_EQ(s.classNumber, 712);
}

// Each value the tutor would refuse is a bad line and leaves its setting as it starts.
TEST(ClassSettingsFile, ValuesRefused) {
    // Several of these sit just outside a limit: areas run from 1 to 10, and a class number is
    // whole and has at most six digits. A number followed by anything else, even a control
    // character, is refused as a whole.
    for (const char* line : {"seed = -3", "seed = 0", "seed = abc", "seed = 1e40", "seed = 12 apples", "seed =",
                             "sign = negative", "power = -2", "power = thousands", "student-may-change = maybe",
                             "areas =", "areas = 11", "areas = 0", "own-problems = 1", "class-number = -1",
                             "class-number = 1000000", "class-number = 2.5", "seed = 4\x01"}) {
        const ClassSettingsReading r = parseClassSettings(std::string("# first\n") + line + "\n");
        EXPECT_EQ(r.badLines, std::vector<int>{2}) << line;
        EXPECT_EQ(r.settings, ClassSettings{}) << line;
    }
}

// Starting numbers the prompts would refuse together: the seed line goes first, then the
// power of ten's, then the sign's, until what is left gives every problem.
TEST(ClassSettingsFile, SeedsThatNeverGiveEveryProblemAreLeftOut) {
    // A settings text, the line numbers to be reported, and the starting seed, sign and power that
    // remain.
    struct Case {
        const char* text;
        std::vector<int> bad;
        NumberSettings start;
    };
    // In the fifth case seed 5 goes first, but the default 10 with hundredths still fails, as the
    // fourth case shows, so the power line goes too. In the sixth the same two steps leave "both"
    // standing, because 10 with both signs works.
    const std::vector<Case> cases = {
        {"seed = 5000\n", {1}, {10, 0, 0}},
        {"sign = both\nseed = 1000\n", {2}, {10, 1, 0}},
        {"seed = 150\npower = hundredths\n", {}, {150, 0, -2}},
        {"power = hundredths\n", {1}, {10, 0, 0}},
        {"seed = 5\npower = hundredths\n", {1, 2}, {10, 0, 0}},
        {"seed = 120\nsign = both\npower = hundredths\n", {1, 3}, {10, 1, 0}},
        {"seed = 1\nsign = both\n", {1}, {10, 1, 0}},
    };
    for (const Case& c : cases) {
        const ClassSettingsReading r = parseClassSettings(c.text);
        EXPECT_EQ(r.badLines, c.bad) << c.text;
        EXPECT_EQ(r.settings.start, c.start) << c.text;
    }
}

TEST(ClassSettingsFile, WrittenTextReadsBackTheSameAndNeedsNoCorrection) {
    ClassSettings s;
    // A seed with a fraction, to show that writing does not round it.
    s.start = {456.5f, 1, -2};
    s.mayChange = false;
    // All areas are offered by default, so the list is cleared before two are switched on. The
    // index is the area's number: 2 is AGE and 9 is WORK.
    s.offered = {};
    s.offered[2] = s.offered[9] = true;
    s.ownProblems = true;
    // The largest class number the reader takes.
    s.classNumber = 999999;
    for (const ClassSettings& settings : {ClassSettings{}, s}) {
        const std::string text = formatClassSettings(settings);
        const ClassSettingsReading r = parseClassSettings(text);
        EXPECT_TRUE(r.badLines.empty()) << text;
        EXPECT_EQ(r.settings, settings) << text;
    }
    EXPECT_NE(formatClassSettings(s).find("\nareas = AGE WORK\n"), std::string::npos);
    EXPECT_NE(formatClassSettings(ClassSettings{}).find("\nareas = all\n"), std::string::npos);
}

TEST(ClassSettingsFile, TheNoteOnTheAreasNamesThemFiveToALine) {
    EXPECT_NE(formatClassSettings(ClassSettings{})
                  .find("\n# all, or the areas offered by name or number: NUMBER AGE GEOMETRY MOTION MIXTURE\n"
                        "# COIN INVESTMENT PERCENT WORK LEVER (1 to 10).\nareas = all\n"),
              std::string::npos);
}

TEST(ClassSettingsFile, MissingFileIsTodaysBehaviour) {
    HeadlessConsole h;
    const ClassSettingsReading r = readClassSettings(h.disk);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.settings, ClassSettings{});
    // Even default settings are written out as a file, so found tells whether there is a file and
    // not whether it changes anything.
    writeClassSettings(h.disk, ClassSettings{});
    EXPECT_TRUE(readClassSettings(h.disk).found);
}

// Runs the tutor until the scripted keys are used up. The exception is the normal end here; screen
// and settings stay as they were at that moment for the test to look at.
void start(Tutor& t) {
    try {
        startTutor(t);
    } catch (const common::KeysExhausted&) {
    }
}

TEST(ClassSettingsAtStart, BadLinesReportedOnceThenTheNameEntry) {
    HeadlessConsole h;
    h.disk.files[classSettingsFileName] = "seed = 45\nseed = 3\nsign = both\npower = x\n";
    Tutor t(h.console);
    start(t);
    EXPECT_EQ(h.row(20), "  The class settings file CLASS.CFG has lines the tutor cannot use,");
    EXPECT_EQ(h.row(21), "  left out: lines 2 and 4. Please tell your teacher.");
    EXPECT_EQ(t.settings.numberSeed, 45);
    EXPECT_EQ(t.settings.signMode, 1);
    EXPECT_EQ(t.settings.powerOfTen, 0);

    // RETURN goes on to the name entry; the report does not come again.
    HeadlessConsole h2;
    h2.disk.files[classSettingsFileName] = "power = x\n";
    Tutor t2(h2.console);
    // The first RETURN closes the report. Then come the first name, an empty last name and the
    // RETURN that confirms them.
    h2.keys.enter();
    h2.keys.line("Ann");
    h2.keys.line("");
    h2.keys.enter();
    start(t2);
    EXPECT_EQ(t2.settings.fullName, "Ann");
    EXPECT_EQ(h2.at(3, 6, 12), "   MAIN MENU");
}

TEST(ClassSettingsAtStart, AFileThatCannotBeReadIsSaidOnceAndTheNameEntryFollows) {
    HeadlessConsole h;
    // A directory under the file's name makes the reading fail although the name exists, which
    // differs from a missing file.
    h.disk.directories.push_back(classSettingsFileName);
    Tutor t(h.console);
    h.keys.enter();
    h.keys.line("Ann");
    start(t);
    EXPECT_EQ(t.classSettings, ClassSettings{});
    // The keys run out after the first name, and that alone already shows in fullName.
    EXPECT_EQ(t.settings.fullName, "Ann");
    HeadlessConsole shown;
    shown.disk.directories.push_back(classSettingsFileName);
    Tutor t2(shown.console);
    // No keys are scripted on this console, so the tutor stops at the message and its text can be
    // read.
    start(t2);
    EXPECT_EQ(shown.row(20), "  The class settings file CLASS.CFG cannot be read (error 75),");
}

TEST(ClassSettingsAtStart, LockedNumbersKeepTheClassValuesAndTheNameCanStillChange) {
    ShellFixture f;
    f.t.classSettings.mayChange = false;
    f.t.settings.numberSeed = 45;
    for (auto screen : {changeNumberSeed, changeSignMode, changePowerOfTen}) {
        // 7 differs from every value checked below, so an entry that got through would be noticed.
        f.h.keys.line("7");
        f.run(screen);
        EXPECT_EQ(f.row(20), "  Your teacher has set the numbers for this class; they stay as they are.");
        EXPECT_EQ(f.t.settings.numberSeed, 45);
        EXPECT_EQ(f.t.settings.signMode, 0);
        EXPECT_EQ(f.t.settings.powerOfTen, 0);
    }
    // CHANGE ALL: the notice, then the name.
    f.h.keys.enter();
    f.h.keys.line("Bea");
    f.h.keys.line("Roe");
    f.h.keys.enter();
    f.run(changeAllSettings);
    EXPECT_EQ(f.t.settings.fullName, "Bea Roe");
    EXPECT_EQ(f.t.settings.numberSeed, 45);
}

TEST(ClassSettingsAtStart, AnAreaNotOfferedIsRefusedInEverySection) {
    for (int section : {3, 4, 5}) {
        ShellFixture f;
        f.t.classSettings.offered[2] = false;
        // The menu starts on its first item, so section 3 takes two steps down.
        for (int i = 1; i < section; ++i) f.down();
        f.h.keys.enter();
        f.down();  // AGE
        f.h.keys.enter();
        f.runLoop();
        EXPECT_EQ(f.row(20), "  This area is not offered in your class.") << section;
        // Still 0: the area is refused before it is recorded as the current one.
        EXPECT_EQ(f.t.counters.currentCategory, 0) << section;
    }
    // An offered area goes ahead.
    ShellFixture f;
    f.t.classSettings.offered[2] = false;
    // Section 5 again, now with its first area, which is still offered.
    for (int i = 1; i < 5; ++i) f.down();
    f.h.keys.enter();
    f.h.keys.enter();  // NUMBER
    f.runLoop();
    EXPECT_EQ(f.t.counters.currentCategory, 1);
}

TEST(ClassSettingsAtStart, TheTutorsWorksheetOfAllAreasHoldsTheAreasOffered) {
    ShellFixture f;
    // Clears the default, in which all areas are offered.
    f.t.classSettings.offered = {};
    f.t.classSettings.offered[2] = f.t.classSettings.offered[10] = true;
    const auto problems = generateWorksheetProblems(f.t, worksheetAllAreas, 1);
    ASSERT_EQ(problems.size(), 5u);  // AGE's 3 types and LEVER's 2
    for (const auto& p : problems) EXPECT_TRUE(p.category == 2 || p.category == 10) << p.category;
    EXPECT_EQ(worksheetHeading(f.t, worksheetAllAreas, 1, 5).areaLine, " ALL AREAS OFFERED - 1 of each type, 5 problems");
    // An area not offered is asked again; one offered is taken.
    f.h.keys.line("3");
    f.h.keys.line("10");
    f.h.keys.enter();  // one of each type
    f.h.keys.key("1"); // to a file
    f.h.keys.line("LEVER");
    f.h.keys.enter();
    f.run(makeWorksheet);
    EXPECT_NE(f.h.disk.files["LEVER.TXT"].find(" LEVER PROBLEMS"), std::string::npos);
}

// The statements of one NUMBER generation after a name entry under the class settings.
std::string firstProblems(const ClassSettings& settings, const std::string& first, const std::string& last) {
    // A new fixture for each call, so the result depends on nothing but the settings and the name.
    ShellFixture f;
    // Set before the name entry so that the name is entered under these rules.
    f.t.classSettings = settings;
    f.h.keys.line(first);
    f.h.keys.line(last);
    f.h.keys.enter();
    f.run(enterName);
    generateProblemSet(f.t, 1);
    std::string all;
    // NUMBER has five types. Joining all their statements makes a chance match between two
    // students far less likely than comparing one.
    for (int type = 1; type <= 5; ++type) all += f.t.problems.statement[1][static_cast<size_t>(type)] + "\n";
    return all;
}

TEST(OwnProblems, EachStudentOtherProblemsTheSameStudentTheSameAgain) {
    ClassSettings own;
    own.ownProblems = true;
    own.classNumber = 7;
    const std::string mary = firstProblems(own, "Mary", "Jones");
    EXPECT_EQ(firstProblems(own, "Mary", "Jones"), mary);
    // Typed in other letters or with other blanks, the name is the same student.
    EXPECT_EQ(firstProblems(own, " MARY", "jones "), mary);
    EXPECT_NE(firstProblems(own, "Mark", "Jones"), mary);
    // Differs from the first class in its number alone, so that number must have a part in the
    // starting point.
    ClassSettings otherClass = own;
    otherClass.classNumber = 8;
    EXPECT_NE(firstProblems(otherClass, "Mary", "Jones"), mary);
    // Off, every student gets the problems of a fresh start.
    const std::string same = firstProblems(ClassSettings{}, "Mary", "Jones");
    // With own problems off neither the name nor the order of the calls matters.
    EXPECT_EQ(firstProblems(ClassSettings{}, "Mark", "Smith"), same);
    EXPECT_NE(same, mary);
}

TEST(OwnProblems, StartsSpreadOverTheSource) {
    // A class of names gives as many different starts.
    std::set<std::uint32_t> starts;
    // All pairs of capital letters, 26 times 26 or 676 names, with the other two arguments held
    // fixed.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) starts.insert(studentRandomState(std::string{a, b}, 1, 1));
    // At least 671 different starts out of 676, so up to five names may share one by chance.
    EXPECT_GT(starts.size(), 670u);
    // Blanks at the ends are dropped, runs inside shrink to one and letters become capitals, so
    // the ways of typing a name lead to one key.
    EXPECT_EQ(studentKeyName("  ann   lee  "), "ANN LEE");
}

}  // namespace
}  // namespace tutor::testing
