// The launcher on the tutor's model alone: its menu is drawn, and its teacher's worksheets
// are made under a class settings file it wrote, with none of the tutor's screens linked.
#include <cstdio>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "launcher/launcher.hpp"
#include "launcher/teacher/teacher.hpp"
#include "tutor/records/class_settings.hpp"

int main() {
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, paper, disk, clock};
    try {
        launcher::runLauncher(console, [] {});
    } catch (const common::KeysExhausted&) {
    }
    if (keys.shows == 0) {
        std::puts("the launcher's menu was not drawn");
        return 1;
    }

    tutor::ClassSettings settings;
    settings.classNumber = 7;
    tutor::writeClassSettings(disk, settings);
    launcher::teacher::WorksheetOrder order;
    order.selection.count[1][1] = 2;
    order.base = "CLASS";
    launcher::teacher::produceWorksheets(console, order);
    const auto sheet = disk.files.find("CLASS-A.TXT");
    if (sheet == disk.files.end() || disk.files.count("CLASS-A-KEY.TXT") == 0 ||
        sheet->second.find("NUMBER PROBLEMS") == std::string::npos) {
        std::puts("the worksheet files were not written");
        return 1;
    }
    return 0;
}
