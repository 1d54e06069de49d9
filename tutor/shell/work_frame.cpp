/*
 * Draws the work screen's rules directly and leaves the message area, the dialogue frame and the
 * key wait to the common helpers.
 */
#include "tutor/shell/work_frame.hpp"

#include "common/key_wait.hpp"
#include "common/message_area.hpp"

namespace tutor {

void drawWorkFrame(Tutor& t) {
    auto& c = t.console;
    c.normal();
    c.clearScreen();
    c.printAt(4, 1, t.strings.doubleRule);
    c.printAt(18, 1, t.strings.doubleRule);
    c.printAt(common::layout::sunRowAbove, 1, t.strings.sunRule);
    c.printAt(common::layout::sunRowBelow, 1, t.strings.sunRule);
}

void clearMessageArea(Tutor& t) { common::clearMessageArea(t.console, common::layout::tutorMessageBlanks); }

void drawDialogueFrame(Tutor& t) { common::drawDialogueFrame(t.console, common::layout::tutorMessageBlanks); }

const std::string& waitReturnOrOne(Tutor& t) {
    // The returned reference is to t.key itself, so the next wait changes the text behind it.
    t.key = common::waitReturnOrOne(t.console);
    return t.key;
}

}  // namespace tutor
