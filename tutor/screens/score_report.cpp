// The score sheet on the printer as one job, optionally with a freshly generated example
// above the score line of every problem type; a job cut short by a failure prints nothing.
#include "common/key_wait.hpp"
#include "common/message_area.hpp"
#include "tutor/problems/texts.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/score_lines.hpp"
#include "tutor/screens/work_frame.hpp"

namespace tutor {

using common::Ending;

void printScoreReport(Tutor& t) {
    auto& c = t.console;
    c.clearScreen();
    c.print("DO YOU WANT AN EXAMPLE OF EACH PROBLEM PRINTED 1 - YES  ENTER - NO");
    const bool examples = common::waitReturnOrOne(t.console) == "1";
    common::showPrinterWaitNotice(c, 2);

    auto& paper = c.printer();
    for (int i = 0; i < 5; ++i) common::printText(paper, "", Ending::LineEnd);
    printScoreHeader(paper, t);
    for (int k = 1; k <= categoryCount; ++k) {
        if (examples) generateProblemSet(t, k);
        // Each type's example stays on one page with its score line, and the category line
        // with the first of them.
        c.beginPrinterKeep();
        printCategoryLine(paper, t.categories, k);
        for (int type = 1; type <= t.categories.typeCount[static_cast<size_t>(k)]; ++type) {
            if (type > 1) c.beginPrinterKeep();
            if (examples) {
                common::printNumber(paper, static_cast<float>(type), Ending::None);
                common::printText(paper, ".)", Ending::None);
                common::printText(paper, t.problems.statement[static_cast<size_t>(k)][static_cast<size_t>(type)],
                                  Ending::LineEnd);
                common::printText(paper, t.strings.underscoreRule, Ending::LineEnd);
            }
            printTypeLine(paper, t.scores, k, type);
            c.endPrinterKeep();
        }
        common::printText(paper, equalsRule, Ending::LineEnd);
    }
    // The report went over every area: the summary names none as the last choice.
    t.counters.currentCategory = noCategory;
    common::printText(paper, lineBreak, Ending::LineEnd);
    common::printText(paper, "\f", Ending::None);
    c.endPrintJob();
}

}  // namespace tutor
