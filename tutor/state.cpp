/*
 * Fills the menus, messages and rules that the screens read, and supplies the tries messages, the
 * study prompt and the source that problems are drawn from. fillTables has to run before a menu or
 * a standard message is shown. It leaves the study prompt out, because that text carries the
 * student's name and is composed once the name is known. Problem sets are drawn into the one pair
 * of operands and problems that the Tutor holds.
 */
#include "tutor/state.hpp"

#include "tutor/problems/generators.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

const std::string& triesMessage(int k) {
    static const std::array<std::string, 4> messages = {"", " You have three more tries. ",
                                                        " That leaves two tries. ", " This is your last try. "};
    // The result is a reference, so the text for a k outside 1 to 3 has to outlive the call as
    // well.
    static const std::string empty;
    if (k < 1 || k > 3) return empty;
    return messages[static_cast<size_t>(k)];
}

namespace {

void fillMenus(MenuTable& m) {
    m.sectionLabel = {"", "  FILE    ", "PARAMETERS", " CONCEPTS ", " EXAMPLE  ", "   WORK   "};
    m.menuTitle = {"   MAIN MENU", "   FILE MENU", "PARAMETERS MENU", "   ABOUT MENU", " EXAMPLES MENU",
                   "   WORK  MENU"};
    m.itemCount = {5, 6, 5, categoryCount, categoryCount, practiceItem};
    m.boxRowsAdded = {0, -1, 0, 0, 0, -1};
    const std::array<std::array<const char*, 5>, 3> shortMenus = {{
        {"FILE SECTION", "PARAMETERS SECTION", "KEY CONCEPTS OF ZAROVA DAVAZOVE",
         "STUDY EXAMPLES OF ZAROVA DAVAZOVE", "WORK EXAMPLES OF ZAROVA DAVAZOVE"},
        {"SCORES  -  SCREEN", "SCORES  -  PRINTER", "DISK SCORES - INPUT", "DISK SCORES - OUTPUT",
         "MAKE WORKSHEET"},
        {"CHANGE THE # SEED", "CHANGE + OR - (INTEGERS)", "CHANGE THE POWER OF TEN", "CHANGE NAME",
         "CHANGE ALL THE ABOVE"},
    }};
    // Items count from 1 and slot 0 stays empty: "FILE SECTION", at index 0 of its list, goes to
    // itemLabel[0][1].
    for (size_t menu = 0; menu < 3; ++menu)
        for (size_t i = 0; i < 5; ++i) m.itemLabel[menu][i + 1] = shortMenus[menu][i];
    for (int k = 1; k <= categoryCount; ++k) {
        const auto item = static_cast<size_t>(k);
        m.itemLabel[3][item] = area(k).conceptLabel;
        m.itemLabel[4][item] = area(k).studyLabel;
        m.itemLabel[5][item] = area(k).workLabel;
    }
    // Each menu's last item came after the others, so no item moved.
    m.itemLabel[1][6] = "MY PROGRESS";
    m.itemLabel[5][practiceItem] = "Practice what I need       ";
}

}  // namespace

void fillTables(Tutor& t) {
    t.categories.typeCount = generatedTypeCount;
    t.strings.underscoreRule.assign(79, '_');
    t.messages(2) = "       Press RETURN to continue";
    t.messages(3) = " TYPE  1  to change it    -   PRESS ENTER to continue";
    t.messages(5) = "                 Press the NUMBER of your choice.";
    t.settings.numberSeed = 10;
    t.settings.signMode = 0;
    t.strings.doubleRule.assign(79, '\xCD');
    t.strings.sunRule.assign(79, '\x0F');
    fillMenus(t.menus);
}

// The name is copied into the text, so a changed promptName shows only after another call.
void composeStudyPrompt(Tutor& t) {
    t.messages(4) = "   Study this example " + t.settings.promptName + " to see the strategies in" +
                    std::string(lineBreak) + "doing this type of problem. Take NOTES!! Press ENTER to go on.";
}

// Handed out by reference so that drawing advances the source kept in the Tutor; a copy would
// leave it where it was, and the next set would repeat the same draws.
common::RandomSource& problemSource(Tutor& t, int category) {
    if (t.classSettings.ownProblems && category >= 1 && category <= categoryCount)
        return t.areaRandom[static_cast<size_t>(category)];
    return t.random;
}

void generateProblemSet(Tutor& t, int category) {
    generateProblemSet(category, t.settings, problemSource(t, category), t.operands, t.problems);
}

}  // namespace tutor
