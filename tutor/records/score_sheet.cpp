// The score sheet on the screen, in pages measured by a line count of its own: a category
// line counts 1, a type line 2, and the rule of equals signs nothing.
#include "tutor/records/records.hpp"
#include "tutor/records/score_lines.hpp"
#include "tutor/shell/work_frame.hpp"

namespace tutor {

void showScoreSheet(Tutor& t) {
    auto& c = t.console;
    auto& n = t.counters;
    auto& screen = c.display();
    c.clearScreen();
    printScoreHeader(screen, t);
    int lineCount = 5;
    for (n.currentCategory = 1; n.currentCategory <= categoryCount; ++n.currentCategory) {
        const int k = n.currentCategory;
        printCategoryLine(screen, t, k);
        lineCount += 1;
        for (n.currentType = 1; n.currentType <= t.categories.typeCount[static_cast<size_t>(k)]; ++n.currentType) {
            printTypeLine(screen, t, k, n.currentType);
            if (lineCount >= 25) {
                // A new page with the short header: no name, date or time.
                waitReturnOrOne(t);
                c.clearScreen();
                printScoreTitle(screen);
                c.print(scoreColumnHeader);
                c.print(t.strings.underscoreRule);
                printCategoryLine(screen, t, k);
                lineCount = 0;
            }
            lineCount += 2;
        }
        c.print(equalsRule);
    }
    waitReturnOrOne(t);
}

}  // namespace tutor
