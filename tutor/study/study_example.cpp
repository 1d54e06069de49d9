#include "tutor/shell/work_frame.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

void studyExample(Tutor& t) {
    auto& c = t.console;
    t.counters.currentCategory = t.counters.menuItem;
    generateProblemSet(t);
    const int type = pickProblemType(t);
    if (type == 0) return;
    t.counters.currentType = type;
    drawWorkFrame(t);

    const auto category = static_cast<size_t>(t.counters.currentCategory);
    const auto& solution = t.problems.solution[static_cast<size_t>(type)];
    // The statement is too long for the rest of row 4 and so starts at row 5, column 1.
    c.printAt(4, 6, t.problems.statement[category][static_cast<size_t>(type)]);
    c.printAt(8, 4, solution[1]);
    c.print(solution[2]);
    c.print(solution[3]);
    c.printAt(19, 3, t.messages(4));
    waitReturnOrOne(t);
}

}  // namespace tutor
