// The console: the one component through which a program uses the screen, keyboard,
// line input, printer, files, directory listing and clock.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/devices.hpp"
#include "common/console/layout.hpp"
#include "common/console/print_rules.hpp"
#include "common/console/screen.hpp"

namespace common {

using layout::printerPageLines;

// The longest line the line input takes and the longest item read from a file.
inline constexpr size_t maxLineLength = 255;

// A file name shown in `width` columns: whole when it fits, else its start, the mark and
// its extension of up to 3 letters (the mark last when there is none).
inline constexpr char cutMark = '~';
std::string cutName(std::string_view name, size_t width);

// Thrown by endProgram; the program's main returns when it arrives.
struct ProgramEnd {};

// Thrown by the key reads when the student pressed Ctrl-C or Ctrl-\ (or the program got
// SIGINT or SIGQUIT): the program abandons what it was doing and asks whether to quit.
// Not a std::exception, so no error trap takes it for a failure.
struct QuitRequest {};

// Thrown by the key reads once the terminal is gone or the program was told to end
// (SIGHUP, SIGTERM); every later read throws it again. The program saves what would be
// lost and ends.
struct HangUp {};

class Console {
public:
    Console(Terminal& terminal, Printer& printer, FileSystem& files, Clock& clock);
    ~Console();

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Colours: normal is 7 on 0; reverse is 0 on 7 and also sets the border to 7.
    void setColors(int fg, int bg) { screen_.setColors(fg, bg); }
    void setColors(int fg, int bg, int border) { screen_.setColors(fg, bg, border); }
    void normal() { screen_.setColors(7, 0); }
    void reverse() { screen_.setColors(0, 7, 7); }
    void moveCursor(int row, int column) { screen_.moveCursor(row, column); }
    void clearScreen() { screen_.clearScreen(); }
    void setViewport(int top, int bottom) { screen_.setViewport(top, bottom); }
    // Back to the programs' usual viewport, rows 1 to 24.
    void resetViewport() { setViewport(layout::viewportTop, layout::viewportBottom); }
    void clearViewport() { screen_.clearViewport(); }

    // Destinations of the print operations.
    Destination& display() { return *display_; }
    Destination& printer() { return *printer_; }
    Destination& channel(int number);  // an open file channel (52 when not open)

    // Printing to the screen, the common case.
    void print(std::string_view text, Ending ending = Ending::LineEnd) {
        printText(*display_, text, ending);
    }
    void printAt(int row, int column, std::string_view text, Ending ending = Ending::LineEnd) {
        moveCursor(row, column);
        print(text, ending);
    }
    void printNumber(float value, Ending ending = Ending::None) {
        common::printNumber(*display_, value, ending);
    }
    void tab(int column) { tabTo(*display_, column); }

    // The next key text, or the empty text; never waits. Throws QuitRequest or HangUp.
    std::string pollKey();
    // Waits for a key without spinning and returns its text. Throws QuitRequest or HangUp.
    std::string waitKey();
    // The prompt and "? ", one typed line, read as one text item. The line is typed into a
    // field from there to column 79 of the row; a longer line shows its last characters in
    // it, so nothing typed or pasted wraps or scrolls the screen (a prompt that leaves no
    // room starts the field on the next row). Backspace takes back the last character. An
    // `offered` text stands after the prompt as if typed (the student keeps, edits or
    // erases it); a line asked again starts empty.
    std::string inputLine(std::string_view prompt, std::string_view offered = {});
    // The same, taking at most `longest` characters: what is typed or pasted beyond them is
    // dropped. With `messageBlanks`, the blanks the program clears its message area with
    // (clearMessageArea), a field on rows 20 to 22 ends by the last column that clearing
    // blanks on its row, so that nothing typed is left standing when the area is cleared.
    std::string inputLine(std::string_view prompt, std::string_view offered, size_t longest, int messageBlanks = 0);
    // How many characters the code page lacks were typed into the last line read (shown
    // as "?" there, and left out of the text it gave).
    int lettersNotKept() const { return lettersNotKept_; }
    // The last line read as it was shown, with those characters as "?".
    const std::string& lastLineShown() const { return lastLineShown_; }

    // Printing to the printer builds a job; endPrintJob hands it over whole (nothing when
    // nothing was printed), abandonPrintJob drops it (the error trap: a job cut short by a
    // failure is not printed). Every job starts on a fresh sheet of printerPageLines lines.
    void endPrintJob();
    void abandonPrintJob();
    // What is printed between the two goes on one page: when it would run past the end of
    // this page, it starts on a new one. It starts at the beginning of a printer line.
    void beginPrinterKeep();
    void endPrinterKeep();

    // Files of the current directory on small numbered channels. Mode "I" reads an existing
    // file, "O" writes a new one, which replaces an old one of that name when it is closed.
    void openFile(const std::string& name, std::string_view mode, int channel);
    // A whole file of the current directory, read at once and by no channel, as
    // FileSystem::readFile gives it (at most limit + 1 bytes); 64 for a name with a path.
    std::string readFile(const std::string& name, std::size_t limit);
    // Whether the current directory holds an entry of that name.
    bool fileExists(const std::string& name);
    std::string readText(int channel);
    double readNumberItem(int channel);
    // Closing a channel that is not open does nothing.
    void closeFile(int channel);
    // Closes an output channel, putting its file in place only when no file of that name
    // exists; false (the new file dropped) when one does.
    bool closeNewFile(int channel);
    // Drops a channel; a file being written is abandoned and the old one kept.
    void abandonFile(int channel);
    void closeAll();
    bool isOpen(int channel) const;

    // Prints the current directory, the matching entries and the free space at the cursor.
    // When nothing matches: 53, or, when `noneText` is given, that text on a row of its own.
    void listFiles(std::string_view pattern, std::string_view noneText = {});
    // The names of the current directory's entries that match a pattern such as "*.ZOR"
    // ("*" any run, "?" any one character), hidden ones left out.
    std::vector<std::string> fileNames(std::string_view pattern);

    std::string dateText();
    std::string timeText();

    // Closes all files and ends the program (throws ProgramEnd).
    [[noreturn]] void endProgram();

    Terminal& terminal() { return terminal_; }
    // The current directory's files, for whole-file reads and writes.
    FileSystem& files() { return files_; }
    // The clock, for times kept to the second (the history of problems worked).
    Clock& clock() { return clock_; }

private:
    struct Channel;
    Channel& nextItem(int channel);
    // Drops what was typed during a device's wait; a request to quit among it is kept for
    // the next key read.
    void dropTypedKeys();

public:
    // Raises 64 for a name that is no usable file of the current directory: empty, holding
    // a '/' or a NUL, or starting with '.' (a hidden file, never listed).
    static void checkFileName(const std::string& name);

private:

    Terminal& terminal_;
    Printer& printerDevice_;
    FileSystem& files_;
    Clock& clock_;
    Screen screen_;
    std::unique_ptr<Destination> display_;
    std::unique_ptr<Destination> printer_;
    std::array<std::unique_ptr<Channel>, 16> channels_;
    bool quitPending_ = false;  // Ctrl-C typed during a wait, answered at the next key read
    int lettersNotKept_ = 0;
    std::string lastLineShown_;
};

}  // namespace common
