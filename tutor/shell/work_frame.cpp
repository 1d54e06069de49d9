#include "tutor/shell/work_frame.hpp"

#include "common/key_wait.hpp"

namespace tutor {

void drawWorkFrame(Tutor& t) {
    auto& c = t.console;
    c.normal();
    c.clearScreen();
    c.printAt(4, 1, t.strings.doubleRule);
    c.printAt(18, 1, t.strings.doubleRule);
    c.printAt(19, 1, t.strings.sunRule);
    c.printAt(23, 1, t.strings.sunRule);
}

void clearMessageArea(Tutor& t) {
    auto& c = t.console;
    c.printAt(19, 1, t.strings.sunRule);
    c.printAt(23, 1, t.strings.sunRule);
    c.moveCursor(20, 2);
    for (int i = 0; i < 3; ++i) c.print(t.strings.blankRow);
}

const std::string& waitReturnOrOne(Tutor& t) {
    t.key = common::waitReturnOrOne(t.console);
    return t.key;
}

}  // namespace tutor
