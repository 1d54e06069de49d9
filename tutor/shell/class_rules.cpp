/*
 * Carries the settings of a class into the running tutor and turns the student away from what they
 * lock. applyClassSettings has to run first, because the other functions read the t.classSettings
 * it fills. A refuse function that returns true has already shown its notice, and the caller must
 * then stop, as runArea does.
 */
#include "tutor/shell/class_rules.hpp"

#include <exception>
#include <string>

#include "common/errors.hpp"
#include "tutor/screens/work_frame.hpp"

namespace tutor {

void applyClassSettings(Tutor& t) {
    ClassSettingsReading reading;
    try {
        reading = readClassSettings(t.console.files());
    } catch (const std::exception& e) {
        // A file that is there but cannot be read (a folder of that name, no permission):
        // said once, and the tutor starts as it does without one.
        showNotice(t, " The class settings file " + classSettingsFileName + " cannot be read (error " +
                          std::to_string(common::errorNumberOf(e)) + "),",
                   " so the tutor starts with its own settings. Please tell your teacher.");
        return;
    }
    // Reached only after a successful read, so a failed one leaves both the class settings and the
    // numbers untouched.
    t.classSettings = reading.settings;
    // The cast limits the copy to the NumberSettings part; whatever else t.settings holds stays.
    static_cast<NumberSettings&>(t.settings) = reading.settings.start;
    if (reading.badLines.empty()) return;
    const bool one = reading.badLines.size() == 1;
    showNotice(t, " The class settings file " + classSettingsFileName + (one ? " has a line" : " has lines") +
                      " the tutor cannot use,",
               " left out: line" + std::string(one ? " " : "s ") + lineList(reading.badLines, 40) +
                   ". Please tell your teacher.");
}

bool refuseLockedNumbers(Tutor& t) {
    if (t.classSettings.mayChange) return false;
    showNotice(t, " Your teacher has set the numbers for this class; they stay as they are.", "");
    return true;
}

bool refuseAreaNotOffered(Tutor& t, int area) {
    if (t.classSettings.isOffered(area)) return false;
    showNotice(t, " This area is not offered in your class.", " Please choose another one from the menu.");
    return true;
}

void startStudentProblems(Tutor& t) {
    if (!t.classSettings.ownProblems) return;
    // The name is read at this moment, so it must be set before the call, and a later change of
    // name has no effect on the sources until the next call.
    for (int k = 1; k <= categoryCount; ++k)
        t.areaRandom[static_cast<size_t>(k)].setState(
            studentRandomState(t.settings.fullName, t.classSettings.classNumber, k));
}

}  // namespace tutor
