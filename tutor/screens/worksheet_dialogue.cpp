// The MAKE WORKSHEET dialogue of the FILE menu: the area, the count of each type, the
// printer or a text file, then the worksheet under the student's settings.
#include "tutor/screens/worksheet_dialogue.hpp"

#include <optional>

#include "common/key_wait.hpp"
#include "common/keys.hpp"
#include "common/message_area.hpp"
#include "common/values.hpp"
#include "tutor/problems/areas.hpp"
#include "tutor/records/class_worksheet.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/screens/work_frame.hpp"

namespace tutor {

namespace {

// The area, 1 to categoryCount or worksheetAllAreas; 0 when the student pressed RETURN alone.
int askArea(Tutor& t) {
    auto& c = t.console;
    for (;;) {
        // Clearing inside the loop wipes a refused answer, so every new try starts from the same
        // clean rows.
        clearMessageArea(t.console);
        std::vector<std::string> choices = numberedAreaNames();
        choices.push_back(std::to_string(worksheetAllAreas) + " ALL");
        const auto rows = itemsInRows(" MAKE A WORKSHEET of which area?", choices, "   ", 79);
        c.printAt(20, 1, rows[0]);
        for (size_t r = 1; r < rows.size(); ++r) c.print(rows[r]);
        c.print(" Type the number and press RETURN  -  RETURN alone to leave ", common::Ending::None);
        std::string typed = inputInMessageArea(t.console);
        // 0 is no area's number, so makeWorksheet can take it as the wish to leave.
        if (typed.empty()) return 0;
        // The number stays a double and is compared with each whole area in turn. So 2.5 matches
        // nothing and is asked again, and a huge number never has to be converted to an int.
        double value = common::readNumber(typed);
        // An area the class does not offer is asked again, as a number out of the list is.
        for (int area = 1; area <= worksheetAllAreas; ++area)
            if (value == area && (area == worksheetAllAreas || t.classSettings.isOffered(area))) return area;
    }
}

int askPerType(common::Console& c) {
    clearMessageArea(c);
    c.printAt(20, 1, " How many problems of each type?   Press a number from 1 to " +
                         std::to_string(worksheetMaxPerType));
    c.print("");
    c.print("            PRESS  RETURN   for one of each ", common::Ending::None);
    for (;;) {
        std::string k = c.waitKey();
        if (k == common::keys::returnKey) return 1;
        // The size test comes first because waitKey returns a string, and only a single character
        // can be a digit here. With worksheetMaxPerType at 5 the upper bound is '6', itself
        // excluded, so '1' to '5' pass and '3' - '0' gives 3. Other keys are ignored without a
        // redraw.
        if (k.size() == 1 && k[0] >= '1' && k[0] < '1' + worksheetMaxPerType) return k[0] - '0';
    }
}

bool askForFile(common::Console& c) {
    clearMessageArea(c);
    c.printAt(20, 3, " TYPE  1  to save it as a text file    -   PRESS ENTER to print it");
    return common::waitReturnOrOne(c) == "1";
}

void showDone(Tutor& t, const std::string& what) {
    clearMessageArea(t.console);
    // From column 1: the notice before it began there.
    t.console.printAt(20, 1, "  " + what);
    t.console.printAt(21, 20, t.messages(2));
    common::waitReturnOrOne(t.console);
}

std::string areaLabel(const Tutor& t, int area) {
    if (area != worksheetAllAreas) return t.categories.categoryName(area);
    return t.classSettings.allOffered() ? " ALL TEN AREAS" : " ALL AREAS OFFERED";
}

}  // namespace

// Only asks and touches no file: true means the caller may write under this name. A name not yet
// in use passes without a question.
bool askToReplace(common::Console& c, const std::string& name) {
    if (!c.fileExists(name)) return true;
    clearMessageArea(c);
    c.printAt(20, 1, " There is already a file " + name + " in this directory.");
    c.print(" TYPE  1  to replace it    -   PRESS ENTER to choose another name");
    return common::waitReturnOrOne(c) == "1";
}

std::string askWorksheetFileName(common::Console& c) {
    for (;;) {
        clearMessageArea(c);
        c.printAt(20, 1, " Type the name of the file; .TXT is added when the name does not end in it.");
        c.print(" It goes into the current directory.   PRESS ENTER TO LEAVE");
        const std::string typed = inputInMessageArea(c);
        // Tested on the typed text, before worksheetFileName turns it into a file name, so that
        // RETURN alone still reaches the caller as an empty string.
        if (typed.empty()) return {};
        // The finished name is the one checked and returned, so the file the student agrees to
        // replace is the one makeWorksheet opens.
        std::string name = worksheetFileName(typed);
        if (askToReplace(c, name)) return name;
    }
}

std::vector<WorksheetProblem> generateWorksheetProblems(Tutor& t, int area, int perType) {
    // One area gives a range of one, so area 3 runs from 3 to 3, while worksheetAllAreas, one past
    // the last category, becomes 1 to categoryCount.
    int first = area == worksheetAllAreas ? 1 : area;
    int last = area == worksheetAllAreas ? categoryCount : area;
    // The types the generator builds, whatever counts a loaded score file brought.
    TypeSelection selection;
    for (int k = first; k <= last; ++k) {
        // This also holds for a single area: one the class does not offer leaves the selection
        // without any counts set here. askArea already turns such an area away.
        if (!t.classSettings.isOffered(k)) continue;  // all areas are those the class offers
        for (int type = 1; type <= generatedTypeCount[static_cast<size_t>(k)]; ++type)
            selection.count[static_cast<size_t>(k)][static_cast<size_t>(type)] = perType;
    }
    // The generator asks the lambda for the random source of each area k, so the problems draw on
    // the same per-area sources that startStudentProblems sets.
    std::vector<WorksheetProblem> problems = generateSelectedProblems(
        t.settings, [&t](int k) -> common::RandomSource& { return problemSource(t, k); }, selection);
    return problems;
}

WorksheetHeading worksheetHeading(Tutor& t, int area, int perType, int problemCount) {
    using common::numberText;
    const auto& s = t.settings;
    WorksheetHeading h;
    h.title = "MERIDOX";
    h.fullName = s.fullName;
    h.date = t.console.dateText();
    h.settingLines = worksheetSettingLines(s);
    // problemCount is passed in because it depends on the types of each area and on the areas
    // offered: 3 of each type in an area of 4 types makes 12.
    h.areaLine = areaLabel(t, area) + " -" + numberText(static_cast<float>(perType)) + " of each type," +
                 numberText(static_cast<float>(problemCount)) + " problems";
    return h;
}

// All questions come before any work, so leaving at the area or at the file name generates
// nothing. After that the order is fixed: the heading needs the number of problems, and the layout
// needs both. A failure on the way leaves by exception, past the closing notice, to the error trap
// around the main loop.
void makeWorksheet(Tutor& t) {
    t.console.normal();
    drawDialogueFrame(t.console);
    int area = askArea(t);
    if (area == 0) return;
    int perType = askPerType(t.console);
    bool toFile = askForFile(t.console);
    std::string name;
    if (toFile) {
        name = askWorksheetFileName(t.console);
        if (name.empty()) return;
    }

    clearMessageArea(t.console);
    if (toFile) {
        t.console.printAt(20, 3, " Making the worksheet - please be patient.");
    } else {
        common::showPrinterWaitNotice(t.console, 20);
    }
    // A name the system refuses is reported before anything is generated.
    std::optional<WorksheetFile> file;
    // From here on the optional also records the choice: it holds a file exactly when the student
    // asked for one, and the last branch tests it instead of toFile.
    if (toFile) file.emplace(t.console, name);

    std::vector<WorksheetProblem> problems = generateWorksheetProblems(t, area, perType);
    // The worksheet may span several areas, so the summary under the main menu is left with none
    // as the last choice.
    t.counters.currentCategory = noCategory;
    WorksheetHeading heading = worksheetHeading(t, area, perType, static_cast<int>(problems.size()));
    std::vector<WorksheetPage> pages =
        layoutWorksheet(heading, problems, [&](int k) { return t.categories.categoryName(k); });

    if (file) {
        file->finish(pages);
        // Reached only once finish has returned, so the student is not told of a file whose
        // writing threw an error.
        showDone(t, " The worksheet and its ANSWER KEY are in the file " + name);
    } else {
        printWorksheet(t.console, pages);
        showDone(t, " The worksheet of" + common::numberText(static_cast<float>(problems.size())) +
                        " problems and its ANSWER KEY are sent to the printer.");
    }
}

}  // namespace tutor
