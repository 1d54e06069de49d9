#include <array>

#include "common/key_wait.hpp"
#include "tutor/problems/texts.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

const std::string& conceptNote(int category, int row) {
    static const auto notes = [] {
        std::array<std::array<std::string, 4>, categoryCount + 1> rows;
        for (int k = 1; k <= categoryCount; ++k)
            for (size_t r = 0; r < 4; ++r) rows[static_cast<size_t>(k)][r] = area(k).keyConcept[r];
        return rows;
    }();
    static const std::string empty;
    if (!isCategory(category) || row < 1 || row > 4) return empty;
    return notes[static_cast<size_t>(category)][static_cast<size_t>(row - 1)];
}

void showKeyConcept(Tutor& t, int category) {
    auto& c = t.console;
    // The note stands in a light band over the work area, one blank band row before each row.
    c.reverse();
    c.setViewport(common::layout::workAreaTop, common::layout::workAreaBottom);
    c.clearViewport();
    t.counters.currentCategory = category;
    for (int r = 1; r <= 4; ++r) {
        c.print("");
        c.print(conceptNote(category, r));
    }
    c.resetViewport();
    c.normal();

    t.messages(1) = "     Read the message to find out what " + t.categories.categoryName(category) +
                    " are all about." + std::string(lineBreak) +
                    "             You should study each example before working them." + std::string(lineBreak) +
                    "               " + t.messages(2);
    // Too long for the rest of row 19, so it starts on row 20 and the sun row stays whole.
    c.printAt(19, 2, t.messages(1));
    common::waitReturnOrOne(t.console);
}

}  // namespace tutor
