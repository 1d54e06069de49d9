// The score sheet on the screen, in pages measured by a line count of its own: a category
// line counts 1, a type line 2, and the rule of equals signs nothing.
#include "common/key_wait.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/score_lines.hpp"
#include "tutor/screens/work_frame.hpp"

namespace tutor {

void showScoreSheet(Tutor& t) {
    auto& c = t.console;
    auto& screen = c.display();
    c.clearScreen();
    printScoreHeader(screen, t);
    int lineCount = 5;
    for (int k = 1; k <= categoryCount; ++k) {
        printCategoryLine(screen, t.categories, k);
        lineCount += 1;
        for (int type = 1; type <= t.categories.typeCount[static_cast<size_t>(k)]; ++type) {
            printTypeLine(screen, t.scores, k, type);
            if (lineCount >= 25) {
                // A new page with the short header: no name, date or time.
                common::waitReturnOrOne(t.console);
                c.clearScreen();
                printScoreTitle(screen);
                c.print(scoreColumnHeader);
                c.print(t.strings.underscoreRule);
                printCategoryLine(screen, t.categories, k);
                lineCount = 0;
            }
            lineCount += 2;
        }
        c.print(equalsRule);
    }
    // The sheet went over every area: the summary names none as the last choice.
    t.counters.currentCategory = noCategory;
    common::waitReturnOrOne(t.console);
}

}  // namespace tutor
