// Class worksheets: chosen types, lettered versions with their own keys, a student's own.
#include "tutor/records/class_worksheet.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/errors.hpp"
#include "tests/tutor/shell/shell_fixture.hpp"
#include "tutor/records/worksheet.hpp"

namespace tutor::testing {
namespace {

TypeSelection mixedSelection() {
    TypeSelection s;
    s.count[1][2] = 3;   // NUMBER type 2
    s.count[3][5] = 1;   // GEOMETRY type 5
    s.count[10][1] = 10; // LEVER type 1
    s.count[10][2] = 2;
    return s;
}

// The start of a statement's first line, as the sheet prints it whatever the wrapping.
std::string opening(const std::string& statement) {
    const std::string line = printedLines(statement)[0];
    const size_t first = line.find_first_not_of(' ');
    return line.substr(first, 30);
}

std::string joined(const std::vector<WorksheetPage>& pages) {
    std::string all;
    for (const auto& page : pages)
        for (const auto& line : page) all += line + "\n";
    return all;
}

TEST(ClassWorksheet, ChosenTypesOnlyInAreaAndTypeOrder) {
    common::RandomSource random;
    const auto problems = generateSelectedProblems(NumberSettings{}, random, mixedSelection());
    ASSERT_EQ(problems.size(), 16u);
    std::vector<std::pair<int, int>> order;
    for (size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].number, static_cast<int>(i) + 1);
        EXPECT_FALSE(problems[i].statement.empty());
        order.emplace_back(problems[i].category, problems[i].type);
    }
    std::vector<std::pair<int, int>> expected(3, {1, 2});
    expected.emplace_back(3, 5);
    expected.insert(expected.end(), 10, {10, 1});
    expected.insert(expected.end(), 2, {10, 2});
    EXPECT_EQ(order, expected);
    // Ten LEVER problems of one type are ten different problems.
    std::set<std::string> lever;
    for (const auto& p : problems)
        if (p.category == 10 && p.type == 1) lever.insert(p.statement);
    EXPECT_GT(lever.size(), 5u);
}

TEST(ClassWorksheet, VersionsHaveOtherProblemsEachWithItsOwnKey) {
    const auto versions = makeWorksheetVersions(ClassSettings{}, mixedSelection(), 3, "03-14-1991");
    ASSERT_EQ(versions.size(), 3u);
    std::set<std::string> sheets;
    for (size_t v = 0; v < versions.size(); ++v) {
        const auto& version = versions[v];
        common::RandomSource again;
        again.setState(versionRandomState(0, static_cast<int>(v) + 1));
        EXPECT_EQ(version.label, std::string(1, static_cast<char>('A' + v)));
        const std::string sheet = joined(version.parts.sheet);
        const std::string key = joined(version.parts.key);
        sheets.insert(sheet);
        EXPECT_NE(sheet.find("WORKSHEET  VERSION " + version.label + "\n"), std::string::npos);
        EXPECT_NE(key.find("ANSWER KEY  VERSION " + version.label + "\n"), std::string::npos);
        EXPECT_NE(sheet.find("\n Name: ______"), std::string::npos);
        EXPECT_NE(key.find("\n For the teacher\n"), std::string::npos);
        EXPECT_EQ(sheet.find("The answer is"), std::string::npos);
        EXPECT_NE(sheet.find(" MIXED AREAS - 16 problems\n"), std::string::npos);
        // The same problems, drawn again in the same order, are this version's: its sheet
        // states them and its key answers them.
        for (const auto& p : generateSelectedProblems(NumberSettings{}, again, mixedSelection(), true)) {
            EXPECT_NE(sheet.find(opening(p.statement)), std::string::npos) << version.label << p.number;
            EXPECT_NE(key.find(answerKeyLine(p) + "\n"), std::string::npos) << version.label << p.number;
        }
    }
    EXPECT_EQ(sheets.size(), 3u);
    // Not the problems of a fresh tutor, and other ones for another class.
    common::RandomSource fresh;
    const auto first = generateSelectedProblems(NumberSettings{}, fresh, mixedSelection());
    EXPECT_EQ(joined(versions[0].parts.sheet).find(opening(first[0].statement)), std::string::npos);
    ClassSettings other;
    other.classNumber = 12;
    EXPECT_NE(joined(makeWorksheetVersions(other, mixedSelection(), 1, "03-14-1991")[0].parts.sheet),
              joined(versions[0].parts.sheet));
}

// Every type ten times: the whole choice a teacher can make.
TypeSelection everyTypeTenTimes() {
    TypeSelection s;
    for (int k = 1; k <= categoryCount; ++k)
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type)
            s.count[static_cast<size_t>(k)][static_cast<size_t>(type)] = classWorksheetMaxPerType;
    return s;
}

// Tenths, seed 12, both signs: versions made one after another from one source once fell
// into step after a few versions (B = E = H ..., C = F = ...), as every draw there is sent
// back many times.
TEST(ClassWorksheet, TwentySixVersionsAreTwentySixWorksheetsWithoutRepeats) {
    ClassSettings settings;
    settings.classNumber = 1;
    settings.start = {.numberSeed = 12, .signMode = 1, .powerOfTen = -1};
    const TypeSelection all = everyTypeTenTimes();
    const auto versions = makeWorksheetVersions(settings, all, classWorksheetMaxVersions, "03-14-1991");
    ASSERT_EQ(versions.size(), static_cast<size_t>(classWorksheetMaxVersions));
    std::set<std::string> sheets, keys;
    std::set<std::uint32_t> starts;
    for (int v = 1; v <= classWorksheetMaxVersions; ++v) {
        // The sheet and key without the lines that name the version.
        auto withoutLetter = [](const std::vector<WorksheetPage>& pages) {
            std::string all;
            for (const auto& page : pages)
                for (const auto& line : page)
                    if (line.find("VERSION") == std::string::npos) all += line + "\n";
            return all;
        };
        sheets.insert(withoutLetter(versions[static_cast<size_t>(v) - 1].parts.sheet));
        keys.insert(withoutLetter(versions[static_cast<size_t>(v) - 1].parts.key));
        starts.insert(versionRandomState(1, v));
        if (v != 1 && v != 13 && v != classWorksheetMaxVersions) continue;
        // Within one version no problem comes twice, but of GEOMETRY type 4: this setting
        // has six of them (the angle X + BX + A = 90 gives must be the smaller), and the
        // version shows all six.
        common::RandomSource random;
        random.setState(versionRandomState(1, v));
        std::map<int, std::set<std::string>> statements;  // per category * 10 + type
        const auto problems = generateSelectedProblems(settings.start, random, all, true);
        ASSERT_EQ(problems.size(), 300u);
        for (const auto& p : problems) statements[p.category * 10 + p.type].insert(p.statement);
        ASSERT_EQ(statements.size(), 30u);
        for (const auto& [type, different] : statements)
            EXPECT_EQ(different.size(), type == 34 ? 6u : 10u) << versionLetter(v) << " type " << type;
        EXPECT_NE(joined(versions[static_cast<size_t>(v) - 1].parts.key).find(answerKeyLine(problems.back())),
                  std::string::npos);
    }
    EXPECT_EQ(sheets.size(), static_cast<size_t>(classWorksheetMaxVersions));
    EXPECT_EQ(keys.size(), static_cast<size_t>(classWorksheetMaxVersions));
    EXPECT_EQ(starts.size(), static_cast<size_t>(classWorksheetMaxVersions));
    // Another class's versions start elsewhere.
    for (int v = 1; v <= classWorksheetMaxVersions; ++v) EXPECT_EQ(starts.count(versionRandomState(2, v)), 0u) << v;
}

// Where the settings give fewer problems of a type than the sheet asks for, the repeats are
// kept: the sheet is still made whole.
TEST(ClassWorksheet, FewDifferentProblemsStillMakeTheSheet) {
    TypeSelection consecutive;
    consecutive.count[1][4] = classWorksheetMaxPerType;  // seed 2: the first integer is 1 or 2
    common::RandomSource random;
    const auto problems =
        generateSelectedProblems({.numberSeed = 2, .signMode = 0, .powerOfTen = 0}, random, consecutive, true);
    ASSERT_EQ(problems.size(), 10u);
    std::set<std::string> statements;
    for (const auto& p : problems) statements.insert(p.statement);
    EXPECT_LT(statements.size(), 10u);
    EXPECT_GE(statements.size(), 1u);
}

TEST(ClassWorksheet, EveryVersionOfAreasThatOnceDividedByZeroIsWhole) {
    TypeSelection mixture;
    mixture.count[5][1] = mixture.count[5][2] = 10;
    // About one MIXTURE generation in ten used to divide by zero; the generation now draws
    // such a problem again where it is built, so every version has all its problems.
    common::RandomSource random;
    random.setState(versionRandomState(0, 1));
    for (int v = 1; v <= tutor::classWorksheetMaxVersions; ++v)
        EXPECT_NO_THROW(generateSelectedProblems(NumberSettings{}, random, mixture)) << v;
    const auto versions = makeWorksheetVersions(ClassSettings{}, mixture, 5, "03-14-1991");
    ASSERT_EQ(versions.size(), 5u);
    for (const auto& v : versions) EXPECT_NE(joined(v.parts.key).find("20 .)  The answer is"), std::string::npos);
}

TEST(ClassWorksheet, AStudentsOwnWorksheetHasTheProblemsThatStudentGets) {
    ClassSettings settings;
    settings.ownProblems = true;
    settings.classNumber = 31;
    TypeSelection numberOnly;
    for (int type = 1; type <= 5; ++type) numberOnly.count[1][static_cast<size_t>(type)] = 1;
    const WorksheetVersion sheet = makeStudentWorksheet(settings, numberOnly, "MARY JONES", "03-14-1991");
    const std::string text = joined(sheet.parts.sheet);
    EXPECT_NE(text.find("\n For MARY JONES\n"), std::string::npos);

    // The student types the name at the start and asks for NUMBER problems.
    ShellFixture f;
    f.t.classSettings = settings;
    f.h.keys.line("Mary");
    f.h.keys.line("Jones");
    f.h.keys.enter();
    f.run(enterName);
    generateProblemSet(f.t, 1);
    for (int type = 1; type <= 5; ++type) {
        EXPECT_NE(text.find(opening(f.t.problems.statement[1][static_cast<size_t>(type)])), std::string::npos) << type;
    }
    // Another student's sheet differs.
    EXPECT_NE(joined(makeStudentWorksheet(settings, numberOnly, "MARK JONES", "03-14-1991").parts.sheet), text);
}

TEST(ClassWorksheet, LetteredPagesAfterTheFirstNameTheirVersionAndPage) {
    TypeSelection many;
    for (int type = 1; type <= 5; ++type) many.count[1][static_cast<size_t>(type)] = 6;
    const auto versions = makeWorksheetVersions(ClassSettings{}, many, 2, "03-14-1991");
    ASSERT_EQ(versions.size(), 2u);
    const WorksheetVersion& b = versions[1];
    for (const auto& [pages, what] : {std::pair{&b.parts.sheet, std::string("WORKSHEET")}, {&b.parts.key, std::string("ANSWER KEY")}}) {
        ASSERT_GE(pages->size(), 2u) << what;
        EXPECT_NE((*pages)[0][1].find(what + "  VERSION B"), std::string::npos) << what;
        for (size_t p = 1; p < pages->size(); ++p) {
            EXPECT_EQ((*pages)[p][0], " " + what + "  VERSION B   page " + std::to_string(p + 1) + " of " +
                                          std::to_string(pages->size()));
            EXPECT_EQ((*pages)[p][1], "");
        }
        for (const auto& page : *pages) EXPECT_LE(page.size(), 66u) << what;
    }
    // Every problem is still on the sheet, and every answer in the key, once.
    const std::string sheet = joined(b.parts.sheet), key = joined(b.parts.key);
    for (int n = 1; n <= 30; ++n) {
        EXPECT_NE(sheet.find("\n" + problemPrefix(n)), std::string::npos) << n;
        EXPECT_NE(key.find("\n" + problemPrefix(n) + "  The answer is"), std::string::npos) << n;
    }
    // A student's own sheet has no version, and no running head.
    ClassSettings own;
    own.ownProblems = true;
    const auto mine = makeStudentWorksheet(own, many, "Ann Lee", "03-14-1991");
    ASSERT_GE(mine.parts.sheet.size(), 2u);
    EXPECT_EQ(mine.parts.sheet[1][0].find(" WORKSHEET"), std::string::npos);
}

TEST(ClassWorksheet, AStudentsOwnSheetHoldsTheFirstProblemsOfEveryAreaInAnyOrder) {
    ClassSettings settings;
    settings.ownProblems = true;
    settings.classNumber = 4;
    // Two of every type of every area: the first two generations of each area.
    TypeSelection everything;
    for (int k = 1; k <= categoryCount; ++k)
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type)
            everything.count[static_cast<size_t>(k)][static_cast<size_t>(type)] = 2;
    const WorksheetVersion sheet = makeStudentWorksheet(settings, everything, "Ann Lee", "03-14-1991");
    const std::string text = joined(sheet.parts.sheet), key = joined(sheet.parts.key);
    // The number of a problem on the sheet: area by area, type by type, generation by generation.
    auto numberOf = [](int area, int type, int round) {
        int n = 0;
        for (int k = 1; k < area; ++k) n += 2 * generatedTypeCount[static_cast<size_t>(k)];
        return n + 2 * (type - 1) + round + 1;
    };
    const std::vector<std::vector<int>> orders = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1},
        {7, 3, 3, 1, 9, 2, 10, 5, 4, 8, 6, 7, 1, 9, 2, 10, 5, 4, 8, 6},
    };
    for (const auto& order : orders) {
        ShellFixture f;
        f.t.classSettings = settings;
        f.h.keys.line("ann");
        f.h.keys.line("LEE");
        f.h.keys.enter();
        f.run(enterName);
        std::array<int, categoryCount + 1> opened{};
        for (int k : order) {
            const int round = opened[static_cast<size_t>(k)]++;
            generateProblemSet(f.t, k);
            for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type) {
                WorksheetProblem p;
                p.number = numberOf(k, type, round);
                p.answer = f.t.problems.answer[static_cast<size_t>(k)][static_cast<size_t>(type)];
                const std::string& statement = f.t.problems.statement[static_cast<size_t>(k)][static_cast<size_t>(type)];
                // The key line, then the set-up's first line (from column 4 or 1).
                std::string setUp = printedLines(f.t.problems.solution[static_cast<size_t>(type)][1])[0];
                setUp.erase(0, setUp.find_first_not_of(' '));
                EXPECT_NE(text.find(opening(statement)), std::string::npos) << k << "." << type << " " << round;
                const size_t at = key.find(answerKeyLine(p) + "\n");
                ASSERT_NE(at, std::string::npos) << k << "." << type << " " << round;
                const size_t next = key.find('\n', at) + 1;
                const std::string line = key.substr(next, key.find('\n', next) - next);
                EXPECT_EQ(line.substr(line.find_first_not_of(' ')), setUp) << k << "." << type << " " << round;
            }
        }
    }
}

TEST(ClassWorksheet, EveryAreaOfAStudentStartsApart) {
    // Accented capitals are the same student as the small letters, as ASCII ones are:
    // "JOSÉ NÚÑEZ" (Ú is typed as ú, the code page has no capital of it) and "José Núñez".
    EXPECT_EQ(studentKeyName("JOS\x90 N\xA3\xA5""EZ"), studentKeyName(" Jos\x82  N\xA3\xA4""ez"));
    EXPECT_EQ(studentKeyName("\x87""elik \x94""zt\x81rk"), "\x80""ELIK \x99""ZT\x9ARK");
    for (int k = 1; k <= categoryCount; ++k)
        EXPECT_EQ(studentRandomState("JOS\x90 N\xA3\xA5""EZ", 3, k), studentRandomState("jos\x82 n\xA3\xA4""ez", 3, k));
    std::set<std::uint32_t> starts;
    for (int k = 0; k <= categoryCount; ++k) starts.insert(studentRandomState("Ann Lee", 4, k));
    EXPECT_EQ(starts.size(), 11u);
}

}  // namespace
}  // namespace tutor::testing
