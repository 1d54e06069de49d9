// The PARAMETERS screens: number seed, sign mode, power of ten and the student's name.
// A seed, sign mode or power of ten that would make some problem impossible to draw is
// refused where it is chosen, with a line above the message area that says which seeds
// work; the screen then asks again.
#include <algorithm>

#include "common/key_wait.hpp"
#include "common/values.hpp"
#include "tutor/problems/number_limits.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/shell/class_rules.hpp"
#include "tutor/shell/shell.hpp"

namespace tutor {

namespace {

// Every parameter screen: cleared, the title box in the middle, an empty message area.
// Deliberately no colour is chosen first: the screen is cleared in the colours in force.
void drawParameterFrame(Tutor& t) {
    drawDialogueFrame(t.console);
    for (size_t i = 0; i < t.frameNotice.size() && i < 4; ++i)
        t.console.printAt(static_cast<int>(i) + 1, 1, t.frameNotice[i], common::Ending::None);
}

// Row 18, between the title box and the message area, says why an entry was refused.
void showRefusal(common::Console& c, const std::string& why) {
    c.printAt(18, 1, why + std::string(79 - std::min<size_t>(why.size(), 79), ' '));
}

// The settings as they would be with one of them changed.
NumberSettings withSeed(const NumberSettings& s, float seed) {
    NumberSettings n = s;
    n.numberSeed = seed;
    return n;
}

}  // namespace

void changeNumberSeed(Tutor& t) {
    if (refuseLockedNumbers(t)) return;
    auto& c = t.console;
    drawParameterFrame(t);
    for (;;) {
        c.printAt(20, 1, "Please type in the number for the DIGITS - like 456 which will work");
        c.print("with the power of ten you select to give numbers range. (THINK SMALL)");
        c.print("Press RETURN to keep it 10 ", common::Ending::None);
        std::string typed = inputInMessageArea(t.console);
        if (typed.empty()) typed = "10";
        const float seed = common::store(common::readNumber(typed));
        // A negative seed is no number of digits: refused like any entry that is not one.
        if (seed < 0) {
            showRefusal(t.console, "Redo from start");
        } else if (!settingsWork(withSeed(t.settings, seed))) {
            showRefusal(t.console, workingSeedsLine(t.settings.signMode, t.settings.powerOfTen));
        } else {
            t.settings.numberSeed = seed;
            return;
        }
        clearMessageArea(t.console);
    }
}

void changeSignMode(Tutor& t) {
    if (refuseLockedNumbers(t)) return;
    auto& c = t.console;
    drawParameterFrame(t);
    c.printAt(20, 1, "               TYPE  1   for POSITIVE and NEGATIVE numbers");
    c.print("");
    c.print("            PRESS  RETURN   for only POSITIVE numbers (GOOD IDEA!!) ", common::Ending::None);
    for (;;) {
        NumberSettings tried = t.settings;
        tried.signMode = common::store(common::readNumber(common::waitReturnOrOne(t.console)));
        if (settingsWork(tried)) {
            t.settings.signMode = tried.signMode;
            return;
        }
        showRefusal(t.console, workingSeedsLine(tried.signMode, tried.powerOfTen));
    }
}

void changePowerOfTen(Tutor& t) {
    if (refuseLockedNumbers(t)) return;
    auto& c = t.console;
    drawParameterFrame(t);
    c.moveCursor(20, 1);
    // RETURN below means whole numbers, whatever was set before.
    t.settings.powerOfTen = 0;
    c.print(" Select the power of ten to be used  1 - HUNDREDTHS like 2.04 AND 12.94");
    c.print(" 2  -  TENTHS  like 2.1 and 456.8    3 - ONES whole numbers like 45 AND 56");
    c.print(" 4  -  TENS  zeros at the end like 340 and 210 or RETURN for whole numbers only");
    for (;;) {
        std::string key;
        while (key != "1" && key != "2" && key != "3" && key != "4" && key != "\r") key = c.waitKey();
        // "1" is -2 (hundredths) up to "4", 1 (tens).
        NumberSettings tried = t.settings;
        tried.powerOfTen = key == "\r" ? 0 : static_cast<float>(static_cast<unsigned char>(key[0]) - 51);
        if (settingsWork(tried)) {
            t.settings.powerOfTen = tried.powerOfTen;
            return;
        }
        showRefusal(t.console, workingSeedsLine(tried.signMode, tried.powerOfTen));
    }
}

void enterName(Tutor& t) {
    auto& c = t.console;
    auto& s = t.settings;
    drawParameterFrame(t);
    for (;;) {
        c.printAt(20, 2, "In order for the work to be as personal as possible, please type");
        c.print("  in your first name and press <RETURN> ", common::Ending::None);
        // Each name fits its row and the screens that show it; more typed or pasted is dropped.
        const std::string first = inputInMessageArea(t.console, "", t.course.firstName, longestFirstName);
        int notKept = c.lettersNotKept();
        const std::string firstShown = c.lastLineShown();
        if (!first.empty()) s.firstName = first;
        if (s.firstName.empty()) s.firstName = noName;
        s.promptName = s.firstName;
        s.fullName = s.firstName;
        composeStudyPrompt(t);

        clearMessageArea(t.console);
        c.printAt(20, 12, " Now please type in your LAST NAME ");
        c.tab(13);
        c.print(" and then press <RETURN> ", common::Ending::None);
        s.lastName = inputInMessageArea(t.console, "", t.course.lastName, longestLastName);
        notKept += c.lettersNotKept();
        const std::string lastShown = c.lastLineShown();
        if (s.lastName.empty()) s.lastName = " Entered";
        if (s.lastName == " Entered" && s.firstName != "No Name")
            s.fullName = s.firstName;
        else
            s.fullName = s.firstName + " " + s.lastName;

        clearMessageArea(t.console);
        if (notKept > 0) {
            // Letters the code page lacks would be left out of the name without a word.
            c.printAt(20, 3, " You typed in " + firstShown + " " + lastShown);
            c.printAt(21, 3, " The letters shown as ? cannot be kept: the tutor's character set lacks");
            c.printAt(22, 3, " them. Please type the name without them.    Press RETURN");
            common::waitReturnOrOne(t.console);
            clearMessageArea(t.console);
            continue;
        }
        c.printAt(20, 3, " You typed in ", common::Ending::None);
        c.print(s.fullName);
        c.print(t.messages(3));
        if (common::waitReturnOrOne(t.console) != "1") break;
        clearMessageArea(t.console);
    }
    // In a course that kept the student's scores the student goes on from those; elsewhere
    // the student's latest score file of the folder is offered.
    if (!t.course.scoreFile.empty())
        loadKeptScores(t);
    else
        offerToContinue(t);
    startStudentProblems(t);
}

void changeAllSettings(Tutor& t) {
    // With the numbers locked the notice is shown once, then the name is asked.
    if (!refuseLockedNumbers(t)) {
        changeNumberSeed(t);
        changeSignMode(t);
        changePowerOfTen(t);
    }
    enterName(t);
}

}  // namespace tutor
