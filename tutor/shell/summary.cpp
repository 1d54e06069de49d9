// The summary screen under the main menu: name, clock, totals, number settings and the
// last choice, rows 16 to 23.
#include "common/values.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor {

void showSummary(Tutor& t) {
    auto& c = t.console;
    const auto& s = t.settings;
    const auto& n = t.counters;
    using common::Ending;
    using common::Wide;

    c.moveCursor(16, 13);
    c.tab(30);
    c.print("Summary Screen");

    c.tab(13);
    c.print(" Problem # ", Ending::None);
    c.printNumber(n.problemNumber);
    c.print(" Time ", Ending::None);
    c.print(c.timeText(), Ending::None);
    c.print(" Date ", Ending::None);
    c.print(c.dateText());

    c.tab(13);
    c.print(" TOTAL TRIES = ", Ending::None);
    c.printNumber(n.totalTries);
    c.print(" Correct = ", Ending::None);
    c.printNumber(n.correctCount);
    c.print(" Incorrect = ", Ending::None);
    c.printNumber(n.incorrectCount, Ending::LineEnd);

    c.tab(13);
    c.print(" Total problems worked = ", Ending::None);
    c.printNumber(common::store(Wide{n.correctCount} + Wide{n.incorrectCount}));
    c.print(" Percent = ", Ending::None);
    c.printNumber(n.percentCorrect);
    c.print("%");

    // The range is worked out afresh and rounded to single precision before it is shown.
    const Wide low = common::powerOf(Wide{10}, s.powerOfTen);
    c.tab(13);
    c.print(" Digits = ", Ending::None);
    c.printNumber(s.numberSeed);
    c.print("   Power 10 = ", Ending::None);
    c.printNumber(s.powerOfTen);
    c.print("   Range = ", Ending::None);
    c.printNumber(common::store(low));
    c.print(" to ", Ending::None);
    c.printNumber(common::store(low * Wide{s.numberSeed}), Ending::LineEnd);

    c.tab(13);
    c.print(" and we will use ", Ending::None);
    c.print(s.signMode == 1 ? "Positive and Negative numbers" : "only Positive Numbers");

    c.tab(13);
    // The name cut to the room the row has, so that the menu below never moves.
    c.print(" From the MENU, " + s.fullName.substr(0, 33) + ", your last choice");

    const int last = n.lastSection;
    const std::string section = last >= 0 && last <= 5 ? t.menus.sectionLabel[static_cast<size_t>(last)] : "";
    c.tab(19);
    c.print("was ", Ending::None);
    c.print(section, Ending::None);
    c.print(" in ", Ending::None);
    c.print(t.categories.categoryName(n.currentCategory));
}

}  // namespace tutor
