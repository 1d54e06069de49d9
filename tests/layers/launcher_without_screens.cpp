// The launcher on the tutor's model alone: its menu is drawn, and its teacher's worksheets
// are made under a class settings file it wrote, with none of the tutor's screens linked.
#include <cstdio>

#include "launcher/launcher.hpp"
#include "launcher/teacher/teacher.hpp"
#include "support/console_fixture.hpp"
#include "tutor/records/class_settings.hpp"

int main() {
    HeadlessConsole h;
    try {
        launcher::runLauncher(h.console, [] {});
    } catch (const common::KeysExhausted&) {
    }
    if (h.keys.shows == 0) {
        std::puts("the launcher's menu was not drawn");
        return 1;
    }

    tutor::ClassSettings settings;
    settings.classNumber = 7;
    tutor::writeClassSettings(h.disk, settings);
    launcher::teacher::WorksheetOrder order;
    order.selection.count[1][1] = 2;
    order.base = "CLASS";
    launcher::teacher::produceWorksheets(h.console, order);
    const auto sheet = h.disk.files.find("CLASS-A.TXT");
    if (sheet == h.disk.files.end() || h.disk.files.count("CLASS-A-KEY.TXT") == 0 ||
        sheet->second.find("NUMBER PROBLEMS") == std::string::npos) {
        std::puts("the worksheet files were not written");
        return 1;
    }
    return 0;
}
