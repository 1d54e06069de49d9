// A small program run by the terminal tests and benchmarks on the real devices: a menu with
// its highlight bar, a row of code page 437 glyphs, a band in reverse, and the codes of
// every key received.
//
// Keys: the arrows (and H, P) move the bar; Ctrl-P prints a short job; Ctrl-R starts the
// program named by KEY_ECHO_START (default: this one) in its place; Ctrl-Q ends. Every key
// is also shown as its character codes on row 20 and counted on row 21; Ctrl-C, Ctrl-\ and
// SIGINT show "QUIT REQUEST" there. SIGHUP and SIGTERM end it as the signal would.
// Environment: KEY_ECHO_PID_FILE receives the process id; KEY_ECHO_GENERATION counts the
// starts through Ctrl-R.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console/console.hpp"
#include "common/devices/posix_files.hpp"
#include "common/devices/program_start.hpp"
#include "common/devices/spool_printer.hpp"
#include "common/devices/system_clock.hpp"
#include "common/devices/terminal_device.hpp"
#include "common/errors.hpp"
#include "common/menu/menu.hpp"

namespace {

// ☼ ↑ ↓ ╔ ╗ ╚ ╝ ║ ═ ╠ ╣ ° ² ¼ ▓
const std::string glyphRow = "\x0F\x18\x19\xC9\xBB\xC8\xBC\xBA\xCD\xCC\xB9\xF8\xFD\xAC\xB2";

void status(common::Console& c, int row, const std::string& text) {
    c.normal();
    c.printAt(row, 1, text + std::string(text.size() < 40 ? 40 - text.size() : 0, ' '), common::Ending::None);
}

}  // namespace

int main() {
    if (const char* pidFile = std::getenv("KEY_ECHO_PID_FILE")) {
        if (FILE* f = std::fopen(pidFile, "w")) {
            std::fprintf(f, "%d\n", static_cast<int>(::getpid()));
            std::fclose(f);
        }
    }
    int generation = 1;
    if (const char* g = std::getenv("KEY_ECHO_GENERATION")) generation = std::atoi(g);

    common::CursesTerminal terminal;
    common::SpoolPrinter printer;
    common::PosixFileSystem files;
    common::SystemClock clock;
    common::Console console(terminal, printer, files, clock);

    common::MenuLayout layout;
    common::MenuView menu{"KEY ECHO", {"FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH"}};
    int item = 1, barRow = layout.firstItemRow;

    console.normal();
    console.clearScreen();
    common::drawMenuBox(console, layout, menu);
    common::drawHighlight(console, layout, menu, item, barRow);
    console.normal();
    console.printAt(18, 1, glyphRow);
    console.reverse();
    console.printAt(19, 1, " REVERSE BAND" + std::string(17, ' '), common::Ending::None);
    status(console, 20, "KEY");
    status(console, 21, "COUNT 0");
    status(console, 22, "GENERATION " + std::to_string(generation));
    status(console, 24, "READY");

    int count = 0;
    for (;;) {
        std::string key;
        try {
            key = console.waitKey();
        } catch (const common::QuitRequest&) {
            status(console, 20, "QUIT REQUEST");
            status(console, 21, "COUNT " + std::to_string(++count));
            continue;
        } catch (const common::HangUp&) {
            terminal.endAfterHangUp();
        }
        ++count;
        std::string codes = "KEY";
        for (char ch : key) codes += " " + std::to_string(static_cast<unsigned char>(ch));
        status(console, 20, codes);
        status(console, 21, "COUNT " + std::to_string(count));

        int code = common::menuKeyCode(key);
        if (key == "\x11") break;
        if (code == common::keys::scanUp || code == common::keys::scanDown) {
            common::moveBar(console, layout, menu, item, barRow, code == common::keys::scanUp);
            console.normal();
        } else if (key == "\x10") {
            try {
                common::printText(console.printer(), "PRINT TEST \xF8 \xFD", common::Ending::LineEnd);
                common::printText(console.printer(), "\x0C", common::Ending::None);
                console.endPrintJob();
                status(console, 23, "PRINTED");
            } catch (const common::ProgramError& e) {
                try {
                    console.endPrintJob();
                } catch (const common::ProgramError&) {
                }
                status(console, 23, "PRINT ERROR " + std::to_string(e.number()));
            }
        } else if (key == "\x12") {
            const char* name = std::getenv("KEY_ECHO_START");
            ::setenv("KEY_ECHO_GENERATION", std::to_string(generation + 1).c_str(), 1);
            try {
                common::startProgram(console, name ? name : "key_echo");
            } catch (const common::ProgramError& e) {
                status(console, 23, "START ERROR " + std::to_string(e.number()));
            }
        }
    }
    return 0;
}
