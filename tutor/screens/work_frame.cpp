/*
 * Draws the frames the tutor's screens stand in, clears and reads the message area, and shows
 * notices there. The wrappers around the common routines pass the same tutorMessageBlanks, so
 * clearing, typing and framing agree on one width. showNotice draws its own frame and returns only
 * after the student's answer.
 */
#include "tutor/screens/work_frame.hpp"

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

void clearMessageArea(common::Console& console) {
    common::clearMessageArea(console, common::layout::tutorMessageBlanks);
}

std::string inputInMessageArea(common::Console& console, std::string_view prompt, std::string_view offered,
                               size_t longest) {
    return console.inputLine(prompt, offered, longest, common::layout::tutorMessageBlanks);
}

void drawDialogueFrame(common::Console& console) {
    common::drawDialogueFrame(console, common::layout::tutorMessageBlanks);
}

void showNotice(Tutor& t, const std::string& first, const std::string& second) {
    auto& c = t.console;
    c.normal();
    drawDialogueFrame(t.console);
    c.printAt(20, 2, first);
    if (!second.empty()) c.printAt(21, 2, second);
    c.printAt(22, 20, t.messages(2), common::Ending::None);
    common::waitReturnOrOne(t.console);
}

std::string lineList(const std::vector<int>& lines, size_t room) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string next = std::to_string(lines[i]);
        if (i > 0) next = (i + 1 == lines.size() ? " and " : ", ") + next;
        // The test comes before the append, so a number is dropped whole and never cut in half.
        // With enough room, 3, 7 and 12 add "3", ", 7" and " and 12".
        if (text.size() + next.size() > room) return text + " ...";
        text += next;
    }
    return text;
}

}  // namespace tutor
