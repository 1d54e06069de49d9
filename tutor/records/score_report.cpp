// The score sheet on the printer as one job, optionally with a freshly generated example
// above the score line of every problem type; a job cut short by a failure prints nothing.
#include "common/message_area.hpp"
#include "tutor/records/records.hpp"
#include "tutor/records/score_lines.hpp"
#include "tutor/shell/work_frame.hpp"

namespace tutor {

using common::Ending;

void printScoreReport(Tutor& t) {
    auto& c = t.console;
    auto& n = t.counters;
    c.clearScreen();
    c.print("DO YOU WANT AN EXAMPLE OF EACH PROBLEM PRINTED 1 - YES  ENTER - NO");
    const bool examples = waitReturnOrOne(t) == "1";
    common::showPrinterWaitNotice(c, 2);

    auto& paper = c.printer();
    for (int i = 0; i < 5; ++i) common::printText(paper, "", Ending::LineEnd);
    printScoreHeader(paper, t);
    for (n.currentCategory = 1; n.currentCategory <= categoryCount; ++n.currentCategory) {
        const int k = n.currentCategory;
        if (examples) generateProblemSet(t, k);
        // Each type's example stays on one page with its score line, and the category line
        // with the first of them.
        c.beginPrinterKeep();
        printCategoryLine(paper, t, k);
        for (n.currentType = 1; n.currentType <= t.categories.typeCount[static_cast<size_t>(k)]; ++n.currentType) {
            if (n.currentType > 1) c.beginPrinterKeep();
            if (examples) {
                common::printNumber(paper, static_cast<float>(n.currentType), Ending::None);
                common::printText(paper, ".)", Ending::None);
                common::printText(paper, t.problems.statement[static_cast<size_t>(k)][static_cast<size_t>(n.currentType)],
                                  Ending::LineEnd);
                common::printText(paper, t.strings.underscoreRule, Ending::LineEnd);
            }
            printTypeLine(paper, t, k, n.currentType);
            c.endPrinterKeep();
        }
        common::printText(paper, equalsRule, Ending::LineEnd);
    }
    common::printText(paper, t.strings.lineBreak, Ending::LineEnd);
    common::printText(paper, "\f", Ending::None);
    c.endPrintJob();
}

}  // namespace tutor
