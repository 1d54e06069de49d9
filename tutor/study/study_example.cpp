#include "common/key_wait.hpp"
#include "tutor/problems/problem_layout.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

void showProblemText(common::Console& console, const TextPlace& place, const std::string& text) {
    if (place.lastRow >= lastProblemRow) console.printAt(lastProblemRow, 1, std::string(80, ' '), common::Ending::None);
    console.printAt(place.row, place.column, text);
}

void studyExample(Tutor& t, int chosenCategory) {
    auto& c = t.console;
    t.counters.currentCategory = chosenCategory;
    generateProblemSet(t, chosenCategory);
    const int type = pickProblemType(t, chosenCategory);
    if (type == 0) return;
    drawWorkFrame(t);

    const auto category = static_cast<size_t>(chosenCategory);
    const auto& solution = t.problems.solution[static_cast<size_t>(type)];
    // The statement is too long for the rest of row 4 and so starts at row 5, column 1; the
    // solution lines follow from row 8, or right below a statement that reaches it.
    const std::string& statement = t.problems.statement[category][static_cast<size_t>(type)];
    const ProblemLayout layout = studyScreenLayout(statement, {solution[1], solution[2], solution[3]});
    showProblemText(t.console, layout.statement, statement);
    for (size_t k = 0; k < 3; ++k) showProblemText(t.console, layout.solution[k], solution[k + 1]);
    c.printAt(19, 3, t.messages(4));
    common::waitReturnOrOne(t.console);
}

}  // namespace tutor
