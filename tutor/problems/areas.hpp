// The areas of word problems, one row each. Everything that counts, lists, names or
// generates the areas reads this table: the menus, the summary and score sheet, the score
// and history files, the class settings, reports and worksheets, the command lines, the
// audit and the benchmarks. In the code an area is a "category", numbered from 1 in the
// table's order; the number is what the files store.
//
// Adding an area: a generator file in tutor/problems/generators/ (its buildXProblem,
// declared below), its row at the end of the table, and the file in tutor/CMakeLists.txt.
// doc/adding-an-area.md tells what else follows (the score files, above all).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tutor {

struct Operands;
struct ProblemSet;

// Builds problem type `type` of the category from the operands (which it may change), writing
// that type's cells. Returns false when these operands give no problem a student can trust:
// a question without one answer, a quantity of the story that is not above zero, a person
// without a name. The cells may then hold part of a problem, never to be shown.
using AreaGenerator = bool (*)(int type, Operands& op, ProblemSet& set);

bool buildNumberProblem(int type, Operands& op, ProblemSet& set);
bool buildAgeProblem(int type, Operands& op, ProblemSet& set);
bool buildGeometryProblem(int type, Operands& op, ProblemSet& set);
bool buildMotionProblem(int type, Operands& op, ProblemSet& set);
bool buildMixtureProblem(int type, Operands& op, ProblemSet& set);
bool buildCoinProblem(int type, Operands& op, ProblemSet& set);
bool buildInvestmentProblem(int type, Operands& op, ProblemSet& set);
bool buildPercentProblem(int type, Operands& op, ProblemSet& set);
bool buildWorkProblem(int type, Operands& op, ProblemSet& set);
bool buildLeverProblem(int type, Operands& op, ProblemSet& set);

struct Area {
    // The short name: class settings files, class reports and their CSV, the command lines,
    // the progress screens, the course's objectives ("NUMBER").
    const char* name;
    // The heading of the area's problems on the summary, score sheet and worksheets.
    const char* title;
    // The area's items of the CONCEPTS, EXAMPLE and WORK menus, blanks included: the light
    // bar is as wide as the label.
    const char* conceptLabel;
    const char* studyLabel;
    const char* workLabel;
    // Problem types the generator builds, 1 to typeCount.
    int typeCount;
    AreaGenerator generator;
    // The key-concept note, four rows.
    std::array<const char*, 4> keyConcept;
};

// The GEOMETRY label of the CONCEPTS menu and the LEVER labels of the EXAMPLE and WORK menus
// are one blank shorter than their neighbours on purpose; the light bar shows it.
inline constexpr std::array areaTable = {
    Area{"NUMBER", " NUMBER PROBLEMS", "KEY CONCEPT - NUMBER    ", "Study examples of NUMBER    ",
         "Work examples of NUMBER    ", 5, buildNumberProblem,
         {" Number problems usually involve relationships that can ",
          " be expressed with blanks labeled with the names as they",
          " are given in the problems - like one number and another -",
          " each problem presents a different type relationship."}},
    Area{"AGE", " AGE PROBLEMS", "KEY CONCEPT - AGE       ", "Study examples of AGE       ",
         "Work examples of AGE       ", 3, buildAgeProblem,
         {" Age problems should be solved using the chart as shown ",
          " below. LET X = what you know the least amount about.",
          "        NAME |  AGE NOW  |   CHANGE   |  RELATIONSHIP",
          "     and fill in each person's information underneath."}},
    Area{"GEOMETRY", " GEOMETRY PROBLEMS", "KEY CONCEPT - GEOMETRY ", "Study examples of GEOMETRY  ",
         "Work examples of GEOMETRY  ", 5, buildGeometryProblem,
         {" The KEY CONCEPT in working geometry problems is to know",
          " which formula you will need. You need to know geometry ",
          " facts like angles in a triangle = 180 degress etc. Then",
          " you should draw and label figures to help your thinking."}},
    Area{"MOTION", " MOTION PROBLEMS", "KEY CONCEPT - MOTION    ", "Study examples of MOTION    ",
         "Work examples of MOTION    ", 2, buildMotionProblem,
         {" The most important KEY CONCEPT in motion problems is to",
          " draw diagrams showing DISTANCE #1 and DISTANCE #2 to see",
          " if they are going in the same direction or opposite, and",
          " then use the distance chart DISTANCE = RATE X TIME."}},
    Area{"MIXTURE", " MIXTURE PROBLEMS", "KEY CONCEPT - MIXTURE   ", "Study examples of MIXTURE   ",
         "Work examples of MIXTURE   ", 2, buildMixtureProblem,
         {" There are two KEY concepts in mixture problems:",
          "  Cost #1 X Mix #1 + Cost #2 X Mix #2 = Cost #3 X Mix #3",
          " is one, and the other involves percent of mixtures and",
          " you need to use the same type percent in each."}},
    Area{"COIN", " COIN PROBLEMS", "KEY CONCEPT - COIN      ", "Study examples of COIN      ",
         "Work examples of COIN      ", 3, buildCoinProblem,
         {" KEY CONCEPT for coin problems is that each number of coin",
          " needs to be multiplied by its value, and the money total",
          " becomes the equation.  <<EXAMPLE: a nickel is worth .05,",
          " X+2 nickels would be worth .05(X + 2) >>."}},
    Area{"INVESTMENT", " INVESTMENT PROBLEMS", "KEY CONCEPT - INVESTMENT", "Study examples of INVESTMENT",
         "Work examples of INVESTMENT", 2, buildInvestmentProblem,
         {" Investments have percents that need to be changed to the",
          " correct decimal equivalents. You also multiply the rate",
          " of each investment amount by the decimal percent and the",
          " sum of the interests becomes the equation."}},
    Area{"PERCENT", " PERCENT PROBLEMS", "KEY CONCEPT - PERCENT   ", "Study examples of PERCENT   ",
         "Work examples of PERCENT   ", 3, buildPercentProblem,
         {" Percent problems involve interest, amount, margins, profits,",
          " discounts and increase/decrease. I=PRT is the interest",
          " formula. A=I+P is the amount formula. Most other percent",
          " problems can be solved by using proportions."}},
    Area{"WORK", " WORK PROBLEMS", "KEY CONCEPT - WORK      ", "Study examples of WORK      ",
         "Work examples of WORK      ", 3, buildWorkProblem,
         {" The KEY CONCEPT in work problems is to set up two fractions",
          " that = 1 (THE WHOLE JOB) and the numerator of each of the",
          " fractions is the time together, and each denominator is the",
          " time each would work alone."}},
    Area{"LEVER", " LEVER PROBLEMS", "KEY CONCEPT - LEVER     ", "Study examples of LEVER    ",
         "Work examples of LEVER    ", 2, buildLeverProblem,
         {" Lever problems involve a FULCRUM ( balancing point ) and",
          " the KEY CONCEPT involves using the formula",
          "     LENGTH #1 X WEIGHT #1 = LENGTH #2 X WEIGHT #2   ",
          " where you substitute values and solve correctly."}},
};

inline constexpr int categoryCount = static_cast<int>(areaTable.size());

// The most types of any area: the width of the problem set's and the scores' rows.
inline constexpr int maxTypes = [] {
    int most = 0;
    for (const Area& a : areaTable) most = a.typeCount > most ? a.typeCount : most;
    return most;
}();

// The number of problem types each category's generator builds, for categories 1 to
// categoryCount (index 0 unused).
inline constexpr std::array<int, categoryCount + 1> generatedTypeCount = [] {
    std::array<int, categoryCount + 1> counts{};
    for (size_t k = 1; k <= areaTable.size(); ++k) counts[k] = areaTable[k - 1].typeCount;
    return counts;
}();

// The row of category 1 to categoryCount.
constexpr const Area& area(int category) { return areaTable[static_cast<size_t>(category - 1)]; }

constexpr bool isCategory(int category) { return category >= 1 && category <= categoryCount; }

// The category whose short name is `name` ("LEVER"), 0 for none.
constexpr int categoryNamed(std::string_view name) {
    for (int k = 1; k <= categoryCount; ++k)
        if (name == area(k).name) return k;
    return 0;
}

// The area's short name and title as texts, "" outside 1 to categoryCount.
const std::string& areaName(int category);
const std::string& areaTitle(int category);

// The category a word names: an area's short name, or its number as digits ("7"); 0 for none.
int categoryOf(std::string_view word);

// The areas as a list to choose from: "1 NUMBER", "2 AGE" ... in table order.
std::vector<std::string> numberedAreaNames();

// `head` and the items after it in rows of at most `width` characters, `separator` between
// two items of a row; each row after the first starts with a blank.
std::vector<std::string> itemsInRows(const std::string& head, const std::vector<std::string>& items,
                                     const std::string& separator, size_t width);

}  // namespace tutor
