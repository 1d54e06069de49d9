// Practice of what the student needs, chosen from the mastery of each type.
#include "common/keys.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

namespace {

// RETURN (true) or ESC (false); every other key is dropped.
bool returnNotEscape(common::Console& c) {
    for (;;) {
        const std::string key = c.waitKey();
        // Tested before key[0] is read, so an empty or longer key string is passed over and the
        // wait goes on.
        if (key.size() != 1) continue;
        if (key[0] == common::keys::codeReturn) return true;
        if (key[0] == common::keys::codeEscape) return false;
    }
}

std::string typeName(const CategoryTable& categories, const TypeProgress& p) {
    return "type " + std::to_string(p.type) + " of the" + categories.categoryName(p.category);
}

// The fraction is cut down to a whole percent, not rounded: 0.949 shows as 94 %, so a student just
// short of 95 is not told 95.
std::string percent(float mastery) {
    return std::to_string(static_cast<int>(common::floorOf(common::Wide(mastery) * 100))) + " %";
}

// The student's progress in one type as the history now stands.
TypeProgress progressOf(const Tutor& t, int category, int type) {
    // Worked out from the history on every call, so a result taken before a problem does not
    // follow later attempts. The match is returned as a copy because the list is gone when the
    // function ends.
    for (const TypeProgress& p : progressByType(studentAttempts(t.history, t.settings.fullName)))
        if (p.category == category && p.type == type) return p;
    // A type missing from the list gives a default TypeProgress instead of an error.
    return {};
}

// A row of the message area from column 2, cut to its width: a long name never pushes a
// row onto the next.
std::string fitted(std::string text) {
    if (text.size() > static_cast<size_t>(common::layout::tutorMessageBlanks))
        text.resize(static_cast<size_t>(common::layout::tutorMessageBlanks));
    return text;
}

// Three rows in the message area of the screen as it stands; false on ESC.
bool askInMessageArea(Tutor& t, const std::string& first, const std::string& second, const std::string& keys) {
    auto& c = t.console;
    c.normal();
    clearMessageArea(t.console);
    c.printAt(20, 2, fitted(first));
    // With no second text, row 21 stays as clearMessageArea left it.
    if (!second.empty()) c.printAt(21, 2, fitted(second));
    c.printAt(22, 2, keys, common::Ending::None);
    return returnNotEscape(t.console);
}

const std::string keysToGoOn = "   RETURN to go on        ESC back to the menu";

}  // namespace

// The result points into `progress`, so the caller must keep that list alive and unchanged while
// using it.
const TypeProgress* practiceChoice(const std::vector<TypeProgress>& progress, const ClassSettings& settings) {
    const TypeProgress* choice = nullptr;
    for (const TypeProgress& p : progress) {
        // Filtered before the comparison, so a type of an area not offered cannot win by its low
        // mastery.
        if (!settings.isOffered(p.category) || p.mastered()) continue;
        // In the tutor's order, so a tie keeps the earlier area and type.
        if (!choice || p.mastery < choice->mastery) choice = &p;
    }
    return choice;
}

void practiseWhatINeed(Tutor& t) {
    for (;;) {
        // Built anew for each choice, so a type mastered in the last round drops out. The list is
        // a named local because `choice` points into it.
        const std::vector<TypeProgress> progress = progressByType(studentAttempts(t.history, t.settings.fullName));
        const TypeProgress* choice = practiceChoice(progress, t.classSettings);
        drawDialogueFrame(t.console);
        // No choice has two causes, everything offered is mastered or nothing is offered, and the
        // loop over the areas tells them apart for the message. The key's answer is ignored here,
        // since RETURN and ESC both leave.
        if (!choice) {
            bool anyOffered = false;
            for (int k = 1; k <= categoryCount; ++k) anyOffered = anyOffered || t.classSettings.isOffered(k);
            if (anyOffered)
                askInMessageArea(t, " Well done, " + t.settings.promptName + "! You have MASTERED every type of problem",
                                 " your class offers. MY PROGRESS in the FILE menu shows them all.", t.messages(2));
            else
                askInMessageArea(t, " Your class offers no area to practise.", "", t.messages(2));
            return;
        }
        const int category = choice->category, type = choice->type;
        const std::string name = typeName(t.categories, *choice);
        if (!askInMessageArea(t, " " + t.settings.promptName + ", you need most " + name + ".",
                              choice->started() ? " Your mastery of it is " + percent(choice->mastery) +
                                                      "; 95 % is mastered."
                                                : " You have not worked it yet.",
                              keysToGoOn))
            return;
        // Stays with one type until it is mastered, even if another type's mastery is lower by
        // then.
        for (;;) {
            // A fresh set comes first, because numberStatement changes the statement in place and
            // should meet one without its number. The frame is drawn before the heading, which is
            // printed onto it.
            generateProblemSet(t, category);
            numberStatement(t.problems, category, type);
            drawWorkFrame(t);
            // Read before the work, so the heading shows the mastery the student starts this
            // problem with.
            const TypeProgress before = progressOf(t, category, type);
            t.console.printAt(2, 3, "PRACTICE WHAT I NEED:  " + name + "   " +
                                        (before.started() ? "mastery " + percent(before.mastery) : "not started"));
            workProblemOfType(t, category, type);
            // Asked again after the work: `before` and `choice` still hold the earlier figures,
            // and testing them would miss a mastery just reached.
            const TypeProgress now = progressOf(t, category, type);
            if (now.mastered()) {
                if (!askInMessageArea(t, " Well done, " + t.settings.promptName + "! You have MASTERED " + name + ".",
                                      " On to the next type you need.", keysToGoOn))
                    return;
                // Leaves only the inner loop; the outer one then reads the history again and picks
                // the next type.
                break;
            }
            if (!askInMessageArea(t, " Your mastery of " + name + " is now " + percent(now.mastery) + ".",
                                  " Another problem of this type comes next.", keysToGoOn))
                return;
        }
    }
}

}  // namespace tutor
