/*
 * Lets the student choose a problem type within a category: the statements are numbered and
 * listed, then one key is read and turned into a type, 0 meaning none. The numbers are written
 * into the problem set itself, so a set must be listed only once, or its statements are numbered
 * twice.
 */
#include "common/values.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

void numberStatement(ProblemSet& problems, int category, int type) {
    auto& statement = problems.statement[static_cast<size_t>(category)][static_cast<size_t>(type)];
    statement = common::numberText(static_cast<float>(type)) + ".)  " + statement;
}

void listProblemTypes(Tutor& t, int category) {
    auto& c = t.console;
    const int n = t.categories.typeCount[static_cast<size_t>(category)];
    c.printAt(5, 1, " 0.)  For NO selection");
    for (int type = 1; type <= n; ++type) {
        numberStatement(t.problems, category, type);
        c.print(t.problems.statement[static_cast<size_t>(category)][static_cast<size_t>(type)]);
    }
    c.printAt(20, 2, t.messages(5));
}

char waitForTypeKey(common::Console& c) {
    for (;;) {
        const std::string k = c.waitKey();
        if (k.size() == 1 && k[0] >= '0' && k[0] <= '5') return k[0];
    }
}

int pickProblemType(Tutor& t, int category) {
    listProblemTypes(t, category);
    const char k = waitForTypeKey(t.console);
    const int n = t.categories.typeCount[static_cast<size_t>(category)];
    const int type = k - '0';
    // With 3 types on offer, keys 4 and 5 are still accepted and give 0, like no selection.
    if (type == 0 || type > n) return 0;
    return type;
}

}  // namespace tutor
