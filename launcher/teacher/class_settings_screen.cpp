// The class settings: each setting an item of a menu with its value; RETURN changes it,
// SAVE THE SETTINGS writes the class folder's settings file.
#include <string>
#include <vector>

#include "common/key_wait.hpp"
#include "common/values.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/teacher.hpp"
#include "tutor/problems/areas.hpp"
#include "tutor/problems/number_limits.hpp"
#include "tutor/records/class_settings.hpp"

namespace launcher::teacher {

namespace {

using tutor::ClassSettings;

// The place of SAVE THE SETTINGS in settingsMenu, counted from 1. A new entry above it moves this
// number as well as the cases in changeItem.
constexpr int saveItem = 8;

// Every label is 32 characters: the name fills 20 and the value has 12. A longer value is cut on
// the screen only, so areas 1 to 7 show as "1 2 3 4 5 6 " while the setting keeps them all.
std::string labelled(const std::string& name, const std::string& value) {
    std::string label = name + std::string(name.size() < 20 ? 20 - name.size() : 1, ' ') + value;
    if (label.size() > 32) label.resize(32);
    return label + std::string(32 - label.size(), ' ');
}

std::string areasText(const ClassSettings& s) {
    if (s.allOffered()) return "ALL";
    std::string text;
    for (int k = 1; k <= tutor::categoryCount; ++k)
        if (s.isOffered(k)) text += (text.empty() ? "" : " ") + std::to_string(k);
    return text;
}

// Exact comparison works because the powers are small whole numbers, which a float holds exactly;
// whatever is not listed, 0 included, reads as ONES.
std::string powerText(float power) {
    if (power == -2) return "HUNDREDTHS";
    if (power == -1) return "TENTHS";
    if (power == 1) return "TENS";
    return "ONES";
}

using Kept = std::vector<tutor::RefusedLine>;

// The line kept as it stands for setting `which` (0 to 6), or null.
const tutor::RefusedLine* keptFor(const Kept& kept, int which) {
    for (const auto& k : kept)
        if (k.setting == which && !k.text.empty()) return &k;
    return nullptr;
}

common::MenuView settingsMenu(const ClassSettings& s, const Kept& kept) {
    // A setting whose line the tutor leaves out shows that line, never the default the
    // tutor takes in its place: "BAD LINE 12" fits the value's 12 columns up to line 999.
    auto value = [&](int which, const std::string& text) {
        const tutor::RefusedLine* k = keptFor(kept, which);
        return k ? "BAD LINE " + std::to_string(k->line) : text;
    };
    return {"   SETTINGS",
            {labelled("STARTING # SEED", value(0, common::numberText(s.start.numberSeed).substr(1))),
             labelled("+ OR - (INTEGERS)", value(1, s.start.signMode == 1 ? "+ AND -" : "+ ONLY")),
             labelled("POWER OF TEN", value(2, powerText(s.start.powerOfTen))),
             labelled("STUDENT MAY CHANGE", value(3, s.mayChange ? "YES" : "NO")),
             labelled("AREAS OFFERED", value(4, areasText(s))),
             labelled("OWN PROBLEMS", value(5, s.ownProblems ? "YES" : "NO")),
             labelled("CLASS NUMBER", value(6, std::to_string(s.classNumber))),
             labelled("SAVE THE SETTINGS", "")}};
}

// A typed value taken through the settings file's own rule for that setting.
bool takeTyped(ClassSettings& s, const std::string& key, const std::string& typed) {
    // The other settings, written out, then the typed one in place of its line.
    std::string text;
    // Going through the file's text form means a typed value meets the same parser as a line in
    // the saved file, with no second set of rules to keep in step.
    const std::string all = tutor::formatClassSettings(s);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        std::string line = all.substr(start, end - start);
        // rfind with position 0 tests only the start of the line. Including " =" in the match
        // keeps a key from also matching a longer key that begins with it.
        if (line.rfind(key + " =", 0) != 0) text += line + "\n";
        start = end + 1;
    }
    text += key + " = " + typed + "\n";
    const tutor::ClassSettingsReading r = tutor::parseClassSettings(text);
    // On a rejected value `s` is still untouched, so the caller can simply ask again.
    if (!r.badLines.empty()) return false;
    s = r.settings;
    return true;
}

// Whether a value was typed and taken (RETURN alone keeps what stands).
bool askTyped(common::Console& c, ClassSettings& s, const std::string& key, const std::vector<std::string>& rows) {
    for (;;) {
        clearMessageArea(c);
        int row = 20;
        for (const std::string& text : rows) c.printAt(row++, 2, text);
        c.moveCursor(row, 2);
        const std::string typed = inputInMessageArea(c, " PRESS ENTER to keep it ");
        if (typed.empty()) return false;
        if (takeTyped(s, key, typed)) return true;
    }
}

// Whether the teacher set the item's value: a toggle always does, a typed value when one
// was typed, also when it is the value that stood.
bool changeItem(common::Console& c, ClassSettings& s, int item) {
    switch (item) {
    case 1:
        return askTyped(c, s, "seed",
                 {" Type the starting # SEED (the DIGITS): operands are whole numbers from 1",
                  tutor::workingSeedsLine(s.start.signMode, s.start.powerOfTen).substr(0, 72)});
    case 2: s.start.signMode = s.start.signMode == 1 ? 0.0f : 1.0f; return true;
    case 3: s.start.powerOfTen = s.start.powerOfTen >= 1 ? -2.0f : s.start.powerOfTen + 1; return true;
    case 4: s.mayChange = !s.mayChange; return true;
    case 5:
        return askTyped(c, s, "areas",
                        tutor::itemsInRows(" Areas offered, by number (like 1 2 5) or ALL:", tutor::numberedAreaNames(),
                                           " ", 79));
    case 6: s.ownProblems = !s.ownProblems; return true;
    case 7:
        return askTyped(c, s, "class-number",
                        {" Type the class number, 0 to 999999: another number gives every", " student other problems."});
    default: return false;
    }
}

// Under the box: what the settings do, or what was wrong with the file.
void drawNotes(common::Console& c, const Kept& kept) {
    clearMessageArea(c);
    if (!kept.empty()) {
        const tutor::RefusedLine& k = kept.front();
        std::string first = " Line " + std::to_string(k.line) + " of " + tutor::classSettingsFileName +
                            " is left out by the tutor: " + k.reason +
                            (kept.size() > 1 ? " (and " + std::to_string(kept.size() - 1) + " more)" : "");
        // Within the columns the launcher's clearing blanks on row 20 (2 to 75).
        const size_t room = common::layout::launcherMessageBlanks;
        if (first.size() > room) first = first.substr(0, room - 4) + " ...";
        c.printAt(20, 2, first);
        c.printAt(21, 2, " Saving keeps such lines as they stand, with a note why.");
        return;
    }
    c.printAt(20, 2, " RETURN changes the setting under the bar. The tutor reads the saved");
    c.printAt(21, 2, " settings when it starts in this folder (see the manual page).");
}

}  // namespace

void editClassSettings(common::Console& c) {
    const tutor::ClassSettingsReading reading = tutor::readClassSettings(c.files());
    ClassSettings settings = reading.settings;
    ClassSettings saved = reading.found ? reading.settings : ClassSettings{};
    // Lines the tutor leaves out are kept as they stand until the teacher sets a value.
    Kept kept;
    for (const auto& k : reading.refused)
        if (!k.text.empty()) kept.push_back(k);
    bool unsaved = !reading.found || !reading.badLines.empty();
    const common::MenuLayout layout = launcherLayout();
    int item = 1;
    for (;;) {
        const common::MenuView menu = settingsMenu(settings, kept);
        int barRow = common::drawMenuScreen(c, layout, menu, item);
        drawNotes(c, kept);
        const int code = common::awaitMenuChoice(c, layout, menu, item, barRow);
        c.normal();
        if (code == common::keys::codeEscape) {
            if (!unsaved || settings == saved) return;
            clearMessageArea(c);
            c.printAt(21, 3, " LEAVE WITHOUT SAVING THE CHANGES? - 1 FOR YES   ENTER FOR NO");
            if (common::waitReturnOrOne(c) == "1") return;
            continue;
        }
        if (item == saveItem && !tutor::settingsWork(settings.start)) {
            // The tutor would leave such a seed out: say which seeds work instead.
            clearMessageArea(c);
            c.printAt(20, 2, " This seed never gives every problem with this + OR - and power of ten.");
            c.printAt(21, 1, tutor::workingSeedsLine(settings.start.signMode, settings.start.powerOfTen));
            c.printAt(22, 2, " PRESS  ENTER  TO  CONTINUE");
            common::waitReturnOrOne(c);
            continue;
        }
        if (item == saveItem) {
            tutor::writeClassSettings(c.files(), settings, kept, reading.notes);
            saved = settings;
            unsaved = false;
            clearMessageArea(c);
            c.printAt(20, 2, " The settings are saved in " + tutor::classSettingsFileName + " in the class folder.");
            c.printAt(22, 2, " PRESS  ENTER  TO  CONTINUE");
            common::waitReturnOrOne(c);
            continue;
        }
        // A value set in place of a line left out takes its place, also the one that stood.
        if (changeItem(c, settings, item))
            std::erase_if(kept, [item](const tutor::RefusedLine& k) { return k.setting == item - 1; });
        unsaved = true;
    }
}

}  // namespace launcher::teacher
